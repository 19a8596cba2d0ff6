# SPDX-License-Identifier: MIT
# A secretary loads a week, corrects a bowler's pin total and a high game,
# saves, and finds exactly those corrections (and the average worked out
# again from the new total) in the saved file.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

leagues="$E2E_WORK/leagues"
mkdir -p "$leagues"

# The week as the program writes it: CR LF line ends, numbers with a blank
# before and after. Two teams of two bowlers, one sub, no keep period, not mixed;
# every average agrees with its pins and games, so loading changes nothing.
league_lines() {
    local carl_pins=$1 carl_average=$2 high13_name=$3 high13_score=$4
    echo ",FRIDAY FOURS,AL PRESTON,SUE SECORD,VALLEY ASSOCIATION,JAN 05"
    echo " .8  200  1  2  1  15  1  1  1  0  1 "
    local entry
    for entry in $(seq 1 36); do
        case $entry in
            1) printf '%s\n' "PIN PALS" " 712 " ;;
            13) printf '%s\n' "$high13_name" " $high13_score " ;;
            14) printf '%s\n' "ANN BAKER" " 220 " ;;
            *) printf '%s\n' "" " 0 " ;;
        esac
    done
    printf '%s\n' "JOE SMITH" " 150 " " 6 " " 900 " " 0 " " 1 "
    printf '%s\n' "PIN PALS" " 2845 " " 9 " " 5.5 "
    printf '%s\n' "BOB CARR" " 155 " " 9 " " 1395 " " 1 " " 0 "
    printf '%s\n' "ANN BAKER" " 160 " " 9 " " 1440 " " 1 " " 0 "
    printf '%s\n' "GUTTER KINGS" " 2790 " " 9 " " 3.5 "
    printf '%s\n' "CARL DUNN" " $carl_average " " 9 " " $carl_pins " " 1 " " 0 "
    printf '%s\n' "DOT EVANS" " 171 " " 9 " " 1539 " " 1 " " 0 "
}
crlf() { sed 's/$/\r/'; }

league_lines 1332 148 "DOT EVANS" 234 | crlf >"$leagues/JAN05.LGD"
league_lines 1400 155 "CARL DUNN" 245 | crlf >"$E2E_WORK/expected.LGD"

e2e_start "$leagues"

# --- load the week ---
e2e_wait_for "F I L E S  M E N U" 40
e2e_wait_for "JAN05.LGD"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"

# --- Edit Scores: team 2, bowler 1, grand total 1332 -> 1400 ---
e2e_type "4"
e2e_keys Enter
e2e_wait_for "Modify scores"
e2e_type "2"
e2e_keys Enter
e2e_wait_for "Bowlers Team Number"
e2e_type "2"
e2e_keys Enter
e2e_wait_for "Bowlers No."
e2e_expect_eq "roster row 1" "$(e2e_text 11 30 15)" " 1 .. CARL DUNN"
e2e_expect_eq "roster row 2" "$(e2e_text 12 30 15)" " 2 .. DOT EVANS"
e2e_type "1"
e2e_keys Enter
e2e_wait_for "2..Change score"
e2e_type "2"
e2e_keys Enter
e2e_wait_for "Score To Correct"
e2e_expect_eq "score menu line 8" "$(e2e_text 16 33 14)" "8..Grand total"
e2e_type "8"
e2e_keys Enter
e2e_wait_for "Old score"
e2e_expect_eq "old grand total" "$(e2e_text 12 32 16)" "Old score  1332 "
e2e_type "1400"
e2e_keys Enter
e2e_wait_for "Modify scores"
# Leaving with 5 works the averages out again from the corrected total.
e2e_type "5"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"

# --- Change Hi Game: entry 13 becomes CARL DUNN 245 ---
e2e_type "6"
e2e_keys Enter
e2e_wait_for "Change Hi Games Options"
dots=$(printf '%*s' 16 '' | tr ' ' '.')  # a nine-letter name is filled to 25
# The list's rows may come after its title.
e2e_wait_for " 13  DOT EVANS$dots 234"
e2e_expect_eq "entry 13 before" "$(e2e_text 16 3 34)" " 13  DOT EVANS$dots 234"
e2e_type "13"
e2e_keys Enter
e2e_wait_for "<ENTER> To Keep Old Name"
e2e_type "CARL DUNN"
e2e_keys Enter
e2e_wait_for "<ENTER> To Keep Old Score"
e2e_expect_eq "old score" "$(e2e_text 13 38 4)" " 234"
e2e_type "245"
e2e_keys Enter
e2e_wait_for "Change Hi Games Options"
e2e_wait_for " 13  CARL DUNN$dots 245"
e2e_expect_eq "entry 13 after" "$(e2e_text 16 3 34)" " 13  CARL DUNN$dots 245"
e2e_keys Escape
e2e_wait_for "M A I M  M E N U"

# --- Save Data as JAN12 ---
e2e_type "3"
e2e_keys Enter
e2e_wait_for "Enter a three character Month"
e2e_type "JAN"
e2e_keys Enter
e2e_wait_for "Date Bowled"
e2e_type "12"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
[ -f "$leagues/JAN12.LGD" ] || e2e_fail "no JAN12.LGD was saved"
if ! cmp -s "$leagues/JAN12.LGD" "$E2E_WORK/expected.LGD"; then
    diff <(tr -d '\r' <"$E2E_WORK/expected.LGD") <(tr -d '\r' <"$leagues/JAN12.LGD") >&2
    e2e_fail "JAN12.LGD holds more or less than the two corrections"
fi
cmp -s "$leagues/JAN05.LGD" <(league_lines 1332 148 "DOT EVANS" 234 | crlf) ||
    e2e_fail "the loaded week JAN05.LGD was changed"

# Saved, so Quit ends at once.
e2e_type "7"
e2e_keys Enter
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
