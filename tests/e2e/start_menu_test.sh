# SPDX-License-Identifier: MIT
# The real program from its start to its end: the title screen, the main menu
# at its cells and colours, and "7" giving the terminal back as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Once as tmux has it (256 colours), once as an eight-colour terminal, where
# the bright colours are bold.
check_start_to_end() {
    mkdir -p "$E2E_WORK/leagues"
    cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$E2E_WORK/leagues/"
    e2e_start "$E2E_WORK/leagues" "$@"

    # --- title screen ---
    e2e_wait_for "VERSION 1"
    # A frame may reach the terminal in pieces, row by row: the bottom row
    # of the frame comes last.
    e2e_wait_row 24 "╚$(printf '═%.0s' $(seq 77))╝"
    e2e_expect_eq "VERSION 1" "$(e2e_text 7 39 9)" "VERSION 1"
    e2e_expect_eq "VERSION 1 colours" "$(e2e_colour 7 39)" "15 on 4"
    for cell in "1 1 ╔" "1 79 ╗" "24 1 ╚" "24 79 ╝" "6 1 ╠" "6 79 ╣" "19 1 ╠" "19 79 ╣" \
        "1 40 ═" "12 1 ║" "12 79 ║"; do
        set -- $cell
        e2e_expect_eq "frame at $1,$2" "$(e2e_text "$1" "$2" 1)" "$3"
        e2e_expect_eq "frame colours at $1,$2" "$(e2e_colour "$1" "$2")" "10 on 0"
    done
    e2e_expect_eq "nothing right of the frame" "$(e2e_text 12 80 1)" " "

    # The banner: block letters left and right, the pins alone in the middle.
    pins=" 10,40 10,42 10,44 10,46 11,41 11,43 11,45 12,42 12,44 13,43 "
    for row in 9 10 11 12 13 14 15; do
        for column in $(seq 33 56); do
            if [[ $pins == *" $row,$column "* ]]; then
                e2e_expect_eq "pin at $row,$column" "$(e2e_text $row $column 1)" "∞"
                e2e_expect_eq "pin colours at $row,$column" "$(e2e_colour $row $column)" "14 on 0"
            else
                e2e_expect_eq "blank at $row,$column" "$(e2e_text $row $column 1)" " "
            fi
        done
    done
    blocks=0
    for row in 9 10 11 12 13 14 15; do
        line=$(e2e_text $row 2 77)
        [[ $line =~ ^[█\ ]+$ ]] || [[ $row == 1[0-3] ]] ||
            e2e_fail "banner row $row holds more than blocks and blanks: [$line]"
        stripped=${line//[^█]/}
        blocks=$((blocks + ${#stripped}))
        for column in 2 32 57 78; do
            e2e_expect_eq "banner colours at $row,$column" "$(e2e_colour $row $column)" "14 on 0"
        done
    done
    [ $blocks -gt 100 ] || e2e_fail "the banner has only $blocks blocks"
    title=$(e2e_text 2 2 77)
    [[ $title =~ [^\ ] ]] || e2e_fail "no title on row 2"
    first=$(( $(expr "$title" : ' *') + 2 ))
    e2e_expect_eq "title colours" "$(e2e_colour 2 $first)" "15 on 1"

    # --- main menu, through the league file of the files menu ---
    e2e_wait_for "F I L E S  M E N U"
    e2e_keys Enter
    e2e_wait_for "M A I M  M E N U"
    e2e_wait_for "[ Enter Choice (1-8) :"
    e2e_wait_cursor 22 49
    e2e_expect_eq "menu title" "$(e2e_text 4 32 17)" "M A I M  M E N U "
    e2e_expect_eq "menu title colours" "$(e2e_colour 4 32)" "15 on 4"
    row=6
    for choice in "1... Input Scores" "2... Print Standing Sheet" "3... Save Data" \
        "4... Edit Scores" "5... Print Games With Handicap" "6... Change Hi Game" \
        "7... Quit" "8... Change Colors"; do
        e2e_expect_eq "choice on row $row" "$(e2e_text $row 30 ${#choice})" "$choice"
        e2e_expect_eq "choice colours on row $row" "$(e2e_colour $row 30)" "15 on 1"
        row=$((row + 2))
    done
    for cell in "2 15 ╔" "2 64 ╗" "5 15 ╠" "5 64 ╣" "12 15 ║" "12 64 ║" "22 15 ╚" "22 64 ╝"; do
        set -- $cell
        e2e_expect_eq "box at $1,$2" "$(e2e_text "$1" "$2" 1)" "$3"
        e2e_expect_eq "box colours at $1,$2" "$(e2e_colour "$1" "$2")" "15 on 1"
    done
    e2e_expect_eq "inside the box" "$(e2e_colour 12 40)" "15 on 1"
    e2e_expect_eq "outside the box" "$(e2e_colour 12 10)" "15 on 0"
    e2e_expect_eq "prompt" "$(e2e_text 22 27 22)" "[ Enter Choice (1-8) :"
    e2e_expect_eq "prompt end" "$(e2e_text 22 50 4)" ": ]═"
    e2e_expect_eq "prompt colours" "$(e2e_colour 22 27)" "15 on 4"
    e2e_expect_eq "cursor in the field" "$(e2e_cursor)" "22 49"

    # A wrong answer keeps the menu and empties the field.
    e2e_type "9"
    e2e_keys Enter
    e2e_type "x"
    e2e_wait_for ":x: ]"
    e2e_keys BSpace
    e2e_wait_gone ":x: ]"
    e2e_type "7"
    e2e_keys Enter
    status=$(e2e_wait_exit)
    e2e_expect_eq "exit status" "$status" "0"
    e2e_tty_sane
}

check_start_to_end
check_start_to_end TERM=screen
