# shellcheck shell=bash
# A private X desktop with a window manager, and the means to play the real program on it.
# Sourced by the whole-program test and by the benchmark. Whatever it starts ends with the script.
set -euo pipefail
export LC_ALL=C.UTF-8
# Nothing of the desktop that the script was started from may leak in.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP SESSION_MANAGER "${!QT_@}"
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null

scratch=$(mktemp -d)
clean_up() {
    local job
    for job in $(jobs -pr | tac); do
        kill "$job" 2>/dev/null && wait "$job" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits until the command succeeds.
await() {
    local deadline=$((SECONDS + 30))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

start_desktop() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$scratch/display" &>/dev/null &
    await test -s "$scratch/display"
    DISPLAY=":$(<"$scratch/display")"
    export DISPLAY
    setxkbmap es
    HOME=$scratch XDG_CONFIG_HOME=$scratch openbox --startup "touch $scratch/managed" &>/dev/null &
    await test -e "$scratch/managed"
}

# Windows are called by their titles, and places are in pixels inside them.
splash='Inicio' players='INICIO: PATIBUL Celestra' board='PATIBUL Celestra' phrase='SECRET WORD'

window() { xdotool search --onlyvisible --name "^$1\$"; }
is_open() { window "$1" >/dev/null; }
is_closed() { ! is_open "$1"; }
is_active() { [[ $(xdotool getwindowfocus getwindowname) == "$1" ]]; }

# click TITLE X Y
click() { xdotool mousemove --window "$(window "$1")" "$2" "$3" click 1; }

# click_board X Y, measured below the menu bar, whose height depends on the desktop's font.
click_board() { click "$board" "$1" $(($2 + $(menu_bar_height))); }
menu_bar_height() { echo $(($(xdotool getwindowgeometry --shell "$(window "$board")" | sed -n 's/^HEIGHT=//p') - 408)); }

# Closes the message box with this title.
acknowledge() {
    await is_active "$1"
    xdotool key Return
}

open_phrase_window() {
    await is_active "$board"
    click_board 676 358 # JUGAR
    acknowledge 'Word Secret'
    await is_active "$phrase"
}

# Clicks the on-screen keys.
spell() {
    local keys=1234567890QWERTYUIOPASDFGHJKLÑZXCVBNM i before
    for ((i = 0; i < ${#1}; i++)); do
        if [[ ${1:i:1} == ' ' ]]; then
            click "$phrase" 180 252
        else
            before=${keys%%"${1:i:1}"*}
            click "$phrase" $((40 + 32 * (${#before} % 10))) $((156 + 24 * (${#before} / 10)))
        fi
    done
}

# Hands the phrase to the board and goes on to the letter box.
commit_phrase() {
    click "$phrase" 450 248 # OK
    await is_active "$board"
    xdotool key Return
}

guess() {
    local key
    for key in "$@"; do xdotool key "$key" Return; done
}
