// Cost of one general-format call against its floor: the median over
// batches of calls on the numbers a check prints (areas, sums, distances,
// ratios) and on random doubles of every magnitude, next to
// std::to_chars(general, 15) of the same doubles into a buffer. The two
// take turns batch by batch; the ratio is the median of each batch pair's.
// Prints nanoseconds per call.
#include "numeric/number_rules.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

using namespace sorami;

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Call>
double NsPerCall(const std::vector<double> &values, Call &&call)
{
    const auto start = std::chrono::steady_clock::now();
    for (const double v : values)
        call(v);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / double(values.size());
}

// Keeps the results alive so the compiler cannot drop the work.
volatile qsizetype g_sink = 0;

void Figures(const char *name, const std::vector<double> &values, int batches)
{
    std::vector<double> ours, floor, ratios;
    qsizetype sink = 0;
    for (int b = 0; b <= batches; ++b) { // the first pair warms up
        const double a = NsPerCall(values, [&sink](double v) { sink += FormatNumber(v).size(); });
        const double f = NsPerCall(values, [&sink](double v) {
            char buffer[32];
            sink += std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr - buffer;
        });
        if (b == 0)
            continue;
        ours.push_back(a);
        floor.push_back(f);
        ratios.push_back(a / f);
    }
    g_sink = sink;
    std::printf("FormatNumber, %-20s %4.0f ns per call vs std::to_chars(general, 15) %4.0f ns: x%.2f "
                "(median of %d batches of %zu; goal <= 1.5)\n",
                name, Median(ours), Median(floor), Median(ratios), batches, values.size());
}

} // namespace

int main()
{
    std::vector<double> typical;
    for (int i = 0; i < 10000; ++i)
        typical.push_back(double(i % 997) / 100.0 + 0.01 * (i % 7)); // two-decimal areas and their sums
    typical.push_back(1.0 / 7.0);
    typical.push_back(0.1 + 0.7);

    std::mt19937_64 random(1);
    std::vector<double> any;
    while (any.size() < 10000) {
        const double x = std::bit_cast<double>(random() & 0x7fffffffffffffffULL);
        if (std::isfinite(x))
            any.push_back(x);
    }
    Figures("typical check values:", typical, 31);
    Figures("random doubles:", any, 31);
    return 0;
}
