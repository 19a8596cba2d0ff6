# SPDX-License-Identifier: MIT
# League files with the real program: the files menu lists a folder's two
# league files oldest first, the newer one is opened and saved as a new week,
# the next start lists the new file last, and "C:" lists the home folder.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

leagues="$E2E_WORK/leagues"
home="$E2E_WORK/home"
mkdir -p "$leagues" "$home"
golden="$E2E_SOURCE/tests/golden"
cp "$golden/handicap_league.LGD" "$leagues/JAN05.LGD"
cp "$golden/scratch_league.LGD" "$leagues/JAN12.LGD"
touch -d "2 days ago" "$leagues/JAN05.LGD"
touch -d "1 day ago" "$leagues/JAN12.LGD"
cp "$golden/scratch_league.LGD" "$home/HOME1.LGD"
echo "not a league file" >"$leagues/notes.txt"

# --- the first run: open the newer file, save it as JAN19 ---
e2e_start "$leagues" HOME="$home"
e2e_wait_for "F I L E S  M E N U" 40
# The foot is the frame's last row; the cursor goes to its place after it.
e2e_wait_for "Use arrow keys to select file"
e2e_wait_cursor 5 45
e2e_expect_eq "first entry" "$(e2e_text 4 20 7)" "STARTUP"
e2e_expect_eq "second entry" "$(e2e_text 4 45 24)" "CHANGE DRIVE / DIRECTORY"
e2e_expect_eq "older file" "$(e2e_text 5 20 9)" "JAN05.LGD"
e2e_expect_eq "newer file" "$(e2e_text 5 45 9)" "JAN12.LGD"
e2e_expect_eq "box ends below the files" "$(e2e_text 6 6 1)" "╚"
e2e_expect_eq "highlight on the newest" "$(e2e_colour 5 45)" "1 on 7"
e2e_expect_eq "plain entry" "$(e2e_colour 5 20)" "15 on 1"
e2e_expect_eq "cursor on the highlight" "$(e2e_cursor)" "5 45"
e2e_expect_eq "foot" "$(e2e_text 24 7 68)" \
    "Use arrow keys to select file, Press Enter to accept or ESC To abort"

e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_type "3"
e2e_keys Enter
e2e_wait_for "Enter a three character Month"
e2e_type "JAN"
e2e_keys Enter
e2e_wait_for "Date Bowled"
e2e_type "19"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_expect_eq "week file written" "$(cmp "$leagues/JAN19.LGD" "$golden/scratch_league.LGD" && echo same)" "same"

# Saved just now: Quit ends at once.
e2e_type "7"
e2e_keys Enter
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
e2e_expect_eq "files left" "$(cd "$leagues" && ls -A | tr '\n' ' ')" \
    "JAN05.LGD JAN12.LGD JAN19.LGD notes.txt "

# --- the second run: the new week is listed last; "c:" goes home ---
e2e_start "$leagues" HOME="$home"
e2e_wait_for "F I L E S  M E N U" 40
e2e_wait_for "Use arrow keys to select file"
e2e_expect_eq "new week last" "$(e2e_text 6 20 9)" "JAN19.LGD"
e2e_expect_eq "new week highlighted" "$(e2e_colour 6 20)" "1 on 7"
e2e_keys Down
e2e_wait_for "CHANGE DRIVE"
# Down from the last entry: the cursor on CHANGE DRIVE / DIRECTORY.
e2e_wait_cursor 4 45
e2e_keys Enter
e2e_wait_for "Enter Path"
e2e_type "c:"
e2e_keys Enter
e2e_wait_for "HOME1.LGD"
e2e_expect_eq "home folder listed" "$(e2e_text 5 20 9)" "HOME1.LGD"
e2e_expect_eq "only the home file" "$(e2e_text 5 45 9)" "         "

# A folder that is not there: Path Not Found, Escape back to the files menu.
e2e_keys Down Enter
e2e_wait_for "Enter Path"
e2e_type "no such folder"
e2e_keys Enter
e2e_wait_for "Path Not Found"
e2e_keys Escape
e2e_wait_for "F I L E S  M E N U"
e2e_expect_eq "still at home" "$(e2e_text 5 20 9)" "HOME1.LGD"
e2e_keys Escape
e2e_expect_eq "exit status" "$(e2e_wait_exit)" "0"
e2e_tty_sane
