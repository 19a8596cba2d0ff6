# SPDX-License-Identifier: MIT
# A spooler that hangs before it takes the job: "Printing" stays on screen
# until Escape, which ends the spooler, prints nothing and goes back to the
# main menu; the next sheet prints whole through a spooler that works.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

league="$E2E_WORK/league"
mkdir -p "$league"
cp "$E2E_SOURCE/tests/golden/standing_sheet_league.LGD" "$league/JAN05.LGD"

# The hanging spooler keeps its process id, and would keep the job only once
# its input ended.
{
    echo '#!/bin/sh'
    printf 'echo $$ > %q\n' "$E2E_WORK/lp.pid"
    echo 'sleep 1000'
    printf 'cat > %q\n' "$E2E_WORK/hung.1"
} >"$E2E_PATH_FIRST/lp"
chmod +x "$E2E_PATH_FIRST/lp"

e2e_start "$league"
e2e_wait_for "F I L E S  M E N U" 30
e2e_wait_for "JAN05.LGD"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_wait_for "Enter Choice (1-8)"
e2e_type 2
e2e_keys Enter
e2e_wait_for "Press ESC to abort, any other key to continue"
e2e_type x
e2e_wait_for "Printing"
deadline=$((SECONDS + E2E_TIMEOUT))
until [ -s "$E2E_WORK/lp.pid" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the spooler was not started"
    sleep 0.05
done
lp=$(cat "$E2E_WORK/lp.pid")
kill -0 "$lp" 2>/dev/null || e2e_fail "the spooler is not waiting"

e2e_keys Escape
e2e_wait_for "M A I M  M E N U"
e2e_wait_for "Enter Choice (1-8)"
e2e_expect_eq "menu after giving up" "$(e2e_text 8 30 25)" "2... Print Standing Sheet"
kill -0 "$lp" 2>/dev/null && e2e_fail "the spooler $lp still runs"
[ -e "$E2E_WORK/hung.1" ] && e2e_fail "the job given up was printed"
e2e_row 13 | grep -q "Printer not online" && e2e_fail "giving up is no printer failure"

e2e_fake_lp "$E2E_WORK/printed"
e2e_type 2
e2e_keys Enter
e2e_wait_for "Press ESC to abort, any other key to continue"
e2e_type x
deadline=$((SECONDS + E2E_TIMEOUT))
until [ -e "$E2E_WORK/printed.1" ] && e2e_snap && grep -qF "Enter Choice" "$E2E_WORK/screen.txt"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the next sheet was not printed"
    sleep 0.05
done
cmp -s "$E2E_WORK/printed.1" "$E2E_SOURCE/tests/golden/standing_sheet_handicap.txt" ||
    e2e_fail "the next sheet is not whole"

e2e_type 7
e2e_keys Enter
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
e2e_tty_sane
echo "PASS: printing hang"
