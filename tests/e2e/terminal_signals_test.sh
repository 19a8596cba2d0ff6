# SPDX-License-Identifier: MIT
# Signals that end the program, a crash signal among them, give the terminal
# back as it was; without a terminal, or with one it does not know, the
# program says so in one line and ends.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

mkdir -p "$E2E_WORK/leagues"
cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$E2E_WORK/leagues/"
for signal in TERM HUP INT QUIT SEGV; do
    e2e_start "$E2E_WORK/leagues"
    e2e_wait_for "F I L E S  M E N U" 40
    e2e_keys Enter
    e2e_wait_for "[ Enter Choice (1-8) :"
    e2e_signal $signal
    status=$(e2e_wait_exit)
    e2e_expect_eq "status after SIG$signal" "$status" "$((128 + $(kill -l $signal)))"
    e2e_tty_sane
done

# No terminal: one line on standard error, status 1, the terminal untouched.
"$E2E_TENPIN" </dev/null >"$E2E_WORK/out" 2>"$E2E_WORK/err"
status=$?
e2e_expect_eq "status without a terminal" "$status" "1"
e2e_expect_eq "lines on standard error" "$(wc -l <"$E2E_WORK/err")" "1"
grep -q "terminal" "$E2E_WORK/err" || e2e_fail "unclear message: $(cat "$E2E_WORK/err")"
e2e_expect_eq "standard output" "$(wc -c <"$E2E_WORK/out")" "0"

e2e_start "$E2E_WORK/leagues" TERM=no-such-terminal
e2e_expect_eq "status with an unknown terminal" "$(e2e_wait_exit)" "1"
e2e_wait_for "tenpin ended with status 1"
e2e_expect_eq "message" "$(e2e_row 1)" 'tenpin: unknown terminal type "no-such-terminal"'
