#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehavior-
# Sanitizer, the core instrumented too) and runs each for FUZZ_SECONDS
# (default 60). Fails on any crash, broken property, leak, hang, memory
# blow-up or sanitizer report; the input that did it is kept in the build
# folder's fuzz-artifacts/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-fuzz
seconds=${FUZZ_SECONDS:-60}

cd "$here"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# The targets the build made, one fuzz_<name> a line; seeds and logs go by <name>.
targets=()
while read -r name; do
    targets+=("${name#fuzz_}")
done <"$build/fuzz/fuzz_targets.txt"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/fuzz-artifacts"
pids=()
for t in "${targets[@]}"; do
    # New inputs go to the first folder, so the seeds in the tree stay as they are.
    mkdir -p "$build/fuzz-corpus/$t"
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$t-" "$build/fuzz-corpus/$t" "$here/fuzz/corpus/$t" \
        >"$build/fuzz-$t.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log")
        echo "fuzz_$t: clean, ${runs:-?} inputs in ${seconds}s"
    else
        failed=1
        echo "fuzz_$t: FAILED (log: $build/fuzz-$t.log)" >&2
        grep -E -A30 'ERROR:|runtime error|property failed' "$build/fuzz-$t.log" | head -60 >&2 || tail -40 "$build/fuzz-$t.log" >&2
    fi
done
exit "$failed"
