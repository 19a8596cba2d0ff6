# SPDX-License-Identifier: MIT
# The published site on a phone and on paper, in headless Chromium at a true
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
touch -d '22 days ago' demo/START.LGD
touch -d '15 days ago' demo/JAN05.LGD
touch -d '8 days ago' demo/JAN12.LGD
touch -d '1 day ago' demo/JAN19.LGD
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

for league in demo long; do
    for page in index.html history.html; do
        python3 "$E2E_SOURCE/tests/e2e/site_in_browser.py" "site-$league/$page" "$E2E_WORK" >faults.txt 2>&1 ||
            e2e_fail "$league's $page in the browser:
$(cat faults.txt)"
    done
done
echo "PASS: site_on_a_phone"
