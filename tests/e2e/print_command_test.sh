# SPDX-License-Identifier: MIT
# `tenpin print` through the real binary: the golden printouts on standard
# output, a PDF or a text file at OUT, through $PAGER when standard output is
# a terminal; a wrong command line is the usage and status 2, a file that
# cannot be read or written one line and status 1, and nothing is left at OUT.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

golden="$E2E_SOURCE/tests/golden"
hint="Try 'tenpin --help' for more information."
work="$E2E_WORK/work"
mkdir -p "$work"
cp "$golden/standing_sheet_league.LGD" "$work/JAN05.LGD"
printf 'Y,ONE,TWO\r\n' >"$work/BAD.LGD"
printf 'the old one' >"$work/old.pdf"

run_print() {
    status=0
    (cd "$work" && exec "$E2E_TENPIN" print "$@" >"$E2E_WORK/out" 2>"$E2E_WORK/err" </dev/null) ||
        status=$?
    err=$(cat "$E2E_WORK/err")
}

# --- the text on standard output, byte for byte the printer's ---
run_print standing JAN05.LGD
e2e_expect_eq "standing: status" "$status" 0
cmp -s "$E2E_WORK/out" "$golden/standing_sheet_handicap.txt" ||
    e2e_fail "tenpin print standing is not the golden printout"
e2e_expect_eq "standing: standard error" "$err" ""
run_print handicap JAN05.LGD
cmp -s "$E2E_WORK/out" "$golden/handicap_sheet_opened.txt" ||
    e2e_fail "tenpin print handicap is not the golden printout"
e2e_expect_eq "handicap: one line on standard error" "$(wc -l <<<"$err")" 1

# --- to OUT, a PDF or text by its name ---
run_print standing JAN05.LGD -o sheet.pdf
e2e_expect_eq "to a PDF: status" "$status" 0
pdffonts "$work/sheet.pdf" | grep -q 'DejaVuSansMono.* yes \+yes' ||
    e2e_fail "the PDF's font is not embedded"
run_print handicap -o sheet.txt JAN05.LGD
# A text file has Unix line ends: the printer's CR LF become LF, form feeds stay.
sed 's/\r$//' "$golden/handicap_sheet_opened.txt" >"$E2E_WORK/unix.txt"
cmp -s "$work/sheet.txt" "$E2E_WORK/unix.txt" || e2e_fail "sheet.txt is not the text with LF line ends"
grep -q $'\r' "$work/sheet.txt" && e2e_fail "sheet.txt holds a carriage return"
run_print standing -o sheet.txt JAN05.LGD
sed 's/\r$//' "$golden/standing_sheet_handicap.txt" >"$E2E_WORK/unix.txt"
cmp -s "$work/sheet.txt" "$E2E_WORK/unix.txt" || e2e_fail "the standing sheet's text file is not the text with LF"
grep -q $'\f' "$work/sheet.txt" || e2e_fail "the standing sheet's form feed is gone"

# --- wrong command lines and files that fail: ARGS | STATUS | STANDARD ERROR ---
while IFS='|' read -r args expected_status expected_err; do
    [ -z "$args" ] && continue
    eval "words=($args)"
    run_print "${words[@]}"
    e2e_expect_eq "print $args: status" "$status" "$expected_status"
    e2e_expect_eq "print $args: standard error" "$err" "$(printf '%b' "$expected_err")"
    e2e_expect_eq "print $args: standard output" "$(cat "$E2E_WORK/out")" ""
done <<EOF_CASES
weekly JAN05.LGD|2|tenpin: print: unknown report 'weekly' (standing or handicap)\n$hint
standing JAN05.LGD --colour|2|tenpin: print: unknown option '--colour'\n$hint
standing|2|tenpin: print: which league file?\n$hint
standing NONE.LGD -o old.pdf|1|tenpin: NONE.LGD: no such file
handicap BAD.LGD -o old.pdf|1|tenpin: BAD.LGD: line 1: not what a league file holds on this line
standing JAN05.LGD -o gone/old.pdf|1|tenpin: gone/old.pdf: no such folder
EOF_CASES
e2e_expect_eq "the old file at OUT" "$(cat "$work/old.pdf")" "the old one"
e2e_expect_eq "files left" "$(ls -A "$work" | tr '\n' ' ')" \
    "BAD.LGD JAN05.LGD old.pdf sheet.pdf sheet.txt "

# --- to a terminal: through $PAGER, started without a shell ---
{
    echo '#!/bin/sh'
    printf 'cat > %q\n' "$E2E_WORK/paged"
    echo 'echo "PAGED WITH $1 $LESS"'
} >"$E2E_PATH_FIRST/fake-pager"
chmod +x "$E2E_PATH_FIRST/fake-pager"
{
    echo '#!/bin/sh'
    printf 'cd %q || exit 1\n' "$work"
    printf 'PATH=%q PAGER=%q %q print standing JAN05.LGD\n' "$E2E_PATH_FIRST:$PATH" \
        "fake-pager --first" "$E2E_TENPIN"
    echo 'echo "print ended with status $?"'
    echo 'exec sleep 3600'
} >"$E2E_WORK/paged.sh"
E2E_SOCKET="tenpin-e2e-$$-print-command"
E2E_SOCKETS+=("$E2E_SOCKET")
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "sh $(printf %q "$E2E_WORK/paged.sh")" || e2e_fail "tmux could not start a session"
e2e_wait_for "print ended with status 0"
e2e_wait_for "PAGED WITH --first FRX"
cmp -s "$E2E_WORK/paged" "$golden/standing_sheet_handicap.txt" ||
    e2e_fail "the pager did not get the golden printout"

echo "PASS: print_command"
