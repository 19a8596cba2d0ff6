# SPDX-License-Identifier: MIT
# Two copies of the real program on one folder: the second says so in one
# line at start and ends with status 1; at a change of directory it shows the
# message in a box and stays in its own folder's files menu; once the first
# copy has left the folder, the second may work there.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

leagues="$E2E_WORK/leagues"
other="$E2E_WORK/other"
mkdir -p "$leagues" "$other"
cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$leagues/JAN05.LGD"
cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$other/OTHER.LGD"

# The second copy runs in a session of its own on the same tmux server.
second_start() {
    rm -f "$E2E_WORK/second.status" "$E2E_WORK/second.err"
    tmux -L "$E2E_SOCKET" kill-session -t second 2>/dev/null
    tmux -L "$E2E_SOCKET" new-session -d -s second -x 80 -y 25 \
        "cd $(printf %q "$1") && env LANG=C.UTF-8 $(printf %q "$E2E_TENPIN") --no-title 2>$(printf %q "$E2E_WORK/second.err"); echo \$? > $(printf %q "$E2E_WORK/second.status"); exec sleep 3600" ||
        e2e_fail "tmux could not start the second copy"
}
second_screen() {
    tmux -L "$E2E_SOCKET" capture-pane -p -t second
}
second_wait_for() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until second_screen | grep -qF -- "$1"; do
        [ $SECONDS -lt $deadline ] || {
            second_screen >&2
            e2e_fail "the second copy: waited for \"$1\""
        }
        sleep 0.05
    done
}
second_keys() {
    tmux -L "$E2E_SOCKET" send-keys -t second "$@"
}
second_wait_exit() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [ -s "$E2E_WORK/second.status" ]; do
        [ $SECONDS -lt $deadline ] || e2e_fail "the second copy did not end"
        sleep 0.05
    done
    cat "$E2E_WORK/second.status"
}

e2e_start "$leagues"
e2e_wait_for "F I L E S  M E N U" 40
e2e_wait_for "JAN05.LGD"

# --- at start: one line on standard error, status 1, the screen untouched ---
second_start "$leagues"
e2e_expect_eq "second copy's status" "$(second_wait_exit)" "1"
e2e_expect_eq "second copy's message" "$(cat "$E2E_WORK/second.err")" \
    "tenpin: another copy of tenpin is using this folder"
second_screen | grep -q "F I L E S" && e2e_fail "the second copy took the screen"

# --- at a change of directory: the box, then its own files menu ---
second_start "$other"
second_wait_for "OTHER.LGD"
second_keys Down
second_wait_for "CHANGE DRIVE"
second_keys Enter
second_wait_for "Enter Path"
second_keys -l "$leagues"
second_keys Enter
second_wait_for "Another copy of tenpin is using this folder"
second_screen | grep -q "Press any key" || e2e_fail "no key is asked for"
second_keys x
second_wait_for "F I L E S  M E N U"
second_wait_for "OTHER.LGD"
second_screen | grep -q "JAN05.LGD" && e2e_fail "the second copy lists the first copy's folder"

# The first copy still works in its folder and saves there.
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"

# --- the first copy leaves: the folder is free ---
e2e_type 7
e2e_keys Enter
e2e_expect_eq "first copy's status" "$(e2e_wait_exit)" "0"
second_keys Down
second_wait_for "CHANGE DRIVE"
second_keys Enter
second_wait_for "Enter Path"
second_keys -l "$leagues"
second_keys Enter
second_wait_for "JAN05.LGD"
second_keys Escape
e2e_expect_eq "second copy's status at the end" "$(second_wait_exit)" "0"
e2e_expect_eq "nothing on standard error" "$(cat "$E2E_WORK/second.err")" ""

# A copy killed outright leaves no lock behind.
e2e_start "$leagues"
e2e_wait_for "F I L E S  M E N U" 40
e2e_signal KILL
second_start "$leagues"
second_wait_for "JAN05.LGD"
second_keys Escape
e2e_expect_eq "after a killed copy" "$(second_wait_exit)" "0"
echo "PASS: one program per folder"
