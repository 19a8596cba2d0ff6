# SPDX-License-Identifier: MIT
# End-to-end tests of the real tenpin binary in tmux, at 80 x 25.
#
# A test script is run as `bash script.sh <path-to-tenpin> <source-dir>` and
# begins with:
#     source "$(dirname "$0")/lib.sh"
#     e2e_init "$@"
# Each test has its own tmux server (`tmux -L`), its own work folder ($E2E_WORK,
# removed at the end) and fails, never skips, when tmux is missing.
#
#     e2e_start DIR [NAME=VALUE...] [-- ARG...]
#                                     start tenpin in DIR (the environment additions
#                                     go to the program, the ARGs are its command
#                                     line); its clock runs
#                                     $E2E_SPEED (5) times fast when libfaketime
#                                     is installed, so the title takes 3 s
#     e2e_wait_for TEXT [SECONDS]     wait until TEXT is on the screen
#     e2e_wait_gone TEXT [SECONDS]    wait until TEXT is no longer on the screen
#     e2e_wait_row ROW TEXT [SECONDS] wait until row ROW (1..25) is TEXT exactly
#     e2e_keys KEY...                 tmux key names: Enter Escape Up F1 C-c ...
#     e2e_type TEXT                   types TEXT literally
#     e2e_snap                        takes a snapshot of the screen
#     e2e_screen                      takes one and prints it, one line a row
# The waits leave the screen they saw in the snapshot; these read it, so that
# what they check is one and the same screen:
#     e2e_row ROW                     one row, trailing blanks removed
#     e2e_text ROW COLUMN LENGTH      LENGTH cells from ROW, COLUMN
#     e2e_colour ROW COLUMN           "FORE on BACK" in the program's numbers,
#                                     " blink" after it when the cell blinks
#     e2e_cursor                      "ROW COLUMN" of the cursor now
#     e2e_wait_cursor ROW COLUMN [SECONDS]
#                                     wait until the cursor is there, then take a
#                                     snapshot: a frame puts the cursor in its
#                                     place last, so the snapshot holds all of it
#     e2e_signal SIGNAL               sends SIGNAL to the program
#     e2e_wait_exit [SECONDS]         waits for the end; prints the exit status
#     e2e_tty_sane                    after the end: echo and canonical input on
#     e2e_fake_lp OUTPUT [STATUS]     puts an `lp` first on PATH that copies each
#                                     job to OUTPUT.N and exits with STATUS
#     e2e_version                     the version in CMake's project(), where it lives
#     e2e_expect_eq WHAT ACTUAL EXPECTED, e2e_fail MESSAGE
#     e2e_league_lines LINE...        each LINE with a league file's CR LF
#     e2e_tuesday_league FILE         writes the Tuesday league to FILE

set -u
export LC_ALL=C.UTF-8
unset TMUX  # the tests may themselves be run inside tmux

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_SPEED=${E2E_SPEED:-5}

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${E2E_SOCKET:-}" ] && tmux -L "$E2E_SOCKET" has-session 2>/dev/null; then
        echo "--- screen ---" >&2
        tmux -L "$E2E_SOCKET" capture-pane -p -t e2e | sed 's/ *$//' >&2
        echo "--------------" >&2
    fi
    exit 1
}

e2e_expect_eq() {
    [ "$2" == "$3" ] || e2e_fail "$1: got [$2], expected [$3]"
}

e2e_cleanup() {
    local socket
    for socket in "${E2E_SOCKETS[@]}"; do
        tmux -L "$socket" kill-server 2>/dev/null
        # A server that ends leaves its socket file behind.
        rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
    done
    [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
    return 0
}

e2e_init() {
    [ $# -ge 1 ] || e2e_fail "usage: $0 <path-to-tenpin> [source-dir]"
    E2E_TENPIN=$(realpath "$1")
    E2E_SOURCE=${2:-$(dirname "$0")/../..}
    [ -x "$E2E_TENPIN" ] || e2e_fail "no program at $1"
    command -v tmux >/dev/null || e2e_fail "tmux is not installed (scripts/install-deps installs it)"
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tenpin-e2e.XXXXXX")
    E2E_SOCKETS=()
    E2E_PATH_FIRST="$E2E_WORK/bin"
    mkdir -p "$E2E_PATH_FIRST"
    trap e2e_cleanup EXIT
    E2E_FAKETIME=""
    if [ -z "${E2E_REAL_TIME:-}" ]; then
        for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
            [ -e "$lib" ] && { E2E_FAKETIME=$lib; break; }
        done
    fi
}

e2e_start() {
    local dir=$1 settings=() args=()
    shift
    while [ $# -gt 0 ]; do
        [ "$1" == "--" ] && { shift; args=("$@"); break; }
        settings+=("$1")
        shift
    done
    [ -d "$dir" ] || e2e_fail "no folder $dir to start in"
    # A server of its own for each start: the last one may still be going away,
    # and its program with it, which must be gone before the next one looks
    # for another copy in the folder.
    if [ -n "${E2E_SOCKET:-}" ]; then
        tmux -L "$E2E_SOCKET" kill-server 2>/dev/null
        local deadline=$((SECONDS + E2E_TIMEOUT))
        until e2e_program_gone; do
            [ $SECONDS -lt $deadline ] || e2e_fail "the last program did not end"
            sleep 0.05
        done
    fi
    rm -f "$E2E_WORK/pid" "$E2E_WORK/status" "$E2E_WORK/stty"
    local speed=()
    # The title screen holds for 15 seconds of the program's clock; file times
    # are left alone, so that the files menu's order is the real one.
    [ -n "$E2E_FAKETIME" ] &&
        speed=("LD_PRELOAD=$E2E_FAKETIME" "FAKETIME=+0 x$E2E_SPEED" "NO_FAKE_STAT=1")
    {
        echo '#!/bin/bash'
        printf 'cd %q || exit 1\n' "$(realpath "$dir")"
        printf 'sh -c '\''echo $$ > "$0"; exec "$@"'\'' %q env -u LC_ALL LANG=C.UTF-8 PATH=%q' \
            "$E2E_WORK/pid" "$E2E_PATH_FIRST:$PATH"
        local setting
        for setting in "${speed[@]}" "${settings[@]}"; do printf ' %q' "$setting"; done
        printf ' %q' "$E2E_TENPIN"
        for setting in "${args[@]}"; do printf ' %q' "$setting"; done
        echo
        echo 'status=$?'
        printf 'stty -a > %q 2>&1\n' "$E2E_WORK/stty"
        printf 'echo "$status" > %q.new && mv %q.new %q\n' \
            "$E2E_WORK/status" "$E2E_WORK/status" "$E2E_WORK/status"
        echo 'echo "tenpin ended with status $status"'
        echo 'stty -a'
        echo 'exec sleep 3600'
    } >"$E2E_WORK/run.sh"
    E2E_SOCKET="tenpin-e2e-$$-$(basename "$0" .sh)-${#E2E_SOCKETS[@]}"
    E2E_SOCKETS+=("$E2E_SOCKET")
    tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
        "bash $(printf %q "$E2E_WORK/run.sh")" ||
        e2e_fail "tmux could not start a session"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while [ ! -s "$E2E_WORK/pid" ]; do
        [ $SECONDS -lt $deadline ] || e2e_fail "the program did not start"
        sleep 0.05
    done
}

# True when the program last started has ended (a zombie has ended too).
e2e_program_gone() {
    local pid state
    pid=$(cat "$E2E_WORK/pid" 2>/dev/null) && [ -n "$pid" ] || return 0
    state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null) || return 0
    [ "${state%% *}" == Z ]
}

e2e_snap() {
    tmux -L "$E2E_SOCKET" capture-pane -p -e -N -t e2e >"$E2E_WORK/screen.ansi" ||
        e2e_fail "tmux could not capture the screen"
    perl -pe 's/\e\[[0-9;:]*[A-Za-z]//g' "$E2E_WORK/screen.ansi" >"$E2E_WORK/screen.txt"
}

e2e_screen() {
    e2e_snap
    sed 's/ *$//' "$E2E_WORK/screen.txt"
}

e2e_row() {
    sed -n "${1}p" "$E2E_WORK/screen.txt" | sed 's/ *$//'
}

e2e_text() {
    local line
    line=$(sed -n "${1}p" "$E2E_WORK/screen.txt")
    printf '%s\n' "${line:$(($2 - 1)):$3}"
}

e2e_colour() {
    perl "$(dirname "${BASH_SOURCE[0]}")/cells.pl" "$1" "$2" <"$E2E_WORK/screen.ansi"
}

e2e_wait_for() {
    local text=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
    until e2e_snap && grep -qF -- "$text" "$E2E_WORK/screen.txt"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "waited for \"$text\""
        sleep 0.05
    done
}

e2e_wait_gone() {
    local text=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
    while e2e_snap && grep -qF -- "$text" "$E2E_WORK/screen.txt"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "waited for \"$text\" to go"
        sleep 0.05
    done
}

e2e_wait_row() {
    local row=$1 text=$2 deadline=$((SECONDS + ${3:-$E2E_TIMEOUT}))
    until e2e_snap && [ "$(e2e_row "$row")" == "$text" ]; do
        [ $SECONDS -lt $deadline ] || e2e_fail "waited for row $row to be \"$text\""
        sleep 0.05
    done
}

e2e_keys() {
    tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"
}

e2e_type() {
    tmux -L "$E2E_SOCKET" send-keys -t e2e -l -- "$1"
}

# Types each argument into a field and ends it with Enter (an empty one:
# Enter alone).
e2e_answer() {
    local text
    for text in "$@"; do
        [ -n "$text" ] && e2e_type "$text"
        e2e_keys Enter
    done
}

# Waits for TEXT on the screen, where it may run on over a row's end.
e2e_wait_for_line() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until e2e_snap && tr -d '\n' <"$E2E_WORK/screen.txt" | grep -qF -- "$1"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "waited for the line \"$1\""
        sleep 0.05
    done
}

e2e_pid() {
    cat "$E2E_WORK/pid"
}

e2e_signal() {
    kill -s "$1" "$(e2e_pid)" || e2e_fail "could not send $1 to the program"
}

e2e_wait_exit() {
    local deadline=$((SECONDS + ${1:-$E2E_TIMEOUT}))
    while [ ! -e "$E2E_WORK/status" ]; do
        [ $SECONDS -lt $deadline ] || e2e_fail "the program did not end"
        sleep 0.05
    done
    cat "$E2E_WORK/status"
}

e2e_tty_sane() {
    [ -e "$E2E_WORK/stty" ] || e2e_fail "the program has not ended"
    local setting
    for setting in echo icanon icrnl opost isig; do
        grep -qE "(^| )$setting( |$)" "$E2E_WORK/stty" ||
            e2e_fail "the terminal was left with -$setting: $(cat "$E2E_WORK/stty")"
    done
    # Outside the full-screen mode again: the shell's lines are on the screen.
    e2e_wait_for "tenpin ended with status"
}

e2e_fake_lp() {
    local output=$1 status=${2:-0}
    {
        echo '#!/bin/sh'
        printf 'n=1; while [ -e %q.$n ]; do n=$((n + 1)); done\n' "$output"
        printf 'cat > %q.$n\n' "$output"
        printf 'exit %d\n' "$status"
    } >"$E2E_PATH_FIRST/lp"
    chmod +x "$E2E_PATH_FIRST/lp"
}

e2e_cursor() {
    local position
    position=$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{cursor_y} #{cursor_x}')
    set -- $position
    echo "$(($1 + 1)) $(($2 + 1))"
}

e2e_wait_cursor() {
    local deadline=$((SECONDS + ${3:-$E2E_TIMEOUT}))
    until [ "$(e2e_cursor)" == "$1 $2" ]; do
        [ $SECONDS -lt $deadline ] || e2e_fail "waited for the cursor at $1 $2; it is at $(e2e_cursor)"
        sleep 0.05
    done
    e2e_snap
}

e2e_version() {
    local version
    version=$(sed -n 's/^project(tenpin VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE/CMakeLists.txt")
    [ -n "$version" ] || e2e_fail "no version in $E2E_SOURCE/CMakeLists.txt"
    echo "$version"
}

# Waits for the main menu and chooses `choice` there.
e2e_choose() {
    e2e_wait_for "M A I M  M E N U"
    e2e_wait_for "Enter Choice (1-8)"
    e2e_type "$1"
    e2e_keys Enter
}

# Chooses a report from the main menu and answers its printer check with a key.
e2e_print_sheet() {
    e2e_choose "$1"
    e2e_wait_for "Press ESC to abort, any other key to continue"
    e2e_expect_eq "printer check" "$(e2e_text 10 18 46)" \
        "Press ESC to abort, any other key to continue "
    e2e_type x
}

# Writes its arguments as the lines of a league file (CR LF line ends).
e2e_league_lines() {
    printf '%s\r\n' "$@"
}

# The Tuesday league after a week: four teams of two, 80 % of 200, not
# mixed, no keep period (opened without a question); every regular bowler
# has bowled three games; the sub list holds JOE.
e2e_tuesday_league() {
    local k
    {
        e2e_league_lines ",TUESDAY LEAGUE,PAT PRESIDENT,SAM SECRETARY,CITY ASSOC,DEC 15"
        e2e_league_lines " .8  200  3  2  1  15  1  1  1  0  1 "
        for k in $(seq 1 36); do e2e_league_lines "" " 0 "; done
        e2e_league_lines "JOE" " 155 " " 3 " " 465 " " 0 " " 1 "
        e2e_league_lines "ALLEYCATS" " 1000 " " 3 " " 1.5 "
        e2e_league_lines "ANN" " 150 " " 3 " " 450 " " 1 " " 0 "
        e2e_league_lines "AL" " 180 " " 3 " " 540 " " 1 " " 0 "
        e2e_league_lines "STRIKERS" " 1100 " " 3 " " 1.5 "
        e2e_league_lines "SAL" " 160 " " 3 " " 480 " " 1 " " 0 "
        e2e_league_lines "SID" " 140 " " 3 " " 420 " " 1 " " 0 "
        e2e_league_lines "PINHEADS" " 1200 " " 3 " " 1.5 "
        e2e_league_lines "PAT" " 170 " " 3 " " 510 " " 1 " " 0 "
        e2e_league_lines "PEG" " 130 " " 3 " " 390 " " 1 " " 0 "
        e2e_league_lines "SPARES" " 1300 " " 3 " " 1.5 "
        e2e_league_lines "RON" " 120 " " 3 " " 360 " " 1 " " 0 "
        e2e_league_lines "ROY" " 190 " " 3 " " 570 " " 1 " " 0 "
    } >"$1"
}
