# SPDX-License-Identifier: MIT
# The published site on a phone and on paper (the week, the season, the
# awards, the schedule and an index of leagues), in headless Chromium at a true
# 390-pixel viewport (site_in_browser.py drives it over its DevTools pipe):
# nothing wider than the phone's screen, chart labels of 12 px or more, tap
# targets 44 px tall; printed, nothing over anything else and every word of
# the tables there. Over the demo season, a league of names far longer than
# any field, and a hand-made file with a form feed in a name (the pages stay
# well-formed XML).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
E2E_SOURCE=$(realpath "$E2E_SOURCE")

for tool in xmllint chromium python3 pdftotext; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps installs it)"
done

cd "$E2E_WORK" || e2e_fail "no work folder"
mkdir demo long oddkind
for week in START JAN05 JAN12 JAN19; do cp "$E2E_SOURCE/examples/demo/$week.LGD" demo/; done
cp "$E2E_SOURCE"/examples/demo/*.sheets.json demo/
touch -d '22 days ago' demo/START.LGD
touch -d '15 days ago' demo/JAN05.LGD demo/JAN05.sheets.json
touch -d '8 days ago' demo/JAN12.LGD demo/JAN12.sheets.json
touch -d '1 day ago' demo/JAN19.LGD demo/JAN19.sheets.json
cp "$E2E_SOURCE/fuzz/seeds/LONGNAME.LGD" long/
cp "$E2E_SOURCE/fuzz/seeds/ODDKIND.LGD" oddkind/
grep -q $'\f' oddkind/ODDKIND.LGD || e2e_fail "the hand-made file has no form feed in a name"

for league in demo long oddkind; do
    "$E2E_TENPIN" publish "$league" -o "site-$league" 2>err.txt || e2e_fail "publish $league failed: $(cat err.txt)"
    for page in index.html history.html; do
        xmllint --noout "site-$league/$page" 2>xml.txt ||
            e2e_fail "$league's $page is not well-formed: $(head -5 xml.txt)"
    done
done
grep -q '&#9792;' site-oddkind/index.html || e2e_fail "the form feed in a name is not shown as its glyph"

# The demo's site with its schedule (next week's pairings on the front page,
# the week just bowled from its kept sheets), and the index of several leagues.
"$E2E_TENPIN" publish demo -o site-schedule --weeks 30 --start 2027-01-05 --position 15,30 2>err.txt ||
    e2e_fail "publish with a schedule failed: $(cat err.txt)"
"$E2E_TENPIN" publish demo long -o site-leagues 2>err.txt || e2e_fail "publish of two leagues failed: $(cat err.txt)"

for page in site-demo/index.html site-demo/history.html site-demo/awards.html site-long/index.html \
    site-long/history.html site-long/awards.html site-schedule/index.html site-schedule/schedule.html \
    site-leagues/index.html; do
    xmllint --noout "$page" 2>xml.txt || e2e_fail "$page is not well-formed: $(head -5 xml.txt)"
    python3 "$E2E_SOURCE/tests/e2e/site_in_browser.py" "$page" "$E2E_WORK" >faults.txt 2>&1 ||
        e2e_fail "$page in the browser:
$(cat faults.txt)"
done
echo "PASS: site_on_a_phone"
