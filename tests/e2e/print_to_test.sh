# SPDX-License-Identifier: MIT
# Reports into a folder instead of the spooler (--print-to DIR, and the
# variable TENPIN_PRINT_TO): the real program shows the same screens and
# leaves each sheet there as a PDF and a text file, the text byte for byte
# the golden printout, the PDF's text the same lines in an embedded font; a
# folder that cannot be written is "Printer not online" and the main menu.
source "$(dirname "$0")/lib.sh"
# faketime's shared memory is the superuser's, closed to the other user the
# program runs as here: the real clock, and no title screen to wait through.
E2E_REAL_TIME=1
e2e_init "$@"

golden="$E2E_SOURCE/tests/golden"
for tool in pdftotext pdffonts pdfinfo setpriv; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps)"
done

league="$E2E_WORK/league"
printed="$E2E_WORK/printed"
mkdir -p "$league" "$printed"
cp "$golden/standing_sheet_league.LGD" "$league/JAN05.LGD"
# Started as another user where the test runs as the superuser, for whom
# no folder is read-only; the test's files must then be open to it.
chmod 755 "$E2E_WORK" "$league" "$printed"
chmod 644 "$league/JAN05.LGD"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$printed"

# The program started with arguments of its own, through a wrapper in
# place of the binary (the pid stays the program's: each step execs).
real_tenpin=$E2E_TENPIN
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
start_with() {
    {
        echo '#!/bin/sh'
        printf 'exec'
        local word
        for word in "${as_user[@]}" "$real_tenpin" "$@"; do printf ' %q' "$word"; done
        echo
    } >"$E2E_WORK/tenpin-with-options"
    chmod 755 "$E2E_WORK/tenpin-with-options"
    E2E_TENPIN="$E2E_WORK/tenpin-with-options"
}

# Waits for the report's two files and the main menu after them.
wait_for_files() {
    local stem=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    # The menu stays under the printing message: the message gone, it is back whole.
    until [ -e "$stem.pdf" ] && [ -e "$stem.txt" ] && e2e_snap &&
        grep -qF "M A I M  M E N U" "$E2E_WORK/screen.txt" &&
        ! grep -qF "Printing" "$E2E_WORK/screen.txt"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "no files $stem.pdf and $stem.txt"
        sleep 0.05
    done
}

# The PDF's text, laid out in the font's pitch, without the left margin and
# trailing blanks, against the text file's lines.
expect_pdf_text() {
    local pdf=$1 txt=$2
    local got expected
    got=$(pdftotext -layout -fixed 6.0205 "$pdf" - | tr -d '\f' |
        perl -ne 's/\s+$//; push @l, $_; END {
            my $m = 1e9; for (@l) { next unless length; /^( *)/; $m = length $1 if length $1 < $m }
            pop @l while @l && !length $l[-1];
            print substr($_, $m <= length $_ ? $m : length $_), "\n" for @l }')
    expected=$(tr -d '\r\f' <"$txt" | sed 's/ *$//' | perl -0pe 's/\n+\z/\n/')
    [ "$got" == "$expected" ] ||
        e2e_fail "the text of $pdf is not the report's: $(diff <(echo "$got") <(echo "$expected") | head)"
    pdffonts "$pdf" | grep -q 'DejaVuSansMono.* yes \+yes' ||
        e2e_fail "the font is not embedded in $pdf: $(pdffonts "$pdf")"
}

# --- --print-to DIR: the standing sheet and the games-with-handicap sheet ---
start_with --no-title --print-to "$printed"
e2e_start "$league"
e2e_wait_for "F I L E S  M E N U" 30
e2e_wait_for "JAN05.LGD"
e2e_keys Enter

e2e_choose 2
e2e_wait_for "Press ESC to abort"
e2e_keys Escape
e2e_wait_for "M A I M  M E N U"
[ -z "$(ls -A "$printed")" ] || e2e_fail "Escape at the printer check still printed: $(ls "$printed")"

e2e_print_sheet 2
wait_for_files "$printed/JAN05-standing"
# The text files have Unix line ends; the printer would get CR LF.
sed 's/\r$//' "$golden/standing_sheet_handicap.txt" >"$E2E_WORK/standing-unix.txt"
sed 's/\r$//' "$golden/handicap_sheet_opened.txt" >"$E2E_WORK/handicap-unix.txt"
cmp -s "$printed/JAN05-standing.txt" "$E2E_WORK/standing-unix.txt" ||
    e2e_fail "the standing sheet's text is not the golden printout with LF line ends"
expect_pdf_text "$printed/JAN05-standing.pdf" "$printed/JAN05-standing.txt"
e2e_expect_eq "PDF title" "$(pdfinfo "$printed/JAN05-standing.pdf" | sed -n 's/^Title: *//p')" \
    "Standing Sheet: MONDAY NIGHT MIXED, JAN 05 1993"
e2e_expect_eq "menu after the sheet" "$(e2e_text 8 30 25)" "2... Print Standing Sheet"

e2e_print_sheet 5
wait_for_files "$printed/JAN05-handicap"
cmp -s "$printed/JAN05-handicap.txt" "$E2E_WORK/handicap-unix.txt" ||
    e2e_fail "the games-with-handicap sheet's text is not the golden printout"
expect_pdf_text "$printed/JAN05-handicap.pdf" "$printed/JAN05-handicap.txt"

# Printed again: the same files, replaced; no temporary file is left.
e2e_print_sheet 2
wait_for_files "$printed/JAN05-standing"
e2e_expect_eq "files after printing again" "$(ls -A "$printed" | tr '\n' ' ')" \
    "JAN05-handicap.pdf JAN05-handicap.txt JAN05-standing.pdf JAN05-standing.txt "
e2e_choose 7
e2e_wait_exit >/dev/null

# --- TENPIN_PRINT_TO naming a folder that cannot be written ---
locked="$E2E_WORK/locked"
mkdir -p "$locked"
chmod 555 "$locked"
start_with --no-title
e2e_start "$league" "TENPIN_PRINT_TO=$locked"
e2e_wait_for "F I L E S  M E N U" 30
e2e_wait_for "JAN05.LGD"
e2e_keys Enter
e2e_print_sheet 2
e2e_wait_for "Printer not online"
e2e_wait_for "Press any key to retry"
e2e_expect_eq "printer message" "$(e2e_text 13 30 18)" "Printer not online"
e2e_expect_eq "retry prompt" "$(e2e_text 14 30 22)" "Press any key to retry"
e2e_type x
# The menu stays under the message: the message gone, it is back whole.
e2e_wait_gone "Printer not online"
e2e_wait_for "M A I M  M E N U"
e2e_expect_eq "menu after the failure" "$(e2e_text 8 30 25)" "2... Print Standing Sheet"
[ -z "$(ls -A "$locked")" ] || e2e_fail "the read-only folder got files: $(ls -A "$locked")"

echo "PASS: print_to"
