# SPDX-License-Identifier: MIT
# The printed sheets of the real program, through an `lp` of the test's own:
# the standing sheet and the games-with-handicap sheet reach the spooler as
# the golden printouts, and a spooler that refuses the job gives "Printer not
# online", the main menu, and a next sheet that prints whole; while the
# spooler takes a job the printer box is on the screen.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

golden="$E2E_SOURCE/tests/golden"
# The golden printouts are code page 437; in UTF-8 they are the same bytes
# only while they hold nothing but ASCII, so make sure that they do.
for sheet in standing_sheet_handicap.txt handicap_sheet_opened.txt; do
    [ -s "$golden/$sheet" ] || e2e_fail "no golden printout $sheet"
    LC_ALL=C grep -q $'[^ -~\r\f\t]' "$golden/$sheet" &&
        e2e_fail "$sheet holds more than ASCII; compare it in UTF-8"
done

league="$E2E_WORK/league"
mkdir -p "$league"
cp "$golden/standing_sheet_league.LGD" "$league/JAN05.LGD"

# Waits until the spooler has been handed job `file` whole.
wait_for_job() {
    local file=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    until [ -e "$file" ] && e2e_snap && grep -qF "M A I M  M E N U" "$E2E_WORK/screen.txt"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "no print job $file"
        sleep 0.05
    done
}

expect_job() {
    local what=$1 file=$2 expected=$3
    wait_for_job "$file"
    cmp -s "$file" "$expected" ||
        e2e_fail "$what: the spooler got $(wc -c <"$file") bytes, not the golden $(wc -c <"$expected"):
$(diff <(tr -d '\r' <"$file") <(tr -d '\r' <"$expected") | head -20)"
}

e2e_fake_lp "$E2E_WORK/printed"
e2e_start "$league"
e2e_wait_for "F I L E S  M E N U" 30
e2e_wait_for "JAN05.LGD"
e2e_keys Enter

# --- Escape at the printer check sends nothing ---
e2e_choose 2
e2e_wait_for "Press ESC to abort"
e2e_keys Escape
e2e_wait_for "M A I M  M E N U"
[ -e "$E2E_WORK/printed.1" ] && e2e_fail "Escape at the printer check still printed"

# --- the standing sheet ---
e2e_print_sheet 2
expect_job "standing sheet" "$E2E_WORK/printed.1" "$golden/standing_sheet_handicap.txt"

# --- the games-with-handicap sheet ---
e2e_print_sheet 5
expect_job "games-with-handicap sheet" "$E2E_WORK/printed.2" "$golden/handicap_sheet_opened.txt"

# --- a spooler that refuses the job ---
e2e_fake_lp "$E2E_WORK/refused" 1
e2e_print_sheet 2
e2e_wait_for "Printer not online"
e2e_wait_for "Press any key to retry"
e2e_expect_eq "printer message" "$(e2e_text 13 30 18)" "Printer not online"
e2e_expect_eq "retry prompt" "$(e2e_text 14 30 22)" "Press any key to retry"
e2e_type x
# The menu stays under the message: the message gone, it is back whole.
e2e_wait_gone "Printer not online"
e2e_wait_for "M A I M  M E N U"
e2e_expect_eq "menu after the failure" "$(e2e_text 8 30 25)" "2... Print Standing Sheet"

# The spooler is back: the next sheet prints whole, from its first line.
e2e_fake_lp "$E2E_WORK/printed"
e2e_print_sheet 2
expect_job "standing sheet after the failure" "$E2E_WORK/printed.3" \
    "$golden/standing_sheet_handicap.txt"

# --- a spooler that keeps the program waiting until it is let go ---
# Meanwhile the screen shows the printer box, not the printer check that
# asked for the key.
held_lp() {
    {
        echo '#!/bin/sh'
        printf 'cat > %q\n' "$1"
        printf 'until [ -e %q ]; do sleep 0.05; done\n' "$2"
    } >"$E2E_PATH_FIRST/lp"
    chmod +x "$E2E_PATH_FIRST/lp"
}
held_lp "$E2E_WORK/held.1" "$E2E_WORK/go.1"
e2e_print_sheet 2
e2e_wait_for "Printing"
e2e_expect_eq "standing sheet being spooled" "$(e2e_text 12 34 13)" "   Printing  "
e2e_row 10 | grep -q "Press ESC" && e2e_fail "the printer check is still shown"
touch "$E2E_WORK/go.1"
expect_job "held standing sheet" "$E2E_WORK/held.1" "$golden/standing_sheet_handicap.txt"

held_lp "$E2E_WORK/held.2" "$E2E_WORK/go.2"
e2e_print_sheet 5
e2e_wait_for "Check Printer"
e2e_expect_eq "handicap sheet being spooled" "$(e2e_text 12 34 13)" "Check Printer"
e2e_row 10 | grep -q "Press ESC" && e2e_fail "the printer check is still shown"
touch "$E2E_WORK/go.2"
expect_job "held handicap sheet" "$E2E_WORK/held.2" "$golden/handicap_sheet_opened.txt"

echo "PASS: reports"
