#!/usr/bin/env bash
# Builds the measurement programs in Release and measures, in one run and
# side by side, what sorami costs against the floor it stands on:
#   start-up of the window vs a bare Qt window             (goal <= 1.25)
#   peak resident memory after start-up vs the bare window  (goal <= 1.3)
#   sorami-check on a typical project vs a bare Qt Core run (goal <= 1.5)
#   project file read/write vs reading and splitting the same bytes
#     at 10,000 and 100,000 fitting rows                    (goal <= 4)
# Programs run in turn (A B A B ...), BENCH_RUNS times each (default 21);
# figures are medians. Needs /usr/bin/time (package time).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$here/build-bench}
runs=${BENCH_RUNS:-21}
project=${BENCH_PROJECT:-$here/tests/data/acceptance/cases/ex_worked_all_three/project.srm}

mkdir -p "$build"
build=$(cd "$build" && pwd) # the programs run from another folder
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORAMI_BUILD_TESTS=OFF >/dev/null
targets=(bare_core bare_window japanese_label_window startup_probe file_bench sorami-check)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

# The window starts in a folder holding te.txt, as it does for a user.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/sample/te.txt" "$work/te.txt"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# One run of a command in $work: appends "wall_ms peak_kb" to file $1.
measure() {
    local out=$1
    shift
    local start end
    start=$EPOCHREALTIME
    (cd "$work" && /usr/bin/time -f '%M' -o "$work/.rss" "$@" >/dev/null 2>&1) || {
        # sorami-check exits 1 for a ＮＧ verdict; anything else is a failed run.
        [ $? -le 1 ] || { echo "failed: $*" >&2; exit 1; }
    }
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" -v r="$(tail -n 1 "$work/.rss")" \
        'BEGIN { printf "%.3f %d\n", (e - s) * 1000, r }' >>"$out"
}

median() { # column $2 of file $1
    sort -g -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

# Side by side: name, goal, command A, then "--", command B.
compare() {
    local name=$1 goal=$2
    shift 2
    local a=() b=()
    while [ "$1" != "--" ]; do a+=("$1"); shift; done
    shift
    b=("$@")
    : >"$work/a" && : >"$work/b"
    measure "$work/a" "${a[@]}" && measure "$work/b" "${b[@]}" # warm-up, not counted
    : >"$work/a" && : >"$work/b"
    for _ in $(seq "$runs"); do
        measure "$work/a" "${a[@]}"
        measure "$work/b" "${b[@]}"
    done
    local ta tb ma mb
    ta=$(median "$work/a" 1) tb=$(median "$work/b" 1)
    ma=$(median "$work/a" 2) mb=$(median "$work/b" 2)
    awk -v n="$name" -v ta="$ta" -v tb="$tb" -v ma="$ma" -v mb="$mb" -v g="$goal" 'BEGIN {
        printf "%-34s %9.1f ms %9.1f ms  time x%.2f   %8d KB %8d KB  memory x%.2f   (goal %s)\n",
               n, ta, tb, ta / tb, ma, mb, ma / mb, g }'
}

echo "median of $runs runs each; columns: sorami, floor, ratio"
compare "start-up vs bare window" "time <= 1.25, memory <= 1.3" \
    "$build/bench/startup_probe" -- "$build/bench/bare_window"
compare "one Japanese label vs bare window" "yardstick: the font system alone" \
    "$build/bench/japanese_label_window" -- "$build/bench/bare_window"
compare "start-up vs one Japanese label" "yardstick" \
    "$build/bench/startup_probe" -- "$build/bench/japanese_label_window"
compare "sorami-check vs bare Qt Core" "time <= 1.5" \
    "$build/sorami-check" "$project" -- "$build/bench/bare_core"
echo
echo "project file (median of 15 runs each, in-process):"
"$build/bench/file_bench" 15
