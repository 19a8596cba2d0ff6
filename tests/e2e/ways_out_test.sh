# SPDX-License-Identifier: MIT
# No work is lost on the way out: SIGINT and SIGQUIT from outside, Escape
# from the files menu and a rescue file's name taken by a FIFO all leave the
# unsaved changes in a rescue file; a save whose backup folder is a file says
# so and keeps the week unsaved; only Quit's warning answered yes gives the
# changes up.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
ulimit -c 0  # SIGQUIT ends the program as it would have: without a core file here

# FILE is a league file of this league.
is_the_league() {
    [ -f "$1" ] || e2e_fail "no rescue file $1"
    e2e_expect_eq "the first line of $1" "$(head -n 1 "$1" | tr -d '\r')" \
        ",TUESDAY LEAGUE,PAT PRESIDENT,SAM SECRETARY,CITY ASSOC,DEC 15"
}

# Starts tenpin in FOLDER, opens its league and changes the high-game table's
# nothing: the league counts as changed from then on.
open_and_change() {
    e2e_start "$1" "${@:2}" -- --no-title
    e2e_wait_for "F I L E S  M E N U"
    e2e_keys Enter
    e2e_wait_for "M A I M  M E N U"
    e2e_answer 6
    e2e_wait_for "Change Hi Games Options"
    e2e_keys Escape
    e2e_wait_for "M A I M  M E N U"
}

# --- SIGINT and SIGQUIT from outside, as a hang-up: the rescue file first ---
for signal in INT QUIT; do
    leagues="$E2E_WORK/leagues-$signal"
    mkdir -p "$leagues"
    e2e_tuesday_league "$leagues/DEC15.LGD"
    open_and_change "$leagues"
    e2e_signal $signal
    e2e_expect_eq "status after SIG$signal" "$(e2e_wait_exit)" "$((128 + $(kill -l $signal)))"
    e2e_tty_sane
    e2e_wait_for_line "tenpin: the unsaved changes are in $leagues/RESCUE.LGD"
    is_the_league "$leagues/RESCUE.LGD"
done

# --- a FIFO named RESCUE.LGD is passed over, at once ---
leagues="$E2E_WORK/fifo"
mkdir -p "$leagues"
e2e_tuesday_league "$leagues/DEC15.LGD"
mkfifo "$leagues/RESCUE.LGD"
open_and_change "$leagues"
e2e_signal HUP
e2e_expect_eq "status after SIGHUP" "$(e2e_wait_exit 5)" "$((128 + $(kill -l HUP)))"
e2e_wait_for_line "tenpin: the unsaved changes are in $leagues/RESCUE2.LGD"
[ -p "$leagues/RESCUE.LGD" ] || e2e_fail "the FIFO is no longer a FIFO"

# --- a hang-up while a report waits for a FIFO's reader: the rescue file still ---
leagues="$E2E_WORK/fifo-report"
mkdir -p "$leagues" "$E2E_WORK/reports"
e2e_tuesday_league "$leagues/DEC15.LGD"
mkfifo "$E2E_WORK/reports/DEC15-unsaved-standing.pdf"
open_and_change "$leagues" TENPIN_PRINT_TO="$E2E_WORK/reports"
e2e_answer 2
e2e_wait_for "any other key to continue"
e2e_keys Enter
e2e_wait_for "Printing"
e2e_signal HUP
e2e_expect_eq "status after SIGHUP while printing" "$(e2e_wait_exit 5)" "$((128 + $(kill -l HUP)))"
e2e_wait_for_line "tenpin: the unsaved changes are in $leagues/RESCUE.LGD"
is_the_league "$leagues/RESCUE.LGD"
[ -p "$E2E_WORK/reports/DEC15-unsaved-standing.pdf" ] || e2e_fail "the FIFO is no longer a FIFO"

# --- a save whose backup folder is a file: the cause, the main menu, still unsaved ---
leagues="$E2E_WORK/backup-file"
mkdir -p "$leagues"
e2e_tuesday_league "$leagues/DEC15.LGD"
echo "notes" >"$leagues/.tenpin-backup"
cp "$leagues/DEC15.LGD" "$E2E_WORK/old.LGD"
open_and_change "$leagues"
e2e_answer 3
e2e_wait_for "Enter a three character Month"
e2e_answer DEC
e2e_wait_for "Date Bowled"
e2e_answer 15
e2e_wait_for "No .tenpin-backup folder"
e2e_wait_for "Data has not been saved"
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_answer 7
e2e_wait_for "Warning!!! Data has not been save"
e2e_answer y
e2e_expect_eq "status after Quit's yes" "$(e2e_wait_exit)" "0"
e2e_snap
grep -q "unsaved" "$E2E_WORK/screen.txt" && e2e_fail "Quit's yes wrote a rescue file"
e2e_expect_eq "the folder after Quit's yes" "$(ls -A "$leagues" | tr '\n' ' ')" ".tenpin-backup DEC15.LGD "
cmp -s "$leagues/DEC15.LGD" "$E2E_WORK/old.LGD" || e2e_fail "the week was replaced without its backup"

# --- Escape from the files menu with the changes unsaved: a rescue file ---
# A save into a folder that is a file is "Path Not Found", whose Escape
# leads to the files menu.
leagues="$E2E_WORK/files-menu"
mkdir -p "$leagues"
e2e_tuesday_league "$leagues/DEC15.LGD"
echo "notes" >"$leagues/notes.txt"
ln -s notes.txt/DEC22.LGD "$leagues/DEC22.LGD"
open_and_change "$leagues"
e2e_answer 3
e2e_wait_for "Enter a three character Month"
e2e_answer DEC
e2e_wait_for "Date Bowled"
e2e_answer 22
e2e_wait_for "Path Not Found"
e2e_keys Escape
e2e_wait_for "F I L E S  M E N U"
e2e_keys Escape
e2e_expect_eq "status after Escape" "$(e2e_wait_exit)" "0"
e2e_wait_for_line "tenpin: the unsaved changes are in $leagues/RESCUE.LGD"
is_the_league "$leagues/RESCUE.LGD"

echo "PASS: ways out"
