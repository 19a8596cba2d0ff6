# SPDX-License-Identifier: MIT
# A window below 80 x 25 shows a request to enlarge it;
# grown again, it shows the screen as it was and goes on.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

mkdir -p "$E2E_WORK/leagues"
cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$E2E_WORK/leagues/"
e2e_start "$E2E_WORK/leagues"
e2e_wait_for "F I L E S  M E N U" 40
# Shrunk by a row at the files menu, nothing of its box is left beside the
# request: the request is drawn on a screen cleared whole.
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 24
e2e_wait_for "at least 80 x 25 (it is 80 x 24 now)"
e2e_expect_eq "the rest of the request's row" "$(e2e_text 1 63 18)" "                  "
for row in $(seq 2 24); do
    e2e_expect_eq "row $row beside the request" "$(e2e_row "$row")" ""
done
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
e2e_wait_for "F I L E S  M E N U"
e2e_keys Enter
e2e_wait_for "[ Enter Choice (1-8) :"
e2e_type "4"
e2e_wait_for "(1-8) :4:"
e2e_snap
before=$(cat "$E2E_WORK/screen.ansi")

for size in "70 25" "80 24" "60 10"; do
    set -- $size
    tmux -L "$E2E_SOCKET" resize-window -t e2e -x "$1" -y "$2"
    e2e_wait_for "at least 80 x 25 (it is $1 x $2 now)"
done
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
e2e_wait_for "M A I M  M E N U"
e2e_wait_for "(1-8) :4:"
e2e_expect_eq "screen after the resize" "$(cat "$E2E_WORK/screen.ansi")" "$before"
e2e_expect_eq "cursor after the resize" "$(e2e_cursor)" "22 50"

# Larger than 80 x 25: the screen stands at the top left and takes keys.
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 100 -y 30
until [ "$(wc -l <"$E2E_WORK/screen.txt")" == 30 ]; do e2e_wait_for "M A I M  M E N U"; done
e2e_keys BSpace
e2e_wait_gone "(1-8) :4:"
e2e_expect_eq "menu title in a larger window" "$(e2e_text 4 32 17)" "M A I M  M E N U "
e2e_type "4"
e2e_wait_for "(1-8) :4:"
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25

e2e_keys BSpace
e2e_wait_gone "(1-8) :4:"
e2e_type "7"
e2e_keys Enter
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
e2e_tty_sane
