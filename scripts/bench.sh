#!/usr/bin/env bash
# Builds the measurement programs in Release and measures, in one run and
# side by side, what sorami costs against the floor it stands on:
#   start-up of the window vs the fair floor: the same stock widgets with
#     the same geometry, texts, items, fonts, palettes and menus, without
#     the program's logic, regenerated from the live window at every run
#                                                             (goal <= 1.10)
#   peak resident memory of the same pair                     (goal <= 1.10)
#   the same pair's instructions under callgrind, which a busy machine
#     does not disturb                                        (goal <= 1.05)
#   the same against an empty window and a one-label window (yardsticks)
#   sorami-check on a typical project vs a bare Qt Core run   (goal <= 1.10)
#   FormatNumber vs std::to_chars(general, 15) of the same doubles (goal <= 1.5)
#   project file read/write vs reading and splitting the same bytes
#     at 10,000, 100,000 and 300,000 fitting rows (read goal <= 3x time, <= 2x memory)
#   start-up with 10,000 to 300,000 fittings in te.txt vs the sample's
#     (goal <= 2x, <= +100 MiB at 300,000), and 確　定 / 元に戻す with them vs
#     writing te.txt's bytes atomically / reading them (goal <= 2x at 100,000)
#   the calculation sheet alone under callgrind: instructions a room at
#     10,000 rooms vs at 1,000 (goal <= 1.2), and what a 200,000-character
#     building name adds (goal < 1 s)
# Sizes past the readers' limit are measured too: a refused file ends the
# run that reads it with its message, timed like any other run, instead of
# hanging on the message box or aborting the script.
# Every window probe ends once its window has been painted and the event
# loop is idle again (bench/first_paint_exit.h). bench/run_pair starts the
# processes itself, A B A B ..., BENCH_RUNS pairs each (default 61) after two
# warm-up pairs; figures are medians, ratios are taken pair by pair.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-bench
runs=${BENCH_RUNS:-61}
project=${BENCH_PROJECT:-$here/tests/data/acceptance/cases/ex_worked_all_three/project.srm}

mkdir -p "$build"
build=$(cd "$build" && pwd) # the programs run from another folder
(cd "$here" && cmake --preset bench >/dev/null)
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
# The floor is written from the window as it is now.
rm -f "$build/bench/floor_window.cpp"
targets=(run_pair bare_core bare_window japanese_label_window startup_probe floor_window file_bench format_bench
         pick_bench summary_bench sheet_bench list_read_split sorami-check sorami-sheet)
cmake --build "$build" -j "${BENCH_JOBS:-8}" --target "${targets[@]}" >/dev/null

# The window starts in a folder holding te.txt, as it does for a user.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/sample/te.txt" "$work/te.txt"
bin=$build/bench

echo "what each window probe paints before it leaves:"
for probe in startup_probe floor_window japanese_label_window bare_window; do
    (cd "$work" && BENCH_PAINT_REPORT="$work/.paint" "$bin/$probe" >/dev/null 2>&1) ||
        { echo "failed: $probe" >&2; exit 1; }
done
sed 's/^/  /' "$work/.paint"
# The floor's tree against the window's, widget by widget (stock class,
# name, geometry, visibility).
for probe in startup_probe floor_window; do
    (cd "$work" && BENCH_TREE="$work/.tree.$probe" "$bin/$probe" >/dev/null 2>&1)
done
tree_diff=$(diff "$work/.tree.startup_probe" "$work/.tree.floor_window" || true)
differing=$(grep -c '^<' <<<"$tree_diff" || true)
shown=$(grep -c '^<.* visible$' <<<"$tree_diff" || true)
echo "  floor_window's tree against the window's: $(wc -l <"$work/.tree.startup_probe") widgets," \
    "$differing differ ($shown of them visible)"
grep '^[<>]' <<<"$tree_diff" | sed 's/^/    /' | head -n 4 || true
echo

# Side by side: name, goal, then run_pair's arguments.
compare() {
    local name=$1 goal=$2
    shift 2
    "$bin/run_pair" -n "$runs" -w 2 -C "$work" "$@" | awk -v n="$name" -v g="$goal" '{
        printf "%-34s %6.1f %6.1f ms x%.2f (%.2f-%.2f)  cpu x%.2f  %5.1f %5.1f MiB x%.2f  (%s)\n",
               n, $1, $2, $3, $4, $5, $11, $6 / 1024, $7 / 1024, $8, g }'
}

echo "median of $runs pairs; A, B wall, ratio (lowest-highest pair), processor time ratio, A, B peak memory, ratio"
compare "start-up vs fair floor" "goal: time <= 1.10, memory <= 1.10" \
    "$bin/startup_probe" --vs "$bin/floor_window"
compare "start-up vs empty window" "yardstick" \
    "$bin/startup_probe" --vs "$bin/bare_window"
compare "start-up vs one Japanese label" "yardstick" \
    "$bin/startup_probe" --vs "$bin/japanese_label_window"
compare "fair floor vs empty window" "yardstick: the stock widgets alone" \
    "$bin/floor_window" --vs "$bin/bare_window"
compare "one Japanese label vs empty window" "yardstick: the font system alone" \
    "$bin/japanese_label_window" --vs "$bin/bare_window"
# sorami-check exits 1 for a ＮＧ verdict.
compare "sorami-check vs bare Qt Core" "goal: time <= 1.10" \
    --ok 0,1 "$build/sorami-check" "$project" --vs "$bin/bare_core"
if command -v valgrind >/dev/null; then
    # Instructions of one start-up, the process's own and its libraries'.
    instructions() {
        (cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) |
            awk '/Collected :/ { print $4 }'
    }
    window_ir=$(instructions "$bin/startup_probe")
    floor_ir=$(instructions "$bin/floor_window")
    awk -v a="$window_ir" -v b="$floor_ir" 'BEGIN {
        printf "%-34s %6.1f %6.1f M instructions x%.3f  (goal <= 1.05)\n", "start-up instructions (callgrind)", a / 1e6, b / 1e6, a / b }'
fi
echo
"$bin/format_bench"
echo
echo "project file, in-process (31 rounds of every step in turn; medians, ratios round by round):"
"$bin/file_bench" 31
echo
echo "project file read, whole processes (one read each); memory also above an idle run of the same program:"
idle_kb=$("$bin/run_pair" -n 5 -w 1 -C "$work" "$bin/file_bench" idle --vs "$bin/file_bench" idle | awk '{ print $6 }')
for rows in 10000 100000 300000 500000; do
    file=$work/rows$rows.srm
    "$bin/file_bench" make "$rows" "$file"
    size=$(awk -v b="$(stat -c %s "$file")" 'BEGIN { printf "%.1f MB", b / 1e6 }')
    if ! refusal=$("$bin/file_bench" read "$file" 2>&1 >/dev/null); then
        # The reader's refusal, timed as one more outcome (exit code 2).
        "$bin/run_pair" -n "$runs" -w 2 -C "$work" --ok 0,2 "$bin/file_bench" read "$file" --vs "$bin/file_bench" floor "$file" |
            awk -v n="read $rows rows ($size)" -v why="${refusal#refused: }" '{
            printf "%-38s %7.1f ms %7.1f ms  x%.2f  %6.1f MiB %6.1f MiB, refused: %s\n", n, $1, $2, $3, $6 / 1024, $7 / 1024, why }'
        continue
    fi
    "$bin/run_pair" -n "$runs" -w 2 -C "$work" "$bin/file_bench" read "$file" --vs "$bin/file_bench" floor "$file" |
        awk -v n="read $rows rows ($size) vs read+split" -v idle="$idle_kb" '{
        printf "%-38s %7.1f ms %7.1f ms  x%.2f  %6.1f MiB %6.1f MiB  x%.2f, above idle (%.1f MiB) x%.2f  (goal: time <= 3, memory <= 2)\n",
               n, $1, $2, $3, $6 / 1024, $7 / 1024, $8, idle / 1024, ($6 - idle) / ($7 - idle) }'
done
echo
echo "large catalogues: the window with 10,000 to 500,000 fittings in te.txt"
for rows in 10000 100000 300000 500000; do
    big=$work/te$rows
    mkdir -p "$big"
    awk -v n="$rows" 'BEGIN { for (k = 1; k <= n; ++k) printf "AW%d,1.8,1.69,1\r\n", k }' >"$big/te.txt"
    size=$(awk -v b="$(stat -c %s "$big/te.txt")" 'BEGIN { printf "%.1f MB", b / 1e6 }')
    # A start-up that stops on a message box ends there with exit code 4.
    status=0
    (cd "$big" && BENCH_MESSAGE="$big/.message" "$bin/startup_probe" >/dev/null 2>&1) || status=$?
    if [ "$status" = 4 ]; then
        "$bin/run_pair" -n 21 -w 2 -C "$work" --ok 0,4 "$bin/startup_probe" "$big" --vs "$bin/startup_probe" "$work" |
            awk -v n="$rows" -v size="$size" -v why="$(head -n 1 "$big/.message")" '{
            printf "start-up with %6d fittings (%s): stops on the message box \"%s\" after %.1f ms (the sample: %.1f ms), memory %.1f MiB above\n",
                   n, size, why, $1, $2, ($6 - $7) / 1024 }'
        echo "  $rows fittings: the window starts without them; no command measured"
        continue
    elif [ "$status" != 0 ]; then
        echo "start-up with $rows fittings: the probe failed (exit $status)" >&2
        exit 1
    fi
    "$bin/run_pair" -n 21 -w 2 -C "$work" "$bin/startup_probe" "$big" --vs "$bin/startup_probe" "$work" | awk -v n="$rows" -v size="$size" '{
        printf "start-up with %6d fittings (%s) vs the sample: %6.1f ms %6.1f ms x%.2f (goal <= 2 at 300,000), memory %.1f MiB above (goal <= 100)\n",
               n, size, $1, $2, $3, ($6 - $7) / 1024 }'
    # What the list's type costs for that many lines before any cell is read.
    "$bin/run_pair" -n 21 -w 2 -C "$work" "$bin/file_bench" catalogue-floor "$big/te.txt" --vs "$bin/file_bench" idle |
        awk -v n="$rows" '{
        printf "  %d fittings: floor, the bytes read, decoded and split and the empty rows, lines and entries: %.1f ms, %.1f MiB above an idle run\n",
               n, $1 - $2, ($6 - $7) / 1024 }'
    cp "$big/te.txt" "$big/te.keep"
    (cd "$big" && "$bin/pick_bench" 2>/dev/null | sed "s/^/  $rows fittings: /")
    cp "$big/te.keep" "$big/te.txt"
done
echo
echo "many rooms in one process (copies of the example projects):"
"$bin/summary_bench" 10000 5 2>/dev/null
echo
echo "sorami-check --summary as a whole process vs listing, reading and splitting the same files (bench/list_read_split):"
# Rooms in folders of 100, copies of the example projects in turn.
make_rooms() {
    local dir=$1 count=$2 k=0
    local cases=("$here"/tests/data/acceptance/cases/*/project.srm)
    mkdir -p "$dir"
    for ((k = 0; k < count; ++k)); do
        mkdir -p "$dir/f$((k / 100))"
        cp "${cases[$((k % ${#cases[@]}))]}" "$dir/f$((k / 100))/r$k.srm"
    done
}
check=$build/sorami-check
per_room_ms=()
for rooms in 10000 100000; do
    make_rooms "$work/rooms$rooms" "$rooms"
    line=$("$bin/run_pair" -n "${BENCH_SUMMARY_RUNS:-11}" -w 1 -C "$work" --ok 0,1,2 \
        "$check" --summary --jobs 1 "$work/rooms$rooms" --vs "$bin/list_read_split" "$work/rooms$rooms")
    awk -v n="$rooms" '{ printf "%6d rooms, 1 job: %7.1f ms vs %7.1f ms x%.2f (goal <= 2.5 at 10,000), %.2f KB a room above the floor in memory (goal <= 2), peak %.1f MiB (goal <= 300 at 100,000)\n",
                             n, $1, $2, $3, ($6 - $7) / n, $6 / 1024 }' <<<"$line"
    per_room_ms+=("$(awk -v n="$rooms" '{ print $1 / n }' <<<"$line")")
done
awk -v a="${per_room_ms[0]}" -v b="${per_room_ms[1]}" 'BEGIN {
    printf "time a room at 100,000 rooms vs at 10,000: x%.2f (goal <= 1.1)\n", b / a }'
"$bin/run_pair" -n "${BENCH_SUMMARY_RUNS:-11}" -w 1 -C "$work" --ok 0,1,2 \
    "$check" --summary --jobs 1 "$work/rooms10000" --vs "$check" --summary --jobs 8 "$work/rooms10000" |
    awk -v p="$(nproc)" '{ printf " 10000 rooms, 8 jobs: %.1f ms, %.2f times faster than 1 job (%.1f ms) on %d processors (goal >= 5 on 8+)\n",
                             $2, $3, $1, p }'
rm -rf "$work/rooms10000" "$work/rooms100000"
echo
echo "the calculation sheet alone (rooms checked before it starts; callgrind counts the sheet only):"
# Instructions of one sheet_bench run, as callgrind counts them.
sheet_instructions() {
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/.callgrind" "$bin/sheet_bench" "$@" 2>&1 |
        awk '/Collected :/ { print $NF }'
}
sheet_ms() {
    "$bin/sheet_bench" "$@" 2>/dev/null | sed -n 's/.*: \([0-9.]*\) ms.*/\1/p'
}
small_rooms=${BENCH_SHEET_ROOMS:-1000}
large_rooms=$((small_rooms * 10))
small=$(sheet_instructions rooms "$small_rooms")
large=$(sheet_instructions rooms "$large_rooms")
awk -v s="$small" -v l="$large" -v a="$small_rooms" -v b="$large_rooms" \
    -v ta="$(sheet_ms rooms "$small_rooms")" -v tb="$(sheet_ms rooms "$large_rooms")" 'BEGIN {
    printf "sheet of %d rooms %.0f M instructions (%.2f M a room, %.0f ms), of %d rooms %.0f M (%.2f M a room, %.0f ms): x%.2f a room (goal <= 1.2)\n",
           a, s / 1e6, s / a / 1e6, ta, b, l / 1e6, l / b / 1e6, tb, (l / b) / (s / a) }'
short=$(sheet_instructions name 20)
long=$(sheet_instructions name 200000)
awk -v s="$short" -v l="$long" -v ts="$(sheet_ms name 20)" -v tl="$(sheet_ms name 200000)" 'BEGIN {
    printf "one room, building name of 20 / 200,000 characters: %.0f / %.0f M instructions, %.0f / %.0f ms: the long name adds %.0f ms (goal < 1000)\n",
           s / 1e6, l / 1e6, ts, tl, tl - ts }'
