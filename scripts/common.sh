# shellcheck shell=bash disable=SC2034
# Shared by the scripts of this folder: moves to the project's root and knows what must be installed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
    libgl-dev libxcb1-dev fonts-crosextra-carlito fonts-comic-neue fonts-liberation fonts-dejavu-core)
desktop_packages=(xvfb openbox xdotool wmctrl x11-utils x11-xkb-utils imagemagick)

# Installs those of the given Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Going on, in the hope that you have the equivalents of: $*"
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f ' ${db:Status-Status}' "$package" 2>/dev/null) == *' installed'* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${2:-all}" "${@:3}"
}
