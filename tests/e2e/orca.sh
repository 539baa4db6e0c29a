#!/bin/bash
# The real screen reader as the client: Orca, on this test's own
# accessibility bus with a window manager, records in its log what it sends
# to speech; the keyboard alone does the work, and every result is heard.
. "$(dirname "$0")/lib.sh"
APP=$1

start_xvfb
openbox >"$E2E_DIR/wm.log" 2>&1 &
E2E_PIDS+=("$!")
# The window manager first takes the screen, then the program maps its window.
for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "the window manager did not start"
launch "$APP"
APP_PID=$LAST_PID
# The window manager reparents the window: it is found by its name.
win=$(wait_window "^Quelvar - ''Nueva apuesta''$") || fail "main window did not appear"
find_client "$win"
# Orca's own module, with settings of its own: Debian's launcher looks for
# any other Orca of the user, and ends it when told to replace it.
mkdir -p "$E2E_DIR/orca"
/usr/bin/python3 - "$E2E_DIR/orca.log" "$E2E_DIR/orca" >"$E2E_DIR/orca.out" 2>&1 <<'PY' &
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca, settings_manager
manager = getattr(settings_manager, "get_manager", None) or settings_manager.getManager  # Orca 48, 43
manager().activate(sys.argv[2], {})
sys.exit(orca.main())
PY
E2E_PIDS+=("$!")
for _ in $(seq 200); do grep -q "Starting ATSPI registry" "$E2E_DIR/orca.log" 2>/dev/null && break; sleep 0.1; done
xdotool windowactivate --sync "$win" || fail "the window manager did not activate the window"
sleep 1

# What Orca has said since the last mark, one utterance a line.
spoken() {
    /usr/bin/python3 -c 'import re, sys
for m in re.findall(r"SPEECH OUTPUT: \x27(.*?)\x27 ?\{", open(sys.argv[1], errors="replace").read(), re.S):
    print(m.replace("\n", " "))' "$E2E_DIR/orca.log"
}
mark() { MARK=$(spoken | wc -l); }
since() { spoken | tail -n +$((MARK + 1)); }
# after KEYS SECONDS: the keys, then what was said within that time.
after() {
    mark
    xdotool key $1
    sleep "$2"
    since >"$E2E_DIR/said"
}
# heard REGEX WHAT: said since the mark; a slow machine is waited for.
heard() {
    for _ in $(seq 100); do
        grep -qE -- "$1" "$E2E_DIR/said" && return 0
        sleep 0.1
        since >"$E2E_DIR/said"
    done
    fail "$2: not heard: $1; heard: $(tr '\n' '|' <"$E2E_DIR/said")"
}

# A mode change on an unchanged ticket, the button keeping the focus.
after F6 1.5
heard "APUESTA MULTIPLE" "the multiple shape chosen"
after F5 1.5
heard "APUESTAS SENCILLAS" "the simple shape chosen"

NUMS='[0-9]+(, [0-9]+)'
after space 6
heard "^Apuesta 1: $NUMS{4}; estrellas [1-9] y [1-9]\. " "a simple draw's result"
expect_eq "$(grep -c 'Apuesta 1:' "$E2E_DIR/said")" 1 "times the result was said"
heard "APUESTAS SENCILLAS" "the button has the focus after a simple draw"
pass "a simple draw's result is heard once, with the button: $(grep 'Apuesta 1:' "$E2E_DIR/said")"

# Into board 2 (bet 1 is full), its focus cell named; a question, its
# answer, and the cell it chose.
after "Tab Tab" 1.5
heard "^Número 1, apuesta 2, libre" "entering a board"
after space 1.5
heard "Desea habilitar la modalidad" "the manual-filling question"
heard "^Sí" "the question's first button"
after Return 1.5
heard "seleccionado|checked" "the cell chosen by answering Yes"
after space 1
heard "not checked|libre" "the cell let go"
pass "a board, a question and its answer, and each toggle are heard"

# The size chooser does nothing in the simple shape, and says so.
after "Tab Tab Tab Tab" 1.5
heard "^Cantidad 6, libre" "the size chooser"
heard "grayed|not available|unavailable" "the size chooser in the simple shape"
# A mode change: F6 asks to save the changed ticket first.
after F6 1.5
heard "Desea guardar los cambios realizados" "the save question"
after alt+n 1.5
heard "APUESTA MULTIPLE" "the new mode"
after shift+Tab 1.5
heard "^Cantidad 6, libre" "the size chooser in the multiple shape"
! grep -qE "grayed|not available|unavailable" "$E2E_DIR/said" || fail "the size chooser is said unusable in the multiple shape"
after space 1
heard "elegida|checked|selected" "a size chosen"
pass "the size chooser's state and a mode change are heard"

# A multiple draw ends on its board, which says what was drawn.
after "Tab space" 9
heard "^Apuesta múltiple: $NUMS{5}; estrellas [1-9] y [1-9]" "a multiple draw's result"
heard "^Número 1, apuesta 1" "the focus on the board after a multiple draw"
pass "a multiple draw's result is heard, with its board: $(grep 'Apuesta múltiple:' "$E2E_DIR/said")"
