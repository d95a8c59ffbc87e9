#!/usr/bin/env bash
# Plays the real program, given as the argument, with real mouse and keyboard events.
# All that it knows of the game is what a player sees: titles, the focus and the colours on screen.
source "$(dirname "$0")/desktop.sh"
program=$1

# Only the slow unwinder can follow a stack through Qt as far as the name that is excused.
echo 'leak:QGenericUnixServices::QGenericUnixServices' >"$scratch/excused" # Qt 6.8 leaks 344 bytes there.
export LSAN_OPTIONS=suppressions=$scratch/excused:print_suppressions=0:fast_unwind_on_malloc=0

blue=0000FF green=00FF00 red=FF0000 black=000000 white=FFFFFF
help='Ayuda-Ptb CL' about=' '

# shows TITLE X Y RRGGBB
shows() { [[ $(import -window "$(window "$1")" -crop "1x1+$2+$3" -depth 8 txt:-) == *"#$4"* ]]; }
board_shows() { shows "$board" "$1" $(($2 + $(menu_bar_height))) "$3"; }
separators_are() { board_shows 400 88 "$1"; }
has_property() { [[ $(xprop -id "$(window "$1")" "$2") == *"$3"* ]]; }
has_ended() { ! kill -0 "$pid"; }

start() {
    "$program" "$@" &>"$scratch/output" &
    pid=$!
}

expect_quiet_end() {
    await has_ended
    wait "$pid" || fail "exit status $?: $(<"$scratch/output")"
    [[ ! -s $scratch/output ]] || fail "the program printed: $(<"$scratch/output")"
}

hold() { xdotool keydown "$1" sleep 3 keyup "$1"; }

# choose MENU_X ENTRY_NUMBER
choose() {
    await is_active "$board"
    click "$board" "$1" 10
    xdotool key --repeat "$2" Down
    xdotool key Return
}

echo 'With no display it says so in one line'
status=0
env -u DISPLAY -u XDG_RUNTIME_DIR "$program" 2>"$scratch/output" || status=$?
((status == 1 && $(wc -l <"$scratch/output") == 1)) || fail "exit status $status: $(<"$scratch/output")"

start_desktop

echo 'Closing the splash ends the program, and arguments are ignored'
start -platform none --help
await is_open "$splash"
await has_property "$splash" _NET_WM_STATE SKIP_TASKBAR
wmctrl -F -c "$splash"
expect_quiet_end

echo 'Three players win a phrase with Ñ'
start
await is_active "$players"
await is_closed "$splash"
click "$players" 160 175 # 3
click "$players" 160 264 # CONTINUAR>>>
open_phrase_window
await has_property "$phrase" _NET_WM_STATE SKIP_TASKBAR
await has_property "$phrase" _NET_WM_WINDOW_TYPE '= _NET_WM_WINDOW_TYPE_DIALOG'
wmctrl -F -c "$phrase"
wmctrl -F -c "$board"
spell 'EL AÑO'
commit_phrase
guess e x ntilde e
acknowledge 'MOVIMINTO REPETIDO'
await is_active "$board"
guess L a
await separators_are $blue

echo 'The winning Enter can be held down'
xdotool key o
hold Return
await separators_are $green

echo 'A held Space presses NUEVO JUEGO and nothing after it'
hold space
await separators_are $blue
await is_active "$board"

echo 'A hidden random phrase is lost'
open_phrase_window
click "$phrase" 430 124 # AL AZAR
await shows "$phrase" 300 80 $black
commit_phrase
guess 1 2 3 4 5 6 7 8
await separators_are $red
await board_shows 160 336 $white # Where the block stood.

echo 'Help opens once, comes back from the taskbar, and ends with Salir'
xdotool key F1
await is_active "$help"
xdotool windowminimize "$(window "$help")"
await is_active "$board"
xdotool key F1
await is_active "$help"
(($(window "$help" | wc -l) == 1)) || fail 'a second help window'
wmctrl -F -a "$board"
choose 25 4 # Salir
expect_quiet_end

echo 'After Reelegir Turnos the last close box ends the program'
start
await is_active "$players"
click "$players" 160 264 # CONTINUAR>>>
choose 75 2 # Acerca de Patibul
await is_active "$about"
wmctrl -F -a "$board"
choose 25 3 # Reelegir Turnos
await is_active "$players"
await is_closed "$board"
wmctrl -F -c "$players"
await is_closed "$players"
await is_active "$about"
xdotool key alt+F4
expect_quiet_end
