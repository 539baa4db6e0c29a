#!/bin/bash
# Held keys on the real X server, which sends a held key's repeats as pairs
# of a release and a press: the button, a cell and a size cell each press
# once, when the key is let go, after a short hold and a long one; a
# question that comes up under a held key waits for a fresh press.
. "$(dirname "$0")/lib.sh"
APP=$1

start_xvfb
launch "$APP"
APP_PID=$LAST_PID
win=$(wait_window "^Quelvar - ''Nueva apuesta''$" "$APP_PID") || fail "main window did not appear"
find_client "$win"
# hold KEY SECONDS CHECK: the key held that long; CHECK runs just before it
# is let go.
hold() {
    xdotool keydown "$1"
    sleep "$2"
    ${3:-}
    xdotool keyup "$1"
    sleep 0.3
}
nothing_yet() {
    shot
    expect_eq "$(count_windows '^Quelvar$')" 0 "questions during the hold"
    expect_eq "$( (board_colours 1; board_colours 2) | tr ' ' '\n' | grep -c ff8080 || true)" 0 "lit cells during the hold"
}

# A cell of a new ticket: the manual-filling question comes once, after the
# hold; a fresh Return answers it and the cell is chosen. A second hold lets
# it go again.
back
xdotool key Tab
hold space 8 nothing_yet
wait_window '^Quelvar$' "$APP_PID" >/dev/null || fail "no manual-filling question after the hold"
settle
expect_eq "$(count_windows '^Quelvar$')" 1 "questions after one hold"
xdotool key Return
wait_gone '^Quelvar$' || fail "question did not close"
back
shot
expect_eq "$(number_colour 1 1)" ff0000 "number 1 after the answer"
hold space 1.5 nothing_yet
shot
expect_eq "$(number_colour 1 1)" ffffff "number 1 after a second hold"
pass "a held Space presses a cell once, when let go"

# A file handed over while Space is held on the changed ticket: the save
# question waits, unanswered by the repeats, and the release presses nothing.
printf '1\r\n9\r\n18\r\n27\r\n36\r\n45\r\n1\r\n9\r\n' >"$E2E_DIR/uno.qlv"
xdotool keydown space
sleep 1
"$APP" "$E2E_DIR/uno.qlv" >>"$E2E_DIR/app.log" 2>&1 &
wait_window '^Quelvar$' "$APP_PID" >/dev/null || fail "no save question for the file handed over"
sleep 2
expect_eq "$(count_windows '^Guardar como')" 0 "save-as dialogs opened by the repeats"
xdotool keyup space
sleep 0.5
expect_eq "$(count_windows '^Quelvar$')" 1 "the save question after the release"
xdotool key alt+n
wait_window "^Quelvar - ''uno''$" "$APP_PID" >/dev/null || fail "the file did not open after No"
back
shot
expect_eq "$(number_colour 1 1)" ffffff "number 1 after the release"
expect_eq "$(number_colour 1 9)" ff0000 "number 9 of the file"
pass "a question that came up under a held key waited for a fresh key"

# The button, on the multiple shape's size chooser first: F6, then Tab back
# from the button to the chooser, whose first cell is 6.
xdotool key F6
wait_window "^Quelvar  -  ''Nueva Apuesta''$" "$APP_PID" >/dev/null || fail "no multiple ticket"
back
xdotool key shift+Tab
hold space 8 nothing_yet
shot
expect_eq "$(size_colour 6)" ff0000 "size 6 after a long hold"
hold space 1.5
shot
expect_eq "$(size_colour 6)" ffffff "size 6 after a short hold"
pass "a held Space presses a size cell once"

# The simple shape again, and the button: each hold draws one bet, after
# it is let go.
# A changed size is a changed ticket: the simple shape asks first.
xdotool key F5
wait_window '^Quelvar$' "$APP_PID" >/dev/null || fail "no save question before the simple shape"
settle
xdotool key alt+n
wait_gone '^Quelvar$' || fail "save question did not close"
back
b=1
for secs in 8 1.5; do
    hold Return "$secs" nothing_yet
    for _ in $(seq 150); do
        shot
        [ "$(count_stars "$b" ff0000)" = 2 ] && [ "$(count_numbers "$b" ff8080)" = 0 ] && break
        sleep 0.1
    done
    expect_eq "$(count_numbers "$b" ff0000)" 5 "numbers of bet $b after a hold of $secs s"
    expect_eq "$(count_numbers $((b + 1)) ff0000)" 0 "numbers of bet $((b + 1)) after a hold of $secs s"
    b=$((b + 1))
done
pass "a held Return draws one bet, when let go"
