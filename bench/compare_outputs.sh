#!/usr/bin/env bash
# Tells whether two builds of sorami-check give the same outputs, byte for
# byte, on a folder of rooms, e.g. before and after a change that must not
# change any output.
#
#   bench/compare_outputs.sh [-j JOBS] [-o DIR] [-n LINES] ROOMS RUN [RUN]
#
# ROOMS: a folder of project files; bench/room_gen writes a varied one:
#   cmake --build --preset tests --target room_gen
#   build-tests/bench/room_gen /tmp/cmp/rooms          (2000 rooms, seed 1)
# RUN is one of
#   a sorami-check program               build-tests/sorami-check
#   git:REV, a commit of this repository git:main, git:HEAD~3, git:06d7ba8
#            (its tree is taken with `git archive` into a temporary folder
#            and only sorami-check is built there, BUILD_TYPE (default Debug)
#            without the tests; nothing in the repository changes)
#   a folder an earlier run recorded     /tmp/cmp/base.rec
# With one RUN its outputs are recorded into DIR (-o, required) and their
# census is printed. With two, both are recorded (kept in DIR/a and DIR/b
# with -o) and compared: every difference is counted, the first LINES
# (default 80) lines of the diff are shown, and the exit status is 0 when
# every output is the same, 1 when any differs, 2 on a usage or build error.
#
# A baseline from an older commit by hand, in a worktree of its own:
#   git worktree add --detach /tmp/sorami-base REV
#   cmake -S /tmp/sorami-base -B /tmp/sorami-base/build -G Ninja -DSORAMI_BUILD_TESTS=OFF
#   cmake --build /tmp/sorami-base/build --target sorami-check
#   bench/compare_outputs.sh ROOMS /tmp/sorami-base/build/sorami-check build-tests/sorami-check
#   git worktree remove /tmp/sorami-base
# or record it once and compare later builds with the record (on the same
# ROOMS path: full paths in error messages name it):
#   bench/compare_outputs.sh -o /tmp/cmp/base.rec /tmp/cmp/rooms git:main
#   bench/compare_outputs.sh /tmp/cmp/rooms /tmp/cmp/base.rec build-tests/sorami-check
#
# What is recorded, every program run from the folder that holds ROOMS (so
# paths read ROOMS/...) with no input and LC_ALL=C.UTF-8 (COMPARE_LOCALE
# overrides); each run gives its exit status, standard output and standard
# error:
#   summary/BASIS-FORMAT[-advise].{out,err,exit}  sorami-check --summary
#       --format FORMAT [--advise] [--basis B] ROOMS, for FORMAT text, csv
#       and json and BASIS default (no --basis), classic and law
#   one/BASIS/PATH.run    sorami-check [--basis B] PATH for every *.srm below
#       ROOMS, then the same with --save: its outputs (the folder it saves
#       into reads SAVE_DIR), and PATH.saved the file it wrote
#   cli/NAME              fixed command lines: --help, --version, usage errors,
#       missing files, --jobs 1, files named one by one
set -u
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc 2>/dev/null || echo 4)
keep='' lines=80
usage() {
    echo "usage: $0 [-j JOBS] [-o DIR] [-n LINES] ROOMS RUN [RUN]" >&2
    exit 2
}
die() {
    echo "compare_outputs: $*" >&2
    exit 2
}
while getopts 'j:o:n:' opt; do
    case $opt in
    j) jobs=$OPTARG ;;
    o) keep=$OPTARG ;;
    n) lines=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || [ $# -eq 3 ] || usage
[ -d "$1" ] || die "$1 is not a folder"
[ $# -eq 3 ] || [ -n "$keep" ] || die "one RUN records its outputs: give the folder with -o DIR"
command -v jq >/dev/null || echo "compare_outputs: jq not found, no census" >&2

rooms_parent=$(cd "$(dirname "$1")" && pwd)
rooms_name=$(basename "$1")
export LC_ALL=${COMPARE_LOCALE:-C.UTF-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A sorami-check built from a commit of this repository.
build_commit() {   # REV: prints the program's path
    local rev=$1 src
    src=$work/src-$(printf '%s' "$rev" | tr -c 'A-Za-z0-9._-' _)
    mkdir -p "$src"
    echo "building sorami-check of $rev in $src" >&2
    # From the top of the repository: archived from a folder inside it, git takes only that folder.
    git -C "$here/.." archive --format=tar "$rev" | tar -x -C "$src" || die "cannot take the tree of $rev"
    { cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" -DSORAMI_BUILD_TESTS=OFF &&
        cmake --build "$src/build" --target sorami-check -j "$jobs"; } >"$src/build.log" 2>&1 ||
        { tail -n 30 "$src/build.log" >&2; die "the build of $rev failed"; }
    printf '%s\n' "$src/build/sorami-check"
}

# One run's exit status, standard output and standard error, in one text.
run_one() {   # SCRATCH CMD...
    local scratch=$1 t code
    shift
    t=$scratch/.run.$BASHPID
    "$@" </dev/null >"$t.out" 2>"$t.err"
    code=$?
    printf 'exit %s\n--- stdout\n' "$code"
    cat "$t.out"
    printf '\n--- stderr\n'
    # The save folder is a new one at each recording.
    if grep -qF -- "$scratch" "$t.err"; then sed "s|$scratch|SAVE_DIR|g" "$t.err"; else cat "$t.err"; fi
    rm -f "$t.out" "$t.err"
}

# The one-room form on some rooms, in every basis, with and without --save.
one_rooms() {   # REC SCRATCH BIN PATH...
    local rec=$1 scratch=$2 bin=$3 f basis out saved
    shift 3
    for f; do
        for basis in default classic law; do
            local opts=()
            [ "$basis" = default ] || opts=(--basis "$basis")
            out=$rec/one/$basis/$f
            saved=$scratch/$basis/$f
            mkdir -p "${out%/*}" "${saved%/*}"
            {
                run_one "$scratch" "$bin" "${opts[@]}" "$f"
                printf '\n=== with --save\n'
                run_one "$scratch" "$bin" "${opts[@]}" --save "$saved" "$f"
            } >"$out.run"
            if [ -e "$saved" ]; then mv "$saved" "$out.saved"; fi
        done
    done
}
export -f run_one one_rooms

# A fixed command line, its outputs in one text.
cli() {   # REC SCRATCH BIN NAME ARGS...
    local rec=$1 scratch=$2 bin=$3 name=$4
    shift 4
    run_one "$scratch" "$bin" "$@" >"$rec/cli/$name"
}

record() {   # BIN REC
    local bin=$1 rec=$2 scratch basis format advise name opts
    mkdir -p "$rec/summary" "$rec/cli" || die "cannot make $rec"
    scratch=$(mktemp -d -p "$work")
    printf 'program %s\nversion %s\nlocale %s\n' "$bin" "$("$bin" --version 2>&1)" "$LC_ALL" >"$rec/record-info"
    cd "$rooms_parent" || die "cannot enter $rooms_parent"
    find "$rooms_name" -type f -iname '*.srm' -print0 | LC_ALL=C sort -z >"$rec/rooms.list"
    [ -s "$rec/rooms.list" ] || die "no *.srm below $rooms_parent/$rooms_name"
    for basis in default classic law; do
        opts=()
        [ "$basis" = default ] || opts=(--basis "$basis")
        for format in text csv json; do
            for advise in "" --advise; do
                name=$rec/summary/$basis-$format${advise:+-advise}
                "$bin" --summary --format "$format" $advise "${opts[@]}" "$rooms_name" </dev/null \
                    >"$name.out" 2>"$name.err"
                echo $? >"$name.exit"
            done
        done
    done
    xargs -0 -n 16 -P "$jobs" bash -c 'one_rooms "$@"' one_rooms "$rec" "$scratch" "$bin" <"$rec/rooms.list"

    local first second last
    first=$(head -z -n 1 "$rec/rooms.list" | tr -d '\0')
    second=$(head -z -n 2 "$rec/rooms.list" | tail -z -n 1 | tr -d '\0')
    last=$(tail -z -n 1 "$rec/rooms.list" | tr -d '\0')
    local c=(cli "$rec" "$scratch" "$bin")
    "${c[@]}" help --help
    "${c[@]}" version --version
    "${c[@]}" no-arguments
    "${c[@]}" unknown-option --bogus "$first"
    "${c[@]}" two-rooms "$first" "$second"
    "${c[@]}" basis-without-value --basis
    "${c[@]}" basis-unknown --basis other "$first"
    "${c[@]}" basis-twice --basis law --basis law "$first"
    "${c[@]}" save-without-value "$first" --save
    "${c[@]}" summary-option-alone --advise "$first"
    "${c[@]}" missing-room "$rooms_name/none.srm"
    "${c[@]}" summary-without-path --summary
    "${c[@]}" summary-unknown-format --summary --format xml "$rooms_name"
    "${c[@]}" summary-jobs-0 --summary --jobs 0 "$rooms_name"
    "${c[@]}" summary-jobs-1 --summary --jobs 1 --format json --advise "$rooms_name"
    "${c[@]}" summary-rooms-named --summary --format csv "$last" "$first" "$second" "$first"
    "${c[@]}" summary-missing-path --summary --basis law "$rooms_name/none" "$first"
    cd - >/dev/null || true
    rm -rf "$scratch"
}

# How many rooms and checks give each result, from the JSON summary with
# --advise, and the one-room form's exit statuses.
census() {   # REC
    local rec=$1 basis
    command -v jq >/dev/null || return 0
    echo "census of $(tr -cd '\0' <"$rec/rooms.list" | wc -c) rooms:"
    for basis in classic law; do
        jq -r --arg basis "$basis" '
            def count(f): map(f) | group_by(.) | map("\(.[0]) \(length)") | join(", ");
            [.rooms[].checks[]] as $checks
            | "  \($basis): rooms " + (.rooms | count(.status))
                  + ", rooms with notes \([.rooms[] | select((.advisories // []) | length > 0)] | length)",
              ($checks | group_by(.check)[] | "    \(.[0].check): " + count(.verdict)
                  + (if $basis == "law"
                     then " (判定できません \(map(select((.error // "") | startswith("判定できません"))) | length))"
                     else "; in the law basis " + count(.lawVerdict) end)
                  + "; with what would pass \(map(select((.toPass // []) | length > 0)) | length)"),
              (select($basis == "classic") | "    checks the law basis judges otherwise \(.totals.lawDiffers)")' \
            "$rec/summary/$basis-json-advise.out"
        printf '    one-room exit statuses: %s\n' "$(find "$rec/one/$basis" -name '*.run' -exec head -qn 1 {} + |
            sort | uniq -c | awk '{printf "%s%s %s", (NR > 1 ? ", " : ""), $3, $1}')"
    done
}

# The run's record: made now, or the folder given.
take() {   # RUN DEST: prints the record folder
    local run=$1 dest=$2
    if [ -d "$run" ] && [ -f "$run/record-info" ]; then
        printf '%s\n' "$run"
        return
    fi
    case $run in
    git:*) run=$(build_commit "${run#git:}") || exit 2 ;;
    esac
    [ -x "$run" ] || die "$run is neither a program, git:REV nor a record folder"
    run=$(cd "$(dirname "$run")" && pwd)/$(basename "$run")
    [ -e "$dest" ] && die "$dest exists already"
    dest=$(realpath -m "$dest")
    echo "recording $run" >&2
    record "$run" "$dest"
    printf '%s\n' "$dest"
}

if [ $# -eq 2 ]; then
    rec=$(take "$2" "$keep") || exit 2
    census "$rec"
    exit 0
fi

dest=${keep:-$work}
[ -z "$keep" ] || mkdir -p "$keep" || die "cannot make $keep"
a=$(take "$2" "$dest/a") || exit 2
b=$(take "$3" "$dest/b") || exit 2
census "$a"

diff -r -x record-info "$a" "$b" >"$work/diff" 2>&1
status=$?
[ $status -le 1 ] || { cat "$work/diff" >&2; die "diff failed"; }
diff -rq -x record-info "$a" "$b" >"$work/differs"
# Each differing file, as its path inside the record.
sed -E 's|^Only in (.*): (.*)$|\1/\2|; s|^Files (.*) and .* differ$|\1|' "$work/differs" |
    while IFS= read -r path; do
        case $path in
        "$a"/*) printf '%s\n' "${path#"$a"/}" ;;
        "$b"/*) printf '%s\n' "${path#"$b"/}" ;;
        *) printf '%s\n' "$path" ;;
        esac
    done | sort -u >"$work/paths"
forms=$(grep '^summary/' "$work/paths" | sed -E 's/\.(out|err|exit)$//' | sort -u)
rooms=$(grep '^one/' "$work/paths" | sed -E 's|^one/[a-z]+/||; s/\.(run|saved)$//' | sort -u | wc -l)
echo "summary forms that differ: $(printf '%s' "$forms" | grep -c .) of $(find "$a/summary" -name '*.exit' | wc -l)"
[ -z "$forms" ] || printf '%s\n' "$forms" | sed 's|^summary/|  |'
by_basis=$(for basis in default classic law; do
    printf '%s %s, ' "$basis" "$(grep "^one/$basis/" "$work/paths" | sed -E 's/\.(run|saved)$//' | sort -u | wc -l)"
done)
echo "rooms whose one-room outputs differ: $rooms of $(tr -cd '\0' <"$a/rooms.list" | wc -c) (${by_basis%, })"
echo "fixed command lines that differ: $(grep -c '^cli/' "$work/paths") of $(find "$a/cli" -type f | wc -l)"
if grep -qv -e '^summary/' -e '^one/' -e '^cli/' "$work/paths"; then
    echo "other files that differ:"
    grep -v -e '^summary/' -e '^one/' -e '^cli/' "$work/paths" | sed 's/^/  /'
fi
if [ $status -eq 0 ]; then
    echo "no differences"
    exit 0
fi
echo "the first $lines lines of the diff:"
head -n "$lines" "$work/diff"
if [ -n "$keep" ]; then
    cp "$work/diff" "$keep/diff"
    echo "the whole diff: $keep/diff"
fi
exit 1
