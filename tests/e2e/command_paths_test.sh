# SPDX-License-Identifier: MIT
# The commands as a shell runs them: standard output that cannot be written
# (a full disk), an input that is a FIFO, an output that is a device, and
# "--" ending the options.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

work="$E2E_WORK/leagues"
mkdir -p "$work"
for week in START JAN05 JAN12 JAN19; do cp "$E2E_SOURCE/examples/demo/$week.LGD" "$work/"; done

# Runs tenpin with ARGS in the leagues' folder, standard output to OUT; the
# status in $status, standard error in $E2E_WORK/err. Never waits long.
run_to() {
    local out=$1
    shift
    status=0
    (cd "$work" && exec timeout 10 "$E2E_TENPIN" "$@" >"$out" 2>"$E2E_WORK/err" </dev/null) ||
        status=$?
}

# --- a full disk under standard output: status 1 and one line ---
for command in "print standing JAN19.LGD" "print handicap JAN19.LGD" "explain JAN19.LGD" \
    "history ." "export JAN19.LGD --json" "export JAN19.LGD --averages" "backups ." \
    "schedule JAN19.LGD --weeks 4" "--help" "--version" "print --help"; do
    # shellcheck disable=SC2086
    run_to /dev/full $command
    e2e_expect_eq "$command > /dev/full: status" "$status" "1"
    # One line says so (the handicap sheet's note on the week's games stays).
    e2e_expect_eq "$command > /dev/full: the line" "$(grep -v "holds no games" "$E2E_WORK/err")" \
        "tenpin: standard output: the disk is full"
done

# --- a FIFO as the league file: refused at once ---
mkfifo "$work/FIFO.LGD"
for command in "print standing FIFO.LGD" "explain FIFO.LGD"; do
    # shellcheck disable=SC2086
    run_to "$E2E_WORK/out" $command
    e2e_expect_eq "$command: status" "$status" "1"
    e2e_expect_eq "$command: the line" "$(cat "$E2E_WORK/err")" \
        "tenpin: FIFO.LGD: not a file that can be read or written"
done
rm "$work/FIFO.LGD"

# --- a device as the output is written into, and stays a device ---
run_to "$E2E_WORK/out" print standing JAN19.LGD -o /dev/null
e2e_expect_eq "-o /dev/null: status" "$status" "0"
[ -c /dev/null ] || e2e_fail "/dev/null is no longer a device"
run_to "$E2E_WORK/out" print standing JAN19.LGD -o /dev/full
e2e_expect_eq "-o /dev/full: status" "$status" "1"
e2e_expect_eq "-o /dev/full: the line" "$(cat "$E2E_WORK/err")" "tenpin: /dev/full: the disk is full"

# /dev/stdout leads through links that name no file to the pipe it is.
(cd "$work" && timeout 10 "$E2E_TENPIN" print standing JAN19.LGD -o /dev/stdout | cat >"$E2E_WORK/piped") ||
    e2e_fail "-o /dev/stdout into a pipe failed"
run_to "$E2E_WORK/out" print standing JAN19.LGD -o "$E2E_WORK/sheet.txt"
cmp -s "$E2E_WORK/piped" "$E2E_WORK/sheet.txt" || e2e_fail "-o /dev/stdout is not the sheet"

# --- "--" ends the options: a league file whose name starts with a dash ---
cp "$work/JAN19.LGD" "$work/-o.LGD"
run_to "$E2E_WORK/out" print standing -- -o.LGD
e2e_expect_eq "print standing -- -o.LGD: status" "$status" "0"
run_to "$E2E_WORK/expected" print standing JAN19.LGD
cmp -s "$E2E_WORK/out" "$E2E_WORK/expected" || e2e_fail "print -- -o.LGD is not the sheet"
run_to "$E2E_WORK/out" explain -- -o.LGD
e2e_expect_eq "explain -- -o.LGD: status" "$status" "0"

echo "PASS: command paths"
