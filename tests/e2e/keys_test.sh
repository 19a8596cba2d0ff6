# SPDX-License-Identifier: MIT
# Keys of a real terminal reach the program in its own form: every special
# key ends a field, typed characters arrive in code page 437, characters it
# lacks are dropped, and Ctrl+C is a key, not an interrupt.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

mkdir -p "$E2E_WORK/leagues"
cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$E2E_WORK/leagues/"
e2e_start "$E2E_WORK/leagues"
e2e_wait_for "F I L E S  M E N U" 40
e2e_keys Enter
e2e_wait_for "[ Enter Choice (1-8) :"

# The main menu's field takes one character; a special key ends it, the menu
# rings and asks again with the field empty. The keypad's keys are special
# keys as well, also where the terminal's description lacks them.
for key in Up Down Left Right Home End PPage NPage IC DC F1 F5 F10 F11 F12 S-F1 C-F1 M-F1 M-F12 \
    KP0 KP1 KP5 KP8 S-Left S-Up C-Left C-Home M-Right M-PPage Escape; do
    echo "key $key"
    e2e_type "4"
    e2e_wait_for "(1-8) :4: ]"
    e2e_keys "$key"
    e2e_wait_gone "(1-8) :4: ]" 5
done

# Enter as carriage return or line feed: "9" is refused and the field emptied.
for enter in Enter C-j C-m; do
    e2e_type "9"
    e2e_wait_for "(1-8) :9: ]"
    e2e_keys "$enter"
    e2e_wait_gone "(1-8) :9: ]"
done

e2e_type "é"
e2e_wait_for "(1-8) :é: ]"
e2e_keys BSpace
e2e_wait_gone "(1-8) :é: ]"
e2e_type "€"  # not in the code page: nothing arrives, so the field still takes "5"
e2e_type "5"
e2e_wait_for "(1-8) :5: ]"
e2e_keys C-h
e2e_wait_gone "(1-8) :5: ]"

# Ctrl+C is the control key 3, which a field passes over.
e2e_type "4"
e2e_wait_for "(1-8) :4: ]"
e2e_keys C-c
e2e_keys BSpace
e2e_type "6"
e2e_wait_for "(1-8) :6: ]"
e2e_keys BSpace
e2e_wait_gone "(1-8) :6: ]"
e2e_type "7"
e2e_keys Enter
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
e2e_tty_sane
