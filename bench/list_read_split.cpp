// The floor of a summary run: the same files listed, read and split into
// lines, nothing else. Arguments as the summary takes its paths (files or
// folders, searched at any depth for names ending in ".srm" in any case);
// "-j N" reads with N threads. Prints the number of files and lines.
#include <QByteArray>
#include <QByteArrayList>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

bool IsRoomName(const char *name)
{
    const size_t size = qstrlen(name);
    return size >= 4 && qstrnicmp(name + size - 4, ".srm", 4) == 0;
}

void List(const QByteArray &folder, QByteArrayList &found)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
            continue;
        const QByteArray path = folder + '/' + name;
        if (entry->d_type == DT_DIR)
            List(path, found);
        else if (IsRoomName(name))
            found.append(path);
    }
    ::closedir(dir);
}

} // namespace

int main(int argc, char *argv[])
{
    int jobs = 1;
    QByteArrayList found;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-j" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        struct stat st {};
        if (::stat(argv[i], &st) == 0 && S_ISDIR(st.st_mode))
            List(arg, found);
        else
            found.append(arg);
    }
    std::sort(found.begin(), found.end());
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> lines{0};
    auto work = [&] {
        qsizetype mine = 0;
        for (qsizetype i = next++; i < found.size(); i = next++) {
            QFile f(QString::fromLocal8Bit(found.at(i)));
            if (f.open(QIODevice::ReadOnly))
                mine += f.readAll().split('\n').size();
        }
        lines += mine;
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < jobs; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread &t : threads)
        t.join();
    std::printf("%lld files, %lld lines\n", static_cast<long long>(found.size()), static_cast<long long>(lines.load()));
    return 0;
}
