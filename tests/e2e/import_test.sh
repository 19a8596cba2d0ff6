# SPDX-License-Identifier: MIT
# A week typed into the real program and the same week imported from the
# centre's score file give the same league file and the same kept sheets,
# byte for byte: the demo
# league with a sub from the list, a new sub and an absent bowler under
# --absent average-10, and a scratch league with handicap cells, a new sub
# on an empty list and a game missing from the file.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# A week as the secretary types it, one line a row of a sheet:
#   lane|TEAM NUMBER|TEAM NAME                 the next lane's team
#   row|NAME|G1|G2|G3|HANDICAP|IN FILE         a regular's row (an empty game: not
#                                              in the file, Enter on the sheet)
#   sub|NAME|G1|G2|G3|HANDICAP|IN FILE|NUMBER  a sub from the list (NUMBER) or new (0)
# HANDICAP is empty where the sheet skips the handicap cell, "-" where it is
# offered and left with Enter, or the handicap typed. IN FILE is "y" for the
# rows the lane system wrote (absent bowlers are not in its file).

# Types the week from the main menu through Save Data (MONTH DAY) and Quit.
# SUBS_LISTED says whether the sub list is shown (it is not while empty).
type_week() {
    local week=$1 date=$2 month=$3 day=$4 subs_listed=$5
    local kind name g1 g2 g3 handicap infile number
    e2e_wait_for "M A I M  M E N U"
    e2e_answer 1
    e2e_wait_for "Date Bowled"
    e2e_answer "$date"
    e2e_wait_for "Is this correct (Y/n)?"
    e2e_answer ""
    local lane=0
    while IFS='|' read -r kind number name _; do
        [ "$kind" == lane ] || continue
        lane=$((lane + 1))
        e2e_wait_for "What team bowl on lane  $lane "
        e2e_answer "$number"
    done <"$week"
    e2e_wait_for "[ Opponents ]"
    e2e_type "Y"
    # Each sheet: the subs first, then the rows, then "Is this correct".
    local sheets
    sheets=$(awk -F'|' '$1 == "lane" { n++ } { print n "|" $0 }' "$week")
    for lane in $(seq 1 "$(grep -c '^lane|' "$week")"); do
        local rows
        rows=$(awk -F'|' -v n="$lane" '$1 == n' <<<"$sheets" | cut -d'|' -f2-)
        e2e_wait_for "How many subs? <ENTER> for no subs"
        e2e_expect_eq "lane $lane's team" "$(e2e_text 4 26 28 | sed 's/^ *//; s/ *$//')" \
            "$(awk -F'|' '$1 == "lane" { print $3 }' <<<"$rows")"
        local count
        count=$(grep -c '^sub|' <<<"$rows")
        e2e_answer "$([ "$count" -gt 0 ] && echo "$count")"
        while IFS='|' read -r kind name g1 g2 g3 handicap infile number; do
            [ "$kind" == sub ] || continue
            if [ "$subs_listed" == y ]; then
                e2e_wait_for "S U B   L I S T"
                e2e_answer "$number"
            fi
            if [ "$number" == 0 ]; then
                e2e_wait_for "Input new subs name"
                e2e_answer "$name"
            fi
        done <<<"$rows"
        e2e_wait_for "Blind scores must be a negative number"
        while IFS='|' read -r kind name g1 g2 g3 handicap infile number; do
            [ "$kind" == row ] || [ "$kind" == sub ] || continue
            if [ "$handicap" == - ]; then
                e2e_answer ""
            elif [ -n "$handicap" ]; then
                e2e_answer "$handicap"
            fi
            e2e_answer "$g1" "$g2" "$g3"
        done <<<"$(grep '^row|' <<<"$rows"; grep '^sub|' <<<"$rows")"
        e2e_wait_for "Is this correct (Y/n)?"
        e2e_type "Y"
    done
    e2e_wait_for "M A I M  M E N U"
    e2e_answer 3
    e2e_wait_for "Enter a three character Month"
    e2e_answer "$month"
    e2e_wait_for "Date Bowled"
    e2e_answer "$day"
    e2e_wait_for "M A I M  M E N U"
    e2e_answer 7
    e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
}

# The lane system's file of a week: a row per bowler per game, game by game
# (so each team's subs first appear in their sheet's order), separated by
# SEPARATOR, with a byte-order mark, quotes, CR LF, columns in another order
# than the reader's and one it passes over; team names in lower case.
score_file() {
    local week=$1 separator=$2
    awk -F'|' -v sep="$separator" '
        BEGIN { printf "\xEF\xBB\xBF" "Game Number" sep "Bowler Name" sep "Strikes" sep "Lane" sep "Team" sep "Scratch" sep "Handicap\r\n" }
        $1 == "lane" { lane++; team[lane] = tolower($3); next }
        ($1 == "row" || $1 == "sub") && $7 == "y" {
            n++; who[n] = $2; at[n] = lane; g[n, 1] = $3; g[n, 2] = $4; g[n, 3] = $5
            h[n] = ($6 ~ /^[0-9]+$/) ? $6 : ""
        }
        END {
            for (game = 1; game <= 3; game++)
                for (i = 1; i <= n; i++)
                    if (g[i, game] != "") printf "%d%s\"%s\"%s%d%s%d%s\"%s\"%s%d%s%s\r\n", game, sep, who[i], sep, i % 4, sep, at[i], sep, team[at[i]], sep, g[i, game], sep, h[i]
        }' "$week"
}

# Types the week into a copy of LEAGUE in its own folder, imports the same
# week from the score file SCORES into another copy, and compares the two files.
compare_week() {
    local league=$1 week=$2 scores=$3 date=$4 month=$5 day=$6 subs_listed=$7
    shift 7
    local typed="$E2E_WORK/typed-$month$day" imported="$E2E_WORK/imported-$month$day"
    mkdir -p "$typed" "$imported"
    cp "$league" "$typed/"
    cp "$league" "$imported/"
    cp "$scores" "$imported/scores.csv"

    e2e_start "$typed" -- --no-title
    e2e_wait_for "F I L E S  M E N U"
    e2e_keys Enter
    type_week "$week" "$date" "$month" "$day" "$subs_listed"
    [ -f "$typed/$month$day.LGD" ] || e2e_fail "no $month$day.LGD was saved"

    (cd "$imported" && "$E2E_TENPIN" import "$(basename "$league")" scores.csv -o "$month$day.LGD" \
        --date "$date" "$@") >"$E2E_WORK/import.out" 2>"$E2E_WORK/import.err" ||
        e2e_fail "import failed: $(cat "$E2E_WORK/import.err")"
    if ! cmp -s "$typed/$month$day.LGD" "$imported/$month$day.LGD"; then
        diff <(tr -d '\r' <"$typed/$month$day.LGD") <(tr -d '\r' <"$imported/$month$day.LGD") >&2
        e2e_fail "the imported $month$day.LGD is not the typed one"
    fi
    # The week's kept sheets beside it, as Save Data keeps them.
    [ -f "$typed/$month$day.sheets.json" ] || e2e_fail "Save Data kept no sheets"
    if ! cmp -s "$typed/$month$day.sheets.json" "$imported/$month$day.sheets.json"; then
        diff "$typed/$month$day.sheets.json" "$imported/$month$day.sheets.json" >&2
        e2e_fail "the imported $month$day.sheets.json is not the typed one"
    fi
}

# --- The demo league's fourth week -------------------------------------------
# Averages after JAN 19: FAY QUINN 134, so average-10 gives blind scores of
# 124. SUE BLAKE is absent with MIKE OLSEN (list number 2) in her place; GUS
# HALE is absent with PAT GREEN, a new sub, in his. The score file is the
# README's example, names in another case than the league's.
cat >"$E2E_WORK/demo-week" <<'EOF'
lane|1|ALLEYCATS
row|ROSA DIAZ|170|155|181||y
row|TOM BAKER|190|201|177||y
row|JUNE PARK|141|160|133||y
row|LEO GRANT|150|140|166||y
lane|5|GUTTER GANG
row|DAN COLE|121|130|118||y
row|MAE ROSS|142|150|139||y
row|JIM PAGE|199|187|210||y
row|SUE BLAKE|0|0|0||
sub|MIKE OLSEN|171|165|180||y|2
lane|2|STRIKERS
row|MAX WEBER|205|190|222||y
row|ANN LOWE|160|158|171||y
row|GUS HALE|0|0|0||
row|IDA MOSS|166|170|150||y
sub|PAT GREEN|140|151|162|-|y|0
lane|6|SPLIT HAPPENS
row|AL VANCE|180|176|190||y
row|FAY QUINN|-124|-124|-124||
row|HAL REID|149|160|141||y
row|VAL SHAW|170|162|168||y
lane|3|PIN PALS
row|NED FOX|150|161|149||y
row|EVA STONE|177|180|169||y
row|SAM ORTIZ|190|201|188||y
row|LIZ CRANE|120|118|131||y
lane|7|LUCKY STRIKES
row|ART NASH|180|190|185||y
row|BEA CRUZ|150|149|152||y
row|CY BURKE|148|140|160||y
row|DOT LYONS|160|166|171||y
lane|4|SPARE PARTS
row|BOB KING|165|170|160||y
row|AMY HART|133|140|128||y
row|RAY LUND|175|180|171||y
row|KAY DOYLE|148|150|146||y
lane|8|TEN PIN TOADS
row|ED SIMS|155|150|160||y
row|GIA PRICE|148|151|140||y
row|KEN WOLFE|198|210|190||y
row|NAN FORD|129|131|120||y
EOF
compare_week "$E2E_SOURCE/examples/demo/JAN19.LGD" "$E2E_WORK/demo-week" \
    "$E2E_SOURCE/examples/lane-scores.csv" "JAN 26 2027" JAN 26 y --absent average-10

# --- A scratch league's first week --------------------------------------------
# No one has an average yet, so every row is offered its handicap cell; CAL
# IVES' handicap of 10 comes from the file. BEA HILL is absent with ZOE KIM,
# the first sub of an empty list, in her place; the lane system has no
# second game of DOT JAY, which is an empty cell on the sheet.
cat >"$E2E_WORK/scratch-week" <<'EOF'
lane|1|Strikers
row|Al Gray|180|170|160|-|y
lane|2|Spares
row|Bea Hill|0|0|0|-|
sub|ZOE KIM|150|140|0|-|y|0
lane|3|Splits
row|Cal Ives|150|160|170|10|y
lane|4|Turkeys
row|Dot Jay|130||125|-|y
EOF
score_file "$E2E_WORK/scratch-week" ';' >"$E2E_WORK/scratch.csv"
compare_week "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$E2E_WORK/scratch-week" \
    "$E2E_WORK/scratch.csv" "FEB 5" FEB 05 n
e2e_expect_eq "the missing game told" "$(cat "$E2E_WORK/import.err")" \
    "tenpin: scores.csv: Dot Jay (Turkeys) has no score for game 2 in the file: posted as 0, no game"
