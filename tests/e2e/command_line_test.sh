# SPDX-License-Identifier: MIT
# The command line: each option, wrong ones, the folder to start in, and a
# terminal that cannot show a full screen, with their exit status and output.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

version=$(e2e_version) || exit 1
hint="Try 'tenpin --help' for more information."

mkdir -p "$E2E_WORK/leagues" "$E2E_WORK/elsewhere"
cp "$E2E_SOURCE/tests/golden/scratch_league.LGD" "$E2E_WORK/leagues/"
: >"$E2E_WORK/plain-file"

commands=("print standing|handicap" "explain FILE.LGD" "history [DIR]" "publish [DIR]"
          "export FILE.LGD --csv DIR" "export FILE.LGD --json")

# Runs tenpin outside any terminal from $E2E_WORK/elsewhere; leaves the
# status, standard output and standard error in $status, $out and $err.
run_line() {
    status=0
    (cd "$E2E_WORK/elsewhere" && exec "$@" >"$E2E_WORK/out" 2>"$E2E_WORK/err" </dev/null) ||
        status=$?
    out=$(cat "$E2E_WORK/out")
    err=$(cat "$E2E_WORK/err")
}

# ARGS | STATUS | STANDARD OUTPUT (its first line for the usage) | STANDARD ERROR
while IFS='|' read -r args expected_status expected_out expected_err; do
    [ -z "$args" ] && continue
    eval "words=($args)"
    run_line "$E2E_TENPIN" "${words[@]}"
    what="tenpin $args"
    e2e_expect_eq "$what: status" "$status" "$expected_status"
    if [ "$expected_out" == "USAGE" ]; then
        e2e_expect_eq "$what: usage" "$(head -n 1 <<<"$out")" "Usage: tenpin [OPTION]... [DIR]"
        for word in --help --version --no-title --print-to --paper TENPIN_PRINT_TO \
            PRINTER PAGER TERM "Exit status" "${commands[@]}"; do
            [[ $out == *"$word"* ]] || e2e_fail "$what: the usage leaves out $word"
        done
        long=$(awk 'length > 79' <<<"$out")
        [ -z "$long" ] || e2e_fail "$what: usage lines over 79 columns: $long"
    else
        e2e_expect_eq "$what: standard output" "$out" "$(printf '%b' "$expected_out")"
    fi
    e2e_expect_eq "$what: standard error" "$err" "$(printf '%b' "$expected_err")"
done <<EOF
--help|0|USAGE|
-h|0|USAGE|
--he|0|USAGE|
-V|0|tenpin $version|
--version|0|tenpin $version|
--frobnicate|2||tenpin: unrecognized option '--frobnicate'\n$hint
-z|2||tenpin: invalid option -- 'z'\n$hint
--help=yes|2||tenpin: option '--help' doesn't allow an argument\n$hint
--p x|2||tenpin: option '--p' is ambiguous; possibilities: '--print-to' '--paper'\n$hint
--paper|2||tenpin: option '--paper' requires an argument\n$hint
--paper b55|2||tenpin: unknown paper 'b55'\n$hint
--paper A5 ../leagues|1||tenpin: needs a terminal: standard input or output is not one
--print-to ''|2||tenpin: option '--print-to' needs a folder\n$hint
../leagues extra|2||tenpin: unexpected argument 'extra'\n$hint
no-such-folder|1||tenpin: no-such-folder: No such file or directory
--no-title ../plain-file|1||tenpin: ../plain-file: Not a directory
--no-title print standing ../leagues/scratch_league.LGD|2||tenpin: option '--no-title' is for the full-screen program; a command takes its options after its name\n$hint
--paper a4 export x.LGD --json|2||tenpin: option '--paper' is for the full-screen program; a command takes its options after its name\n$hint
--print-to no-such-folder ../leagues|1||tenpin: no-such-folder: no such folder for the reports (--print-to)
../leagues|1||tenpin: needs a terminal: standard input or output is not one
EOF

# The folder for the reports from the environment is checked as well.
run_line env TENPIN_PRINT_TO=no-such-folder "$E2E_TENPIN"
e2e_expect_eq "TENPIN_PRINT_TO: status" "$status" 1
e2e_expect_eq "TENPIN_PRINT_TO: standard error" "$err" \
    "tenpin: no-such-folder: no such folder for the reports (TENPIN_PRINT_TO)"

# A command runs from the table, its options after its name.
run_line "$E2E_TENPIN" print standing ../leagues/scratch_league.LGD -o -
e2e_expect_eq "print: status" "$status" 0
league_name=$(head -n 1 "$E2E_WORK/leagues/scratch_league.LGD" | cut -d, -f2)
[ -n "$league_name" ] || e2e_fail "the fixture league has no name"
[[ $out == *"$league_name"* ]] ||
    e2e_fail "print: the standing sheet lacks the league's name: $out"

# The manual page tells of every option and command the usage has.
man_text=$(mandoc -Tascii "$(dirname "$E2E_TENPIN")/tenpin.1" | sed 's/.\x08//g')
for word in --help --version --no-title --print-to --paper TENPIN_PRINT_TO PRINTER PAGER TERM \
    LC_ALL "EXIT STATUS" EXAMPLES FILES KEYS .tenpin-backup RESCUE.LGD "${commands[@]}"; do
    [[ $man_text == *"$word"* ]] || e2e_fail "the manual page leaves out $word"
done
[[ $man_text == *"tenpin $version"* ]] || e2e_fail "the manual page lacks version $version"

# The usage, the version and every wrong line stay off the terminal's screen:
# no escape sequence in what is written.
run_line "$E2E_TENPIN" --help
if grep -q $'\e' "$E2E_WORK/out"; then e2e_fail "the usage holds escape sequences"; fi
# It tells the pager a command takes where there is no less, as the manual does.
[[ $out == *"less, or more where there is no less"* ]] || e2e_fail "the usage does not tell the pager's fallback"

# --- a terminal that cannot move the cursor is refused, the terminal as it was ---
e2e_start "$E2E_WORK/leagues" TERM=dumb
e2e_expect_eq "TERM=dumb: status" "$(e2e_wait_exit)" 1
e2e_tty_sane
e2e_wait_row 1 'tenpin: terminal "dumb" cannot move the cursor; set TERM to a full-screen type'

# --- --no-title and DIR: the files menu of DIR at once, with the clock at its
# real pace (the title would hold for 15 seconds) ---
E2E_FAKETIME=""
e2e_start "$E2E_WORK/elsewhere" -- --no-title ../leagues
e2e_wait_for "F I L E S  M E N U" 10
e2e_wait_for "scratch_league.LGD" 5
e2e_keys Escape
e2e_expect_eq "--no-title: status" "$(e2e_wait_exit)" 0
e2e_tty_sane

# --- without --no-title the title comes first, from DIR given as "--" DIR ---
e2e_start "$E2E_WORK/elsewhere" -- -- ../leagues
e2e_wait_for "VERSION 1" 10
e2e_signal TERM
e2e_wait_exit >/dev/null
exit 0
