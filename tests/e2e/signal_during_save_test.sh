# SPDX-License-Identifier: MIT
# SIGTERM as a week is saved ends the program with the terminal restored and
# leaves the old league file or the new one whole, never a part of one and
# never a temporary file.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

mkdir -p "$E2E_WORK/leagues"
cp "$E2E_SOURCE/examples/demo/JAN19.LGD" "$E2E_WORK/leagues/"
old="$E2E_WORK/old.LGD"
cp "$E2E_WORK/leagues/JAN19.LGD" "$old"
# The new file differs from the old one only in the colours on line 2.
new="$E2E_WORK/new.LGD"
sed '2s/  15  1  /  14  1  /' "$old" >"$new"
cmp -s "$old" "$new" && e2e_fail "the colours of the demo league are not 15 on 1"

for attempt in 1 2 3; do
    e2e_start "$E2E_WORK/leagues"
    e2e_wait_for "F I L E S  M E N U" 40
    e2e_keys Enter
    e2e_wait_for "[ Enter Choice (1-8) :"
    e2e_type 8
    e2e_keys Enter
    e2e_wait_for "Forground Color (0-15)"
    e2e_type 14
    e2e_keys Enter
    e2e_wait_for "Background Color (0-7)"
    e2e_type 1
    e2e_keys Enter
    e2e_wait_for "This is your color combination"
    e2e_keys Enter
    e2e_wait_for "[ Enter Choice (1-8) :"
    e2e_type 3
    e2e_keys Enter
    e2e_wait_for "Enter a three character Month"
    e2e_type JAN
    e2e_keys Enter
    e2e_wait_for "Date Bowled"
    e2e_type 19
    e2e_keys Enter
    e2e_signal TERM
    status=$(e2e_wait_exit)
    e2e_expect_eq "status after SIGTERM" "$status" "143"
    e2e_tty_sane
    file="$E2E_WORK/leagues/JAN19.LGD"
    cmp -s "$file" "$old" || cmp -s "$file" "$new" ||
        e2e_fail "JAN19.LGD is neither the old file nor the new one"
    leftover=$(find "$E2E_WORK/leagues" -name '.tenpin-*.tmp')
    [ -z "$leftover" ] || e2e_fail "a temporary file was left: $leftover"
    cp "$old" "$file"
done
echo "ok"
