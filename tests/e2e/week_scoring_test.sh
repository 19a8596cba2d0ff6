# SPDX-License-Identifier: MIT
# A whole week of a four-team handicap league through the real program: the
# sheets of four lanes with a new substitute, a blind score and a correction
# through "2...SCORES ONLY", then Save Data. The saved file is compared with
# the one worked out by hand below.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

LEAGUES="$E2E_WORK/leagues"
mkdir -p "$LEAGUES"

empty_high_games() {
    local k
    for k in $(seq 1 36); do e2e_league_lines "" " 0 "; done
}

# Last week's league.
e2e_tuesday_league "$LEAGUES/DEC15.LGD"

# The total line on screen row ROW, columns 24 to 68.
total_line() {
    e2e_text "$1" 24 45
}

# A total line: the handicap at column 24, the games at 34, 44 and 54, the series at 65.
line_of() {
    printf '%4s%6s%4s%6s%4s%6s%4s%7s%4s' "$1" "" "$2" "" "$3" "" "$4" "" "$5"
}

e2e_start "$LEAGUES"
e2e_wait_for "F I L E S  M E N U" 30
e2e_keys Enter # the highlight starts on DEC15.LGD
e2e_wait_for "M A I M  M E N U"

# --- Input Scores: date and pairing ---
e2e_answer 1
e2e_wait_for "Date Bowled"
e2e_answer "DEC 22"
e2e_wait_for "Is this correct (Y/n)?"
e2e_answer ""
for lane in 1 2 3 4; do
    e2e_wait_for "What team bowl on lane  $lane "
    e2e_answer "$lane"
done
e2e_wait_for "[ Opponents ]"
e2e_type "Y"

# --- lane 1: ALLEYCATS, no substitutes ---
# Handicaps of this week: ANN 40 (average 150), AL 16 (180).
e2e_wait_for "How many subs? <ENTER> for no subs"
e2e_expect_eq "lane 1 team" "$(e2e_text 4 36 9)" "ALLEYCATS"
e2e_answer ""
e2e_wait_for "[ ALLEYCATS ]"
e2e_answer 150 160 170 180 190 200
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "ALLEYCATS scratch line" "$(total_line 10)" "$(line_of 56 330 350 370 1050)"
e2e_expect_eq "ALLEYCATS handicap line" "$(total_line 11)" "$(line_of 56 56 56 56 168)"
e2e_expect_eq "ALLEYCATS line with handicap" "$(total_line 12)" "$(line_of 56 386 406 426 1218)"
e2e_type "Y"

# --- lane 2: STRIKERS, a new substitute and a blind score ---
# SAL 32 (160), SID 48 (140); the new sub KIM gets a typed handicap of 30.
e2e_wait_for "How many subs? <ENTER> for no subs"
e2e_expect_eq "lane 2 team" "$(e2e_text 4 36 8)" "STRIKERS"
e2e_answer 1
e2e_wait_for "Input sub # 1 's number"
e2e_expect_eq "sub list title" "$(e2e_text 2 32 15)" "S U B   L I S T"
e2e_expect_eq "sub list entry 0" "$(e2e_text 4 15 20)" " 0...Sub not listed "
e2e_expect_eq "sub list entry 1" "$(e2e_text 4 45 8)" " 1...JOE"
e2e_answer 0
e2e_wait_for "Input new subs name"
e2e_expect_eq "new sub prompt on row 12" "$(e2e_text 12 20 20)" "Input new subs name "
e2e_answer kim
e2e_wait_for "[ STRIKERS ]"
e2e_expect_eq "the sub's row" "$(e2e_text 9 4 3)" "KIM"
e2e_answer 160 170 180 -160 140 150 30 155 165 175
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "blind score shown" "$(e2e_text 8 34 4)" "-160"
e2e_expect_eq "SID's week with the blind score" "$(e2e_text 8 65 4)" " 450"
e2e_expect_eq "STRIKERS scratch line" "$(total_line 11)" "$(line_of 110 475 475 505 1455)"
e2e_expect_eq "STRIKERS handicap line" "$(total_line 12)" "$(line_of 110 110 110 110 330)"
e2e_expect_eq "STRIKERS line with handicap" "$(total_line 13)" "$(line_of 110 585 585 615 1785)"
e2e_type "Y"

# --- lane 3: PINHEADS ---
# PAT 24 (170), PEG 56 (130).
e2e_wait_for "How many subs? <ENTER> for no subs"
e2e_answer ""
e2e_wait_for "[ PINHEADS ]"
e2e_answer 170 180 190 132 120 110
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "PINHEADS line with handicap" "$(total_line 12)" "$(line_of 80 382 380 380 1142)"
e2e_type "Y"

# --- lane 4: SPARES, ROY's third game corrected from 210 to 201 ---
# RON 64 (120), ROY 8 (190).
e2e_wait_for "How many subs? <ENTER> for no subs"
e2e_answer ""
e2e_wait_for "[ SPARES ]"
e2e_answer 120 130 140 190 200 210
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "SPARES series before the correction" "$(e2e_text 10 65 4)" " 990"
e2e_type "N"
e2e_wait_for "2...SCORES ONLY (1/2)"
e2e_expect_eq "correction menu" "$(e2e_text 23 28 24)" "  1...SUBS AND SCORES   "
e2e_answer 2
e2e_wait_for "[ Press ESC to total ]"
e2e_answer "" "" "" "" "" 201
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "ROY's corrected week" "$(e2e_text 8 54 4)$(e2e_text 8 65 4)" " 201 591"
e2e_expect_eq "SPARES scratch line" "$(total_line 10)" "$(line_of 72 310 330 341 981)"
e2e_expect_eq "SPARES line with handicap" "$(total_line 12)" "$(line_of 72 382 402 413 1197)"
e2e_type "Y"

# --- the week's end, then Save Data as DEC22.LGD ---
e2e_wait_for "M A I M  M E N U"
e2e_answer 3
e2e_wait_for "Enter a three character Month"
e2e_answer DEC
e2e_wait_for "Date Bowled"
e2e_answer 22
e2e_wait_for "M A I M  M E N U"
e2e_answer 7
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"

[ -f "$LEAGUES/DEC22.LGD" ] || e2e_fail "no DEC22.LGD was saved"

# Worked out by hand. Posting: a blind game is no game for SID (2 games, 290
# pins) but 160 pins and his handicap for the team; KIM joins the list as the
# second sub. Games won: STRIKERS 585/585/615 beat ALLEYCATS 386/406/426;
# PINHEADS 382/380/380 tie SPARES 382 in game 1 and lose 402 and 413.
# Grand totals: last week's + scratch series + handicap pins.
{
    e2e_league_lines ",TUESDAY LEAGUE,PAT PRESIDENT,SAM SECRETARY,CITY ASSOC,DEC 22"
    e2e_league_lines " .8  200  3  2  2  15  1  1  1  0  1 "
    # Team high game, handicap game, scratch series, handicap series: STRIKERS
    # leads each; PINHEADS' 382 was joined by SPARES' 382, then pushed out.
    e2e_league_lines "STRIKERS" " 505 " "ALLEYCATS" " 370 " "SPARES" " 341 "
    e2e_league_lines "STRIKERS" " 615 " "ALLEYCATS" " 426 " "SPARES" " 413 "
    e2e_league_lines "STRIKERS" " 1455 " "ALLEYCATS" " 1050 " "SPARES" " 981 "
    e2e_league_lines "STRIKERS" " 1785 " "ALLEYCATS" " 1218 " "SPARES" " 1197 "
    # Bowlers, twice over in a league that is not mixed. High game: AL's 200
    # held first until ROY tied it and then beat it with 201.
    for group in 1 2; do
        e2e_league_lines "ROY" " 201 " "AL+ROY" " 200 " "PAT+ROY" " 190 "
        e2e_league_lines "AL" " 216 " "PAT" " 214 " "SAL" " 212 "
        e2e_league_lines "ROY" " 591 " "AL" " 570 " "PAT" " 540 "
        e2e_league_lines "AL" " 618 " "ROY" " 615 " "PAT" " 612 "
    done
    e2e_league_lines "JOE" " 155 " " 3 " " 465 " " 0 " " 1 "
    e2e_league_lines "KIM" " 165 " " 3 " " 495 " " 0 " " 1 "
    e2e_league_lines "ALLEYCATS" " 2218 " " 6 " " 1.5 "
    e2e_league_lines "ANN" " 155 " " 6 " " 930 " " 1 " " 0 "
    e2e_league_lines "AL" " 185 " " 6 " " 1110 " " 1 " " 0 "
    e2e_league_lines "STRIKERS" " 2885 " " 6 " " 4.5 "
    e2e_league_lines "SAL" " 165 " " 6 " " 990 " " 1 " " 0 "
    e2e_league_lines "SID" " 142 " " 5 " " 710 " " 1 " " 0 "
    e2e_league_lines "PINHEADS" " 2342 " " 6 " " 2 "
    e2e_league_lines "PAT" " 175 " " 6 " " 1050 " " 1 " " 0 "
    e2e_league_lines "PEG" " 125 " " 6 " " 752 " " 1 " " 0 "
    e2e_league_lines "SPARES" " 2497 " " 6 " " 4 "
    e2e_league_lines "RON" " 125 " " 6 " " 750 " " 1 " " 0 "
    e2e_league_lines "ROY" " 193 " " 6 " " 1161 " " 1 " " 0 "
} >"$E2E_WORK/expected.LGD"

if ! cmp -s "$E2E_WORK/expected.LGD" "$LEAGUES/DEC22.LGD"; then
    diff <(tr -d '\r' <"$E2E_WORK/expected.LGD") <(tr -d '\r' <"$LEAGUES/DEC22.LGD") >&2
    e2e_fail "DEC22.LGD is not the week worked out by hand"
fi
echo "week scoring: ok"
