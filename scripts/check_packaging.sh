#!/usr/bin/env bash
# Checks what the desktop and the distribution see of Sorami: the desktop
# entry, the AppStream metadata, the MIME type and the manual pages, then
# builds the Debian package from a hardened Release build and checks it with
# lintian, the binaries' hardening and the installed layout.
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

rm -f "$build"/sorami_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/sorami_*.deb)
echo "$deb"

echo "-- lintian"
lintian --fail-on error,warning --display-level '>=warning' "$deb"

echo "-- installed layout"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
# sorami-check loads its sheet module from the private library folder.
module=$(cd "$root" && find usr/lib -path '*/sorami/sorami-sheet.so')
[ -n "$module" ] || fail "the package lacks the sheet module"
for f in usr/bin/sorami usr/bin/sorami-check usr/libexec/sorami/sorami \
         usr/share/sorami/te.txt usr/share/sorami/help/help.htm usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/mime/packages/sorami.xml usr/share/doc/sorami/copyright usr/share/doc/sorami/changelog.gz \
         usr/share/man/man1/sorami.1.gz usr/share/man/man1/sorami-check.1.gz \
         usr/share/icons/hicolor/48x48/apps/sorami.png usr/share/icons/hicolor/256x256/apps/sorami.png \
         usr/share/icons/hicolor/scalable/apps/sorami.svg; do
    [ -e "$root/$f" ] || fail "the package lacks /$f"
done
# The installed metadata names the installed desktop entry.
appstreamcli validate-tree "${appstream_strict[@]}" "$root"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -w xdg-utils <<<"$recommends" >/dev/null || fail "the package does not recommend xdg-utils"
grep -w www-browser <<<"$recommends" >/dev/null || fail "the package does not recommend a web browser for the help page"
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

echo "-- packaged checker with its sheet module"
case_dir=$here/tests/data/acceptance/cases/ex_day_worked
status=0
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$root/usr/bin/sorami-check" --summary --sheet "$scratch/sheet.pdf" \
    "$case_dir/project.srm" >/dev/null || status=$?
[ "$status" -le 1 ] || fail "the packaged sorami-check failed (status $status)"
[ -s "$scratch/sheet.pdf" ] || fail "the packaged sorami-check wrote no calculation sheet"

echo "packaging checks passed"
