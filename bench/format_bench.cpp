// Cost of one general-format call: the median over batches of calls on the
// numbers a check prints (areas, sums, distances, ratios) and on random
// doubles of every magnitude. Prints nanoseconds per call.
#include "numeric/number_rules.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

using namespace sorami;

namespace {

double MedianNsPerCall(const std::vector<double> &values, int batches)
{
    std::vector<double> ns;
    qsizetype sink = 0;
    for (int b = 0; b < batches; ++b) {
        const auto start = std::chrono::steady_clock::now();
        for (const double v : values)
            sink += FormatNumber(v).size();
        const auto end = std::chrono::steady_clock::now();
        ns.push_back(std::chrono::duration<double, std::nano>(end - start).count() / double(values.size()));
    }
    std::sort(ns.begin(), ns.end());
    if (sink == 0)
        std::puts("");
    return ns[ns.size() / 2];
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
    std::printf("FormatNumber, typical check values: %.0f ns per call (median of 31 batches of %zu)\n",
                MedianNsPerCall(typical, 31), typical.size());
    std::printf("FormatNumber, random doubles:       %.0f ns per call (median of 31 batches of %zu)\n",
                MedianNsPerCall(any, 31), any.size());
    return 0;
}
