# SPDX-License-Identifier: MIT
# A mixed league with a keep period, loaded for the first time: the sex and
# calculate-or-keep questions come bowler by bowler, substitutes last; their
# answers are saved; then a week is opened and its lanes paired.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

leagues="$E2E_WORK/leagues"
mkdir -p "$leagues"

# League file: base 200 at 80 %, two teams of two, one substitute, colours 15
# on 1, keep period of 9 games, mixed, handicap league.
#   ANN:   sex and average not yet known          -> both asked
#   BOB:   male, calculated                       -> nothing asked
#   CAROL: sex unknown, 9 games: keep period over -> sex asked, 1530 / 9 = 170
#   DAN:   male, kept 160                         -> nothing asked
#   SAM:   substitute, undecided                  -> average asked
{
    echo ",E2E MIXED LEAGUE,PAT PRESIDENT,SANDY SECRETARY,VALLEY ASSOCIATION,JAN 05"
    echo " .8  200  1  2  1  15  1  2  2  9  1 "
    for entry in $(seq 36); do
        echo ""
        echo " 0 "
    done
    printf '%s\n' "SAM SUB" " 0 " " 0 " " 0 " " 0 " " 0 "
    printf '%s\n' "PIN PALS" " 0 " " 0 " " 0 "
    printf '%s\n' "ANN" " 0 " " 0 " " 0 " " 0 " " 0 "
    printf '%s\n' "BOB" " 150 " " 3 " " 450 " " 1 " " 1 "
    printf '%s\n' "GUTTER KINGS" " 0 " " 0 " " 0 "
    printf '%s\n' "CAROL" " 0 " " 9 " " 1530 " " 2 " " 0 "
    printf '%s\n' "DAN" " 160 " " 3 " " 600 " " 2 " " 1 "
} | sed 's/$/\r/' >"$leagues/JAN05.LGD"

# The column of a centred text: 40 - length / 2, a half to the even column.
centred() {
    local length=$1 column=$((40 - ($1 + 1) / 2))
    [ $((length % 2)) == 1 ] && [ $((column % 2)) == 1 ] && column=$((column + 1))
    echo $column
}

# Waits for a question of the averages pass about NAME, centred on row 13.
expect_question() {
    local prompt=$1 name=$2
    e2e_wait_for "$prompt"
    e2e_wait_for "$name"
    local column=$(centred ${#name}) promptColumn=$(centred ${#prompt})
    e2e_expect_eq "name asked about" "$(e2e_text 13 "$column" ${#name})" "$name"
    e2e_expect_eq "name colours" "$(e2e_colour 13 "$column")" "15 on 1"
    e2e_expect_eq "prompt" "$(e2e_text 24 "$promptColumn" ${#prompt})" "$prompt"
    e2e_expect_eq "prompt colours" "$(e2e_colour 24 "$promptColumn")" "15 on 4"
}

# Types a refused answer, waits for it to show, and checks that Enter brings
# back ROW as it was before.
refused() {
    local text=$1 shown=$2 row=$3 before=$4
    e2e_type "$text"
    e2e_wait_for "$shown"
    e2e_keys Enter
    e2e_wait_row "$row" "$before"
}

answer() {
    e2e_type "$1"
    e2e_keys Enter
}

e2e_start "$leagues"
e2e_wait_for "JAN05.LGD"
e2e_keys Enter

# --- the averages pass ---
expect_question "Male or Female(M-F)" "ANN"
answer "f"
expect_question "Calculate/Keep average(C/K)" "ANN"
answer "K"
e2e_wait_for "AVERAGE"
refused "0" "AVERAGE0" 24 "                        ║          AVERAGE█░░        ║"
answer "150"
expect_question "Male or Female(M-F)" "CAROL"
refused "x" "(M-F)x" 24 "                        ║    Male or Female(M-F)█    ║"
answer "F"
expect_question "Calculate/Keep average(C/K)" "SAM SUB"
answer "c"
e2e_wait_for "M A I M  M E N U"

# --- the answers reach the saved file ---
answer "3"
e2e_wait_for "Enter a three character Month"
answer "JAN"
e2e_wait_for "Date Bowled"
answer "06"
e2e_wait_for "M A I M  M E N U"
saved="$leagues/JAN06.LGD"
[ -f "$saved" ] || e2e_fail "no JAN06.LGD after Save Data"
lines=$(tr -d '\r' <"$saved")
line() { sed -n "${1}p" <<<"$lines"; }
# Block 4 starts after the 2 heading lines and 72 high-game lines.
e2e_expect_eq "SAM: name, average, games, pins, spare, mode" \
    "$(sed -n '75,80p' <<<"$lines" | paste -sd '|')" "SAM SUB| 0 | 0 | 0 | 0 | 1 "
e2e_expect_eq "ANN: kept 150, female" \
    "$(sed -n '85,90p' <<<"$lines" | paste -sd '|')" "ANN| 150 | 0 | 0 | 2 | 2 "
e2e_expect_eq "BOB unchanged" \
    "$(sed -n '91,96p' <<<"$lines" | paste -sd '|')" "BOB| 150 | 3 | 450 | 1 | 1 "
e2e_expect_eq "CAROL: calculated 170, female" \
    "$(sed -n '101,106p' <<<"$lines" | paste -sd '|')" "CAROL| 170 | 9 | 1530 | 1 | 2 "
e2e_expect_eq "DAN keeps 160" \
    "$(sed -n '107,112p' <<<"$lines" | paste -sd '|')" "DAN| 160 | 3 | 600 | 2 | 1 "

# --- Input Scores: date, pairing, opponents ---
answer "1"
e2e_wait_for "Date Bowled "
e2e_expect_eq "date label" "$(e2e_text 10 27 12)" "Date Bowled "
e2e_expect_eq "date label colours" "$(e2e_colour 10 27)" "15 on 4"
e2e_expect_eq "date field" "$(e2e_cursor)" "10 39"
answer "JAN 12"
e2e_wait_for "Is this correct (Y/n)?"
e2e_keys Enter

e2e_wait_for "[ Pair Teams ]"
e2e_wait_for "What team bowl on lane  1"
e2e_expect_eq "team 1" "$(e2e_text 3 15 11)" " 1 PIN PALS"
e2e_expect_eq "team 2" "$(e2e_text 3 45 15)" " 2 GUTTER KINGS"
e2e_expect_eq "lane question" "$(e2e_text 23 27 26)" "What team bowl on lane  1 "
e2e_expect_eq "lane question colours" "$(e2e_colour 23 27)" "15 on 4"
e2e_expect_eq "lane field" "$(e2e_cursor)" "23 53"
answer "2"
e2e_wait_for "What team bowl on lane  2"
lane2="                       ║  What team bowl on lane  2 █░ ║"
refused "2" "lane  2 2░" 23 "$lane2"  # already on lane 1
refused "3" "lane  2 3░" 23 "$lane2"  # no such team
answer "1"

e2e_wait_for "[ Opponents ]"
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "lane 1" "$(e2e_text 3 15 15)" " 2 GUTTER KINGS"
e2e_expect_eq "lane 2" "$(e2e_text 3 45 11)" " 1 PIN PALS"
e2e_type "n"  # pair again from lane 1
e2e_wait_for "[ Pair Teams ]"
e2e_wait_for "What team bowl on lane  1"
answer "1"
e2e_wait_for "What team bowl on lane  2"
answer "2"
e2e_wait_for "[ Opponents ]"
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "lane 1 again" "$(e2e_text 3 15 11)" " 1 PIN PALS"
e2e_expect_eq "lane 2 again" "$(e2e_text 3 45 15)" " 2 GUTTER KINGS"
e2e_type "Y"
# The week's score sheets take over from here (the main menu while there are none).
e2e_wait_gone "[ Opponents ]"
deadline=$((SECONDS + E2E_TIMEOUT))
until e2e_snap && grep -qE "How many subs\?|M A I M  M E N U" "$E2E_WORK/screen.txt"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "neither a score sheet nor the main menu after the pairing"
    sleep 0.05
done
