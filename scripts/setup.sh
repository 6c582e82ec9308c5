#!/usr/bin/env bash
# Installs what Sorami needs on Debian 12 and builds it: the program into
# build/, or the build SORAMI_PRESET names.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libgmp-dev
          fonts-noto-cjk fonts-liberation xvfb xauth poppler-utils clang libclang-rt-14-dev
          locales qt6-translations-l10n
          desktop-file-utils appstream shared-mime-info libxml2-utils lintian file man-db
          python3-pyatspi at-spi2-core dbus-x11)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    # Another package manager (the system's daily update, a second
    # terminal) may hold apt's locks for a while. apt-get waits for the dpkg
    # lock by itself; the package lists' lock, which apt-get update does not
    # wait for, is tried again for as long.
    lock_wait=600
    apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -o DPkg::Lock::Timeout=$lock_wait)
    waited=0
    until out=$("${apt_get[@]}" update -qq 2>&1); do
        if ! grep 'Could not get lock' <<<"$out" >/dev/null || [ "$waited" -ge "$lock_wait" ]; then
            printf '%s\n' "$out" >&2
            exit 1
        fi
        [ "$waited" -gt 0 ] ||
            echo "setup.sh: another package manager holds apt's lists; waiting up to $lock_wait s" >&2
        sleep 5
        waited=$((waited + 5))
    done
    [ -z "$out" ] || printf '%s\n' "$out"
    "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run under a comma-decimal and the Japanese locale as well.
wanted_locales=(de_DE.UTF-8 ja_JP.UTF-8)
generate=()
for l in "${wanted_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || generate+=("$l")
done
if [ ${#generate[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    for l in "${generate[@]}"; do
        grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null ||
            echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi

# SORAMI_PRESET names the build (CMakePresets.json); app is the program in build/.
preset=${SORAMI_PRESET:-app}
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
