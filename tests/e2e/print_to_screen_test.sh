# SPDX-License-Identifier: MIT
# Reports on the screen (--print-to screen, and TENPIN_PRINT_TO=screen): the
# real program shows the standing sheet in its viewer, line for line the
# golden printout, moves through it with the keys, and goes back to the
# main menu with Escape or Q; no spooler is asked and no file is left.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

golden="$E2E_SOURCE/tests/golden"
league="$E2E_WORK/league"
mkdir -p "$league"
cp "$golden/standing_sheet_league.LGD" "$league/JAN05.LGD"
# A spooler that must never be reached.
e2e_fake_lp "$E2E_WORK/printed"

mapfile -t sheet < <(tr -d '\r\f' <"$golden/standing_sheet_handicap.txt" | sed 's/ *$//')
# Blank lines at the end show nothing.
while [ ${#sheet[@]} -gt 0 ] && [ -z "${sheet[-1]}" ]; do unset 'sheet[-1]'; done
lines=${#sheet[@]}
[ "$lines" -gt 23 ] || e2e_fail "the golden sheet is too short to scroll ($lines lines)"

# Rows 2 to 24 show the sheet's lines from `first` on.
expect_lines_from() {
    local what=$1 first=$2 row wanted=() deadline=$((SECONDS + E2E_TIMEOUT))
    for ((row = 2; row <= 24; row++)); do
        local index=$((first - 1 + row - 2))
        [ $index -lt "$lines" ] && wanted+=("${sheet[$index]}") || wanted+=("")
    done
    # The rows are drawn after the line numbers above them: waited for whole.
    until [ "$(sed -n '2,24p' "$E2E_WORK/screen.txt" | sed 's/ *$//')" == \
        "$(printf '%s\n' "${wanted[@]}")" ] || [ $SECONDS -ge $deadline ]; do
        sleep 0.05
        e2e_snap
    done
    for ((row = 2; row <= 24; row++)); do
        local index=$((first - 1 + row - 2)) expected=""
        [ $index -lt "$lines" ] && expected=${sheet[$index]}
        e2e_expect_eq "$what: row $row" "$(e2e_row $row)" "$expected"
    done
}

e2e_start "$league" -- --no-title --print-to screen
e2e_wait_for "F I L E S  M E N U" 30
e2e_wait_for "JAN05.LGD"
e2e_keys Enter
e2e_print_sheet 2
e2e_wait_for "Lines 1-23 of $lines"
e2e_wait_for "ESC or Q: back to the main menu"
e2e_expect_eq "heading" "$(e2e_text 1 1 15)" " Standing Sheet"
e2e_expect_eq "heading colour" "$(e2e_colour 1 1)" "15 on 4"
e2e_expect_eq "foot" "$(e2e_row 25)" \
    " Up Down PgUp PgDn Home End: move      ESC or Q: back to the main menu"
expect_lines_from "first screen" 1

e2e_keys Down
e2e_wait_for "Lines 2-24 of $lines"
expect_lines_from "a line down" 2
e2e_keys End
last_top=$((lines - 22))
e2e_wait_for "Lines $last_top-$lines of $lines"
expect_lines_from "the end" "$last_top"
e2e_keys PageUp
e2e_wait_for "Lines $((last_top > 23 ? last_top - 23 : 1))-"
e2e_keys Home
e2e_wait_for "Lines 1-23 of $lines"
e2e_keys PageDown
down=$((last_top < 24 ? last_top : 24))
e2e_wait_for "Lines $down-"
expect_lines_from "a screen down" "$down"

e2e_keys Escape
e2e_wait_for "M A I M  M E N U"
e2e_wait_for "Enter Choice (1-8)"

# The games-with-handicap sheet too, left with Q.
e2e_print_sheet 5
e2e_wait_for "Games With Handicap"
e2e_wait_for "Lines 1-"
e2e_type q
e2e_wait_for "M A I M  M E N U"
[ -e "$E2E_WORK/printed.1" ] && e2e_fail "the spooler was asked to print"

# The variable does the same.
e2e_start "$league" TENPIN_PRINT_TO=screen -- --no-title
e2e_wait_for "F I L E S  M E N U" 30
e2e_wait_for "JAN05.LGD"
e2e_keys Enter
e2e_print_sheet 2
e2e_wait_for "Lines 1-23 of $lines"
expect_lines_from "TENPIN_PRINT_TO=screen" 1
e2e_type Q
e2e_wait_for "M A I M  M E N U"
[ -e "$E2E_WORK/printed.1" ] && e2e_fail "the spooler was asked to print"
[ "$(ls "$league")" == "JAN05.LGD" ] || e2e_fail "files were left: $(ls "$league")"
exit 0
