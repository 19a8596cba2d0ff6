# SPDX-License-Identifier: MIT
# Stopped under a job-control shell and brought back with fg, the program
# draws its whole screen again at once, before any key, and goes on.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

mkdir -p "$E2E_WORK/leagues"
cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$E2E_WORK/leagues/"
speed=()
[ -n "$E2E_FAKETIME" ] && speed=("LD_PRELOAD=$E2E_FAKETIME" "FAKETIME=+0 x$E2E_SPEED" "NO_FAKE_STAT=1")
# A shell with job control: the program is its foreground job; once it is
# stopped, the shell says so and waits for a line before `fg`.
{
    echo '#!/bin/bash'
    echo 'set -m'
    printf 'cd %q || exit 1\n' "$E2E_WORK/leagues"
    printf 'sh -c '\''echo $$ > "$0"; exec "$@"'\'' %q env -u LC_ALL LANG=C.UTF-8' "$E2E_WORK/pid"
    for setting in "${speed[@]}"; do printf ' %q' "$setting"; done
    printf ' %q\n' "$E2E_TENPIN"
    echo 'echo "the shell has the terminal"'
    echo 'read -r line'
    echo 'fg'
    printf 'echo "$?" > %q\n' "$E2E_WORK/status"
    echo 'exec sleep 3600'
} >"$E2E_WORK/run.sh"
E2E_SOCKET="tenpin-e2e-$$-$(basename "$0" .sh)"
E2E_SOCKETS+=("$E2E_SOCKET")
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "bash $(printf %q "$E2E_WORK/run.sh")" || e2e_fail "tmux could not start a session"

e2e_wait_for "F I L E S  M E N U" 40
e2e_keys Enter
e2e_wait_for "[ Enter Choice (1-8) :"
# The whole menu: the cursor goes to its field last.
e2e_wait_cursor 22 49
before=$(cat "$E2E_WORK/screen.ansi")

e2e_signal TSTP
e2e_wait_for "the shell has the terminal"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_wait_for "[ Enter Choice (1-8) :"
e2e_wait_cursor 22 49
e2e_expect_eq "screen after fg" "$(cat "$E2E_WORK/screen.ansi")" "$before"
e2e_expect_eq "cursor after fg" "$(e2e_cursor)" "22 49"

# It goes on taking keys.
e2e_type "7"
e2e_keys Enter
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
