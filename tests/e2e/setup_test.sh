# SPDX-License-Identifier: MIT
# A new secretary starts from nothing: in an empty folder the real program
# sets up a four-team handicap league of two bowlers a team, writes START.LGD
# exactly as the golden file has it, lists it in the files menu and opens it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

GOLDEN="$E2E_SOURCE/tests/golden/setup_four_teams.LGD"
[ -f "$GOLDEN" ] || e2e_fail "no golden file $GOLDEN"
LEAGUE="$E2E_WORK/leagues"
mkdir -p "$LEAGUE"

# Types TEXT into the field being asked and ends it with Enter.
answer() {
    e2e_type "$1"
    e2e_keys Enter
}

e2e_start "$LEAGUE"

# --- the files menu of an empty folder: STARTUP is one to the left ---
e2e_wait_for "F I L E S  M E N U"
e2e_expect_eq "first entry" "$(e2e_text 4 20 7)" "STARTUP"
e2e_keys Left
e2e_keys Enter

# --- page 1: the colours ---
e2e_wait_for "Forground Color (0-15)"
e2e_expect_eq "chart title" "$(e2e_row 2)" "                 Numbers are forground, Blocks are background"
e2e_expect_eq "chart row of 9" "$(e2e_text 13 1 16)" "      9       9 "
e2e_expect_eq "9 on 1" "$(e2e_colour 13 15)" "9 on 1"
answer 15
e2e_wait_for "Background Color (0-7)"
answer 1
e2e_wait_for "This is your color combination, OKAY? (Y/n)"
e2e_expect_eq "combination colours" "$(e2e_colour 10 18)" "15 on 1"
e2e_keys Enter

# --- page 2: the settings form ---
e2e_wait_for "[ Startup ]"
e2e_wait_cursor 5 46  # on the league name
for text in "Thursday Pinbusters" "Ann Lee" "Bob Roy" "Hometown ABC" n 80 200 n 0 4 2; do
    answer "$text"
done
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "league name" "$(e2e_text 5 27 38)" "League Name        Thursday Pinbusters"
e2e_expect_eq "handicap" "$(e2e_text 10 27 22)" "The Handicap is % .80 "
e2e_expect_eq "teams" "$(e2e_text 19 27 23)" "How many teams (1-36) 4"
e2e_type y

# --- page 3: the team names, two to a row ---
e2e_wait_for "[ Team Name ]"
for team in Tigers Lions Bears Eagles; do answer "$team"; done
e2e_wait_for "Is this correct (Y/n)?"
e2e_expect_eq "first pair" "$(e2e_text 2 3 48)" "$(printf '%-37s%-11s' " 1...Tigers" " 2...Lions")"
e2e_expect_eq "second pair" "$(e2e_text 3 3 48)" "$(printf '%-37s%-11s' " 3...Bears" " 4...Eagles")"
e2e_type y

# --- page 4: one page of bowlers a team ---
for page in "Tigers:Ann Smith:Bob Jones" "Lions:Cy Young:Di Prince" \
    "Bears:Ed Stone:Flo Hart" "Eagles:Gus Lane:Hal Moss"; do
    IFS=: read -r team first second <<<"$page"
    e2e_wait_for "[ $team ]"
    answer "$first"
    answer "$second"
    # The question of the page before may still be on the screen.
    e2e_wait_for "$second"
    e2e_wait_for "Is this correct (Y/n)?"
    e2e_expect_eq "bowlers of $team" "$(e2e_text 14 30 20)" "$(printf '%-20s' "$second")"
    e2e_type y
done

# --- the completion ---
e2e_wait_for "Printer page eject (Y/n)"
e2e_type y
e2e_wait_for "Startup complete"
e2e_wait_for "File saved as"
e2e_expect_eq "complete" "$(e2e_text 13 32 17)" " Startup complete"
e2e_expect_eq "saved as" "$(e2e_text 14 27 26)" " File saved as 'START.LGD'"
e2e_expect_eq "completion colours" "$(e2e_colour 13 33)" "15 on 1"
[ -f "$LEAGUE/START.LGD" ] || e2e_fail "START.LGD was not written"
cmp -s "$LEAGUE/START.LGD" "$GOLDEN" ||
    e2e_fail "START.LGD differs from the golden file: $(diff <(tr -d '\r' <"$LEAGUE/START.LGD") \
        <(tr -d '\r' <"$GOLDEN") | head -20)"
e2e_type x

# --- the files menu lists START.LGD, highlighted, and opens it ---
# The completion says START.LGD too: the files menu's foot, its last row, tells it is there.
e2e_wait_for "Use arrow keys to select file"
e2e_wait_for "START.LGD"
e2e_expect_eq "listed" "$(e2e_text 5 20 9)" "START.LGD"
e2e_expect_eq "highlighted" "$(e2e_colour 5 20)" "1 on 7"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_expect_eq "menu in the league's colours" "$(e2e_colour 6 30)" "15 on 1"
answer 7
status=$(e2e_wait_exit)
e2e_expect_eq "exit status" "$status" "0"
cmp -s "$LEAGUE/START.LGD" "$GOLDEN" || e2e_fail "START.LGD changed after opening it"
ls "$LEAGUE" | grep -qv '^START.LGD$' && e2e_fail "files left beside START.LGD: $(ls "$LEAGUE")"
exit 0
