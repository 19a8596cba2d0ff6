# SPDX-License-Identifier: MIT
# The safety nets of the real program: two copies on one folder, the rescue
# file of a hang-up or SIGTERM with unsaved changes (and none without), the
# rescue file of the unexpected-error screen's end, and the backup of a week
# saved over.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The league's four lines of bowler NAME: name, average, games, pins.
bowler_lines() {
    tr -d '\r' <"$1" | grep -A3 -x "$2" | tail -n 4 | tr '\n' ' '
}

# --- a hang-up or SIGTERM: a rescue file with the sheets posted so far ---
for signal in HUP TERM; do
    leagues="$E2E_WORK/leagues-$signal"
    mkdir -p "$leagues"
    e2e_tuesday_league "$leagues/DEC15.LGD"
    e2e_start "$leagues"
    e2e_wait_for "F I L E S  M E N U" 40
    e2e_keys Enter
    e2e_wait_for "M A I M  M E N U"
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
    # ALLEYCATS' sheet is posted; STRIKERS' is half typed when the signal comes.
    e2e_wait_for "How many subs? <ENTER> for no subs"
    e2e_answer ""
    e2e_wait_for "[ ALLEYCATS ]"
    e2e_answer 150 160 170 180 190 200
    e2e_wait_for "Is this correct (Y/n)?"
    e2e_type "Y"
    e2e_wait_for "How many subs? <ENTER> for no subs"
    e2e_answer ""
    e2e_wait_for "[ STRIKERS ]"
    e2e_answer 210 220
    e2e_signal $signal
    e2e_expect_eq "status after SIG$signal" "$(e2e_wait_exit)" "$((128 + $(kill -l $signal)))"
    e2e_tty_sane
    e2e_wait_for_line "tenpin: the unsaved changes are in $leagues/RESCUE.LGD"
    rescue="$leagues/RESCUE.LGD"
    [ -f "$rescue" ] || e2e_fail "SIG$signal: no rescue file"
    cmp -s <(tr -d '\r' <"$rescue" | head -n 1) <(echo ",TUESDAY LEAGUE,PAT PRESIDENT,SAM SECRETARY,CITY ASSOC,DEC 22") ||
        e2e_fail "SIG$signal: the rescue file is not the week opened: $(head -n 1 "$rescue")"
    e2e_expect_eq "SIG$signal: ANN's sheet posted" "$(bowler_lines "$rescue" ANN)" \
        "ANN  155   6   930  "
    e2e_expect_eq "SIG$signal: SAL's half-typed sheet not posted" "$(bowler_lines "$rescue" SAL)" \
        "SAL  160   3   480  "
    [ -n "$(find "$leagues" -name '.tenpin-*.tmp')" ] && e2e_fail "a temporary file was left"

    # The rescue file is listed, newest, and opens.
    e2e_start "$leagues"
    e2e_wait_for "RESCUE.LGD" 40
    e2e_expect_eq "SIG$signal: rescue file highlighted" "$(e2e_colour 5 45)" "1 on 7"
    e2e_keys Enter
    e2e_wait_for "M A I M  M E N U"
    e2e_answer 7
    e2e_expect_eq "SIG$signal: nothing unsaved after opening" "$(e2e_wait_exit)" "0"
done

# --- without unsaved changes: no rescue file, no word ---
for signal in HUP TERM; do
    leagues="$E2E_WORK/saved-$signal"
    mkdir -p "$leagues"
    e2e_tuesday_league "$leagues/DEC15.LGD"
    e2e_start "$leagues"
    e2e_wait_for "F I L E S  M E N U" 40
    e2e_keys Enter
    e2e_wait_for "M A I M  M E N U"
    e2e_signal $signal
    e2e_expect_eq "saved, status after SIG$signal" "$(e2e_wait_exit)" "$((128 + $(kill -l $signal)))"
    e2e_tty_sane
    e2e_snap
    grep -q "unsaved" "$E2E_WORK/screen.txt" && e2e_fail "SIG$signal with nothing unsaved spoke"
    e2e_expect_eq "saved, SIG$signal: the folder" "$(ls -A "$leagues" | tr '\n' ' ')" "DEC15.LGD "
done

# --- the unexpected-error screen's end: the rescue file goes home when the
# folder is the problem ---
leagues="$E2E_WORK/gone"
home="$E2E_WORK/home"
mkdir -p "$leagues" "$home"
e2e_tuesday_league "$leagues/DEC15.LGD"
e2e_start "$leagues" HOME="$home"
e2e_wait_for "F I L E S  M E N U" 40
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_answer 6  # the high-game table: the league counts as changed
e2e_wait_for "Change Hi Games Options"
e2e_keys Escape
e2e_wait_for "M A I M  M E N U"
rm -rf "$leagues"
e2e_answer 3
e2e_wait_for "Enter a three character Month"
e2e_answer DEC
e2e_wait_for "Date Bowled"
e2e_answer 22
e2e_wait_for "It is error number"
e2e_type 3
e2e_expect_eq "status after the unexpected error" "$(e2e_wait_exit)" "0"
e2e_tty_sane
e2e_wait_for_line "tenpin: the unsaved changes are in $home/RESCUE.LGD"
[ -f "$home/RESCUE.LGD" ] || e2e_fail "no rescue file at home"
e2e_snap
grep -qF "It is error number" "$E2E_WORK/screen.txt" || e2e_fail "the error's text is not left"

# --- Save Data over a week keeps the old one in the backup folder ---
leagues="$E2E_WORK/backups"
mkdir -p "$leagues"
e2e_tuesday_league "$leagues/DEC15.LGD"
cp "$leagues/DEC15.LGD" "$E2E_WORK/old.LGD"
e2e_start "$leagues"
e2e_wait_for "F I L E S  M E N U" 40
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_answer 6
e2e_wait_for "Change Hi Games Options"
e2e_keys Escape
e2e_wait_for "M A I M  M E N U"
e2e_answer 3
e2e_wait_for "Enter a three character Month"
e2e_answer DEC
e2e_wait_for "Date Bowled"
e2e_answer 15
e2e_wait_for "M A I M  M E N U"
e2e_answer 7
e2e_expect_eq "status after saving" "$(e2e_wait_exit)" "0"
backups=("$leagues"/.tenpin-backup/DEC15.LGD.*)
e2e_expect_eq "one backup" "${#backups[@]}" "1"
cmp -s "${backups[0]}" "$E2E_WORK/old.LGD" || e2e_fail "the backup is not the old week"
e2e_expect_eq "the folder" "$(ls -A "$leagues" | tr '\n' ' ')" ".tenpin-backup DEC15.LGD "

echo "PASS: safety nets"
