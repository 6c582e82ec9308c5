#!/usr/bin/env bash
# Checks what the desktop and the distribution see of Sorami: the desktop
# entry, the AppStream metadata, the MIME type and the manual pages, then
# builds the Debian packages (sorami, sorami-check, sorami-sheet) from a
# hardened Release build and checks them with lintian, their dependencies,
# the binaries' hardening, the sheet module's symbols and the installed
# layout.
# build-package holds the Release build.
# (No grep -q after a pipe: with pipefail its early exit would fail the
# writer.)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
pkg=$here/packaging
build=$here/build-package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check_packaging: $*" >&2
    exit 1
}

# The desktop entry and the AppStream component share one reverse-domain
# identifier on the reserved .invalid domain.
id=invalid.sorami.sorami
entry=$pkg/$id.desktop

echo "-- desktop entry"
# Warnings do not change the exit status, so any output counts as a failure.
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"

echo "-- AppStream metadata"
# Every remark fails the check, but for the one that the validator cannot
# avoid: it does not know the reserved top-level domain.
appstream_strict=(--no-net --strict --override=cid-maybe-not-rdns=pedantic)
[ "$(ls "$pkg"/*.metainfo.xml)" = "$pkg/$id.metainfo.xml" ] || fail "the metadata is not named $id.metainfo.xml"
appstreamcli validate "${appstream_strict[@]}" "$pkg/$id.metainfo.xml"

echo "-- MIME type"
xmllint --noout "$pkg/sorami-mime.xml"
mkdir -p "$scratch/mime/packages"
cp "$pkg/sorami-mime.xml" "$scratch/mime/packages/sorami.xml"
out=$(XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>&1) || fail "update-mime-database: $out"
[ -z "$out" ] || fail "update-mime-database: $out"
grep -qx '50:application/x-sorami-project:\*\.srm' "$scratch/mime/globs2" ||
    fail "*.srm is not mapped to application/x-sorami-project"
grep -qx 'MimeType=application/x-sorami-project;' "$entry" ||
    fail "the desktop entry does not offer to open application/x-sorami-project"

echo "-- help page"
xmllint --html --noout "$here/sample/help/help.htm"
grep -i '<meta charset="utf-8">' "$here/sample/help/help.htm" >/dev/null || fail "help.htm does not name its charset"

echo "-- manual pages"
for page in "$pkg"/man/*.1; do
    out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$out" ] || fail "$(basename "$page"): $out"
done

echo "-- icons"
for size in 48 256; do
    file -b "$pkg/icons/${size}x${size}/sorami.png" | grep "^PNG image data, $size x $size," >/dev/null ||
        fail "icons/${size}x${size}/sorami.png is not a $size x $size PNG"
done

# Holds locks as another package manager holds apt's: fcntl locks, as apt
# takes them (flock(1) locks do not stop apt), for $1 seconds on the files
# that follow; they are held once this returns.
lockers=()
hold_locks() {
    local seconds=$1 ready=$scratch/locked.${#lockers[@]}
    shift
    python3 - "$seconds" "$ready" "$@" <<'PY' &
import fcntl, os, sys, time
seconds, ready, *paths = sys.argv[1:]
fds = [os.open(path, os.O_RDWR | os.O_CREAT, 0o640) for path in paths]
for fd in fds:
    fcntl.lockf(fd, fcntl.LOCK_EX)
open(ready, "w").close()
time.sleep(float(seconds))
PY
    lockers+=($!)
    for _ in $(seq 100); do
        [ ! -e "$ready" ] || return 0
        kill -0 "${lockers[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    fail "could not take $*"
}
release_locks() {
    [ ${#lockers[@]} -eq 0 ] || kill "${lockers[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    lockers=()
}
trap 'release_locks; rm -rf "$scratch"' EXIT
frontend=/var/lib/dpkg/lock-frontend
lists=/var/lib/apt/lists/lock

echo "-- Release build and package in $build"
# Configured for /usr, so private files take the multiarch library folder.
# The set-up command builds it. With everything installed it needs no apt
# lock at all, so it goes on while another package manager holds them, and
# never runs apt-get.
mkdir -p "$scratch/no-apt"
printf '#!/bin/sh\necho "apt-get $*" >> "%s/apt-calls"\nexit 100\n' "$scratch" > "$scratch/no-apt/apt-get"
chmod +x "$scratch/no-apt/apt-get"
root_user=0
[ "$(id -u)" -ne 0 ] || root_user=1
if [ "$root_user" = 1 ]; then
    hold_locks 3600 "$frontend" "$lists"
else
    echo "(apt's locks are root's: the set-up runs without them held)"
fi
PATH=$scratch/no-apt:$PATH SORAMI_PRESET=package "$here/scripts/setup.sh" >/dev/null
[ ! -e "$scratch/apt-calls" ] || fail "the set-up ran apt-get with everything installed: $(cat "$scratch/apt-calls")"
release_locks

if [ "$root_user" = 1 ]; then
    echo "-- set-up that installs waits for apt's locks"
    # A package the set-up wants looks missing, so it runs apt-get update
    # while the lists are locked and apt-get install (of a package that is
    # there) while dpkg's front end still is.
    mkdir -p "$scratch/missing"
    printf '#!/bin/sh\nfor a do [ "$a" != file ] || { echo "unknown ok not-installed"; exit 1; }; done\nexec /usr/bin/dpkg-query "$@"\n' \
        > "$scratch/missing/dpkg-query"
    chmod +x "$scratch/missing/dpkg-query"
    hold_locks 8 "$lists"
    hold_locks 30 "$frontend"
    PATH=$scratch/missing:$PATH SORAMI_PRESET=package "$here/scripts/setup.sh" >/dev/null ||
        fail "the set-up did not wait for apt's locks"
    release_locks
else
    echo "-- set-up that installs waits for apt's locks: skipped (apt's locks are root's)"
fi

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
window_deb=$(ls "$build"/sorami_*.deb)
checker_deb=$(ls "$build"/sorami-check_*.deb)
sheet_deb=$(ls "$build"/sorami-sheet_*.deb)
debs=("$window_deb" "$checker_deb" "$sheet_deb")
[ "$(ls "$build"/*.deb)" = "$(printf '%s\n' "${debs[@]}" | sort)" ] ||
    fail "cpack made other packages than sorami, sorami-check and sorami-sheet: $(ls "$build"/*.deb)"
printf '%s\n' "${debs[@]}"
version=$(dpkg-deb -f "$checker_deb" Version)

echo "-- lintian"
lintian --fail-on error,warning --display-level '>=warning' "${debs[@]}"

echo "-- what each package holds"
# Every file in one package only; the window's files (the desktop entry and
# the AppStream metadata among them) in sorami, the checker in sorami-check,
# the module in sorami-sheet.
contents() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}'; }
duplicates=$(for deb in "${debs[@]}"; do contents "$deb"; done | sort | uniq -d)
[ -z "$duplicates" ] || fail "files in more than one package: $duplicates"
holds() {
    local deb=$1 path
    shift
    for path in "$@"; do
        contents "$deb" | grep -Fx "$path" >/dev/null || fail "$(basename "$deb") lacks /$path"
    done
}
holds "$window_deb" usr/bin/sorami usr/libexec/sorami/sorami \
    usr/share/sorami/te.txt usr/share/sorami/help/help.htm usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/mime/packages/sorami.xml \
    usr/share/doc/sorami/copyright usr/share/doc/sorami/changelog.Debian.gz usr/share/man/man1/sorami.1.gz \
    usr/share/icons/hicolor/48x48/apps/sorami.png usr/share/icons/hicolor/256x256/apps/sorami.png \
    usr/share/icons/hicolor/scalable/apps/sorami.svg
holds "$checker_deb" usr/bin/sorami-check usr/share/man/man1/sorami-check.1.gz \
    usr/share/doc/sorami-check/copyright usr/share/doc/sorami-check/changelog.Debian.gz
# sorami-check loads its sheet module from the private library folder.
module=$(contents "$sheet_deb" | grep '^usr/lib/.*/sorami/sorami-sheet\.so$') || fail "sorami-sheet lacks the sheet module"
holds "$sheet_deb" "$module" usr/share/doc/sorami-sheet/copyright usr/share/doc/sorami-sheet/changelog.Debian.gz
[ "$(contents "$sheet_deb" | grep -c -v '^usr/share/doc/')" = 1 ] ||
    fail "sorami-sheet holds more than the module: $(contents "$sheet_deb")"

echo "-- dependencies"
# The checker needs Qt Core only; the module Qt Gui and a Japanese font (the
# small one first, which apt installs), and the checker of its own build;
# only the window needs widgets and printing.
field() { dpkg-deb -f "$1" "$2"; }
has() { grep -F -- "$2" <<<"$1" >/dev/null; }
depends_on() { grep -Ew -- "$2" <<<"$1" >/dev/null; }
window_depends=$(field "$window_deb" Depends)
checker_depends=$(field "$checker_deb" Depends)
sheet_depends=$(field "$sheet_deb" Depends)
echo "sorami-check: $checker_depends"
echo "sorami-sheet: $sheet_depends"
for lib in libqt6widgets6 libqt6printsupport6 libqt6gui6 qt6-qpa-plugins fonts-noto-cjk fonts-ipafont-gothic; do
    ! depends_on "$checker_depends" "$lib" || fail "sorami-check depends on $lib"
done
depends_on "$checker_depends" libqt6core6 || fail "sorami-check does not depend on Qt Core"
[ "$(field "$checker_deb" Suggests)" = sorami-sheet ] || fail "sorami-check does not suggest sorami-sheet"
for lib in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins; do
    ! depends_on "$sheet_depends" "$lib" || fail "sorami-sheet depends on $lib"
done
depends_on "$sheet_depends" libqt6gui6 || fail "sorami-sheet does not depend on Qt Gui"
has "$sheet_depends" "sorami-check (= $version)" || fail "sorami-sheet does not depend on sorami-check $version"
has "$sheet_depends" "fonts-ipafont-gothic | fonts-noto-cjk" ||
    fail "sorami-sheet does not depend on a Japanese font, IPA Gothic first"
for lib in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk; do
    depends_on "$window_depends" "$lib" || fail "sorami does not depend on $lib"
done
recommends=$(field "$window_deb" Recommends)
depends_on "$recommends" sorami-check || fail "sorami does not recommend sorami-check"
depends_on "$recommends" xdg-utils || fail "sorami does not recommend xdg-utils"
depends_on "$recommends" www-browser || fail "sorami does not recommend a web browser for the help page"

echo "-- installing the checker alone"
# apt resolves the packages as for a system that has none of them yet (an
# empty dpkg status), so what it would install is the whole closure.
if apt-cache show libqt6core6 >/dev/null 2>&1; then
    : > "$scratch/status"
    simulate() {
        local out
        out=$(LC_ALL=C apt-get install --simulate -o Dir::State::status="$scratch/status" "$@" 2>&1) ||
            fail "apt-get cannot install $*: $(tail -5 <<<"$out")"
        echo "$out"
    }
    installs() { grep -E "^Inst $2( |$)" <<<"$1" >/dev/null; }
    # With what the packages recommend, as apt installs by default.
    alone=$(simulate "$checker_deb")
    installs "$alone" sorami-check || fail "apt would not install sorami-check"
    installs "$alone" libqt6core6 || fail "apt would install sorami-check without Qt Core"
    for lib in libqt6widgets6 libqt6printsupport6 libqt6gui6 fonts-noto-cjk; do
        ! installs "$alone" "$lib" || fail "installing sorami-check alone installs $lib"
    done
    echo "sorami-check installs $(grep -c '^Inst ' <<<"$alone") packages, none of Qt Gui or Widgets"
    with_sheet=$(simulate "$checker_deb" "$sheet_deb")
    installs "$with_sheet" libqt6gui6 || fail "apt would install sorami-sheet without Qt Gui"
    installs "$with_sheet" fonts-ipafont-gothic || fail "apt would not install IPA Gothic for sorami-sheet"
    for lib in libqt6widgets6 libqt6printsupport6 fonts-noto-cjk; do
        ! installs "$with_sheet" "$lib" || fail "installing sorami-sheet installs $lib"
    done
    echo "sorami-check with sorami-sheet installs $(grep -c '^Inst ' <<<"$with_sheet") packages, Qt Gui and IPA Gothic, no widgets"
else
    echo "(apt has no package lists: the closures are not simulated)"
fi

echo "-- installed layout"
root=$scratch/root
for deb in "${debs[@]}"; do
    dpkg-deb -x "$deb" "$root"
done
# The installed metadata names the installed desktop entry.
appstreamcli validate-tree "${appstream_strict[@]}" "$root"
# The launcher's relative names must reach the program and the samples.
program=$(sed -n "s/^program='\(.*\)'\$/\1/p" "$root/usr/bin/sorami")
samples=$(sed -n "s/^samples='\(.*\)'\$/\1/p" "$root/usr/bin/sorami")
[ -x "$root/usr/bin/$program" ] && [ -f "$root/usr/bin/$samples/te.txt" ] ||
    fail "the installed launcher does not find the program ($program) or the samples ($samples)"

echo "-- hardening"
for elf in usr/bin/sorami-check usr/libexec/sorami/sorami "$module"; do
    headers=$(readelf --wide --file-header --program-headers --dynamic "$root/$elf")
    grep -q 'Type:[[:space:]]*DYN' <<<"$headers" || fail "$elf is not position-independent"
    grep -q 'GNU_RELRO' <<<"$headers" || fail "$elf has no read-only relocations"
    grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers" || fail "$elf is not bound at start-up"
    if readelf --wide --sections "$root/$elf" | grep '\.symtab' >/dev/null; then
        fail "$elf is not stripped"
    fi
done
# The protector and the fortified calls appear only where the code has
# something to protect or fortify, so each is looked for where it must be.
symbols() { readelf --wide --dyn-syms "$root/$1"; }
for elf in usr/libexec/sorami/sorami "$module"; do
    symbols "$elf" | grep '__stack_chk_fail' >/dev/null || fail "$elf has no stack protector"
done
for elf in usr/bin/sorami-check usr/libexec/sorami/sorami "$module"; do
    symbols "$elf"
done | grep '_chk@' >/dev/null || fail "no binary calls a fortified function"

echo "-- one core: the sheet module takes the checker's"
# Not one function or datum that the core's sources define is in the module
# (the Release build's, before stripping), and it exports its entry alone.
# The core's folders as the build names them, so a new one is never missed.
core_folders=$(sed -n 's/^set(SORAMI_CORE_FOLDERS \(.*\))$/\1/p' "$here/CMakeLists.txt")
[ -n "$core_folders" ] || fail "CMakeLists.txt names no core folders"
core_symbols=$(for folder in $core_folders; do
    nm -P --defined-only --extern-only "$build/$folder/libsorami_$folder.a"
done | awk 'NF >= 2 && $2 ~ /^[TDBR]$/ {print $1}' | sort -u)
for call in ParseProjectFile CheckRoomFile WriteFileAtomically FormatNumber; do
    grep "$call" <<<"$core_symbols" >/dev/null || fail "the core's archives do not define $call"
done
copied=$(comm -12 <(echo "$core_symbols") <(nm -P --defined-only "$build/sorami-sheet.so" | awk 'NF >= 2 {print $1}' | sort -u))
[ -z "$copied" ] || fail "the sheet module holds code of the core: $(c++filt <<<"$copied" | head -20)"
exported=$(nm -P --dynamic --defined-only "$root/$module" | awk '{print $1}')
[ "$exported" = SoramiSheetModule ] || fail "the sheet module exports more than its entry: $(head -20 <<<"$exported")"
for lib in libQt6Widgets libQt6PrintSupport; do
    if readelf --wide --dynamic "$root/$module" | grep "NEEDED.*\[$lib\." >/dev/null; then
        fail "the sheet module links $lib"
    fi
done

echo "-- packaged checker with and without its sheet module"
case_dir=$here/tests/data/acceptance/cases/ex_day_worked
run_checker() {
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$1/usr/bin/sorami-check" --summary --sheet "$2" \
        "$case_dir/project.srm" >/dev/null 2>"$scratch/stderr"
}
status=0
run_checker "$root" "$scratch/sheet.pdf" || status=$?
[ "$status" -le 1 ] || fail "the packaged sorami-check failed (status $status): $(cat "$scratch/stderr")"
[ -s "$scratch/sheet.pdf" ] || fail "the packaged sorami-check wrote no calculation sheet"
checker_root=$scratch/checker-root
dpkg-deb -x "$checker_deb" "$checker_root"
status=0
run_checker "$checker_root" "$scratch/none.pdf" || status=$?
[ "$status" = 2 ] || fail "sorami-check without sorami-sheet gave status $status for --sheet"
grep -Fx '計算書を書くには sorami-sheet パッケージを入れてください.' "$scratch/stderr" >/dev/null ||
    fail "sorami-check without sorami-sheet does not name the package: $(cat "$scratch/stderr")"
[ ! -e "$scratch/none.pdf" ] || fail "sorami-check without sorami-sheet wrote a sheet"

echo "packaging checks passed"
