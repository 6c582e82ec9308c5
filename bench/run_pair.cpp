// Runs two programs side by side and compares their whole-process cost.
//
//   run_pair [-n RUNS] [-w WARMUP] [-C DIR] [--ok CODES] A [ARG...] --vs B [ARG...]
//
// A and B run in turn, A B A B ..., WARMUP pairs first (default 2, not
// counted), then RUNS pairs (default 21). Each run is started directly
// (posix_spawn, no shell) in DIR with empty input and its output thrown
// away; its wall time is a monotonic clock read just before the start and
// just after wait4 reaped it, its peak resident set the kernel's ru_maxrss
// of that child. The ratios A/B are taken pair by pair, so a drift in the
// machine's speed during the run moves both sides of a pair alike.
//
// Prints one line: median A ms, median B ms, median time ratio, its lowest
// and highest, median A KB, median B KB, median memory ratio, then median A
// and B processor ms (user + system, from the same rusage) and their median
// ratio, which a busy machine disturbs less than wall time. A run that
// ends on a signal or with an exit code not in CODES (default 0) stops it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double ms;
    double cpuMs;
    long kb;
};

[[noreturn]] void Fail(const std::string &what)
{
    std::fprintf(stderr, "run_pair: %s\n", what.c_str());
    std::exit(1);
}

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Run RunOnce(const std::vector<char *> &argv, const std::vector<int> &okCodes)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

    const double start = Now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    if (error != 0)
        Fail(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            Fail(std::string("wait4: ") + std::strerror(errno));
    }
    const double end = Now();
    posix_spawn_file_actions_destroy(&files);

    if (WIFSIGNALED(status))
        Fail(std::string(argv[0]) + " ended on signal " + std::to_string(WTERMSIG(status)));
    const int code = WEXITSTATUS(status);
    if (std::find(okCodes.begin(), okCodes.end(), code) == okCodes.end())
        Fail(std::string(argv[0]) + " exited with " + std::to_string(code));
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {end - start, ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<int> Codes(const char *list)
{
    std::vector<int> codes;
    for (const char *p = list; *p;) {
        char *end = nullptr;
        codes.push_back(int(std::strtol(p, &end, 10)));
        if (end == p)
            Fail(std::string("bad exit code list: ") + list);
        p = *end == ',' ? end + 1 : end;
    }
    return codes;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21;
    int warmup = 2;
    const char *dir = nullptr;
    std::vector<int> okCodes = {0};
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            Fail("missing value for " + option);
        if (option == "-n")
            runs = std::max(1, std::atoi(argv[++i]));
        else if (option == "-w")
            warmup = std::max(0, std::atoi(argv[++i]));
        else if (option == "-C")
            dir = argv[++i];
        else if (option == "--ok")
            okCodes = Codes(argv[++i]);
        else
            Fail("unknown option " + option);
    }
    std::vector<char *> a, b;
    for (; i < argc && std::strcmp(argv[i], "--vs") != 0; ++i)
        a.push_back(argv[i]);
    for (++i; i < argc; ++i)
        b.push_back(argv[i]);
    if (a.empty() || b.empty())
        Fail("usage: run_pair [-n RUNS] [-w WARMUP] [-C DIR] [--ok CODES] A [ARG...] --vs B [ARG...]");
    a.push_back(nullptr);
    b.push_back(nullptr);
    if (dir && chdir(dir) != 0)
        Fail(std::string("cannot enter ") + dir + ": " + std::strerror(errno));

    for (int k = 0; k < warmup; ++k) {
        RunOnce(a, okCodes);
        RunOnce(b, okCodes);
    }
    std::vector<double> msA, msB, kbA, kbB, cpuA, cpuB, timeRatio, memoryRatio, cpuRatio;
    for (int k = 0; k < runs; ++k) {
        const Run ra = RunOnce(a, okCodes);
        const Run rb = RunOnce(b, okCodes);
        msA.push_back(ra.ms);
        msB.push_back(rb.ms);
        kbA.push_back(double(ra.kb));
        kbB.push_back(double(rb.kb));
        timeRatio.push_back(ra.ms / rb.ms);
        memoryRatio.push_back(double(ra.kb) / double(rb.kb));
        cpuA.push_back(ra.cpuMs);
        cpuB.push_back(rb.cpuMs);
        cpuRatio.push_back(ra.cpuMs / rb.cpuMs);
    }
    std::printf("%.3f %.3f %.4f %.4f %.4f %.0f %.0f %.4f %.3f %.3f %.4f\n", Median(msA), Median(msB),
                Median(timeRatio), *std::min_element(timeRatio.begin(), timeRatio.end()),
                *std::max_element(timeRatio.begin(), timeRatio.end()), Median(kbA), Median(kbB),
                Median(memoryRatio), Median(cpuA), Median(cpuB), Median(cpuRatio));
    return 0;
}
