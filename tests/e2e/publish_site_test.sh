# SPDX-License-Identifier: MIT
# The published site in a real browser: tenpin publish over the demo weeks,
# the pages well-formed, the standings in order and every chart drawn.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
E2E_SOURCE=$(realpath "$E2E_SOURCE")

command -v xmllint >/dev/null || e2e_fail "xmllint is not installed (scripts/install-deps installs libxml2-utils)"
command -v chromium >/dev/null || e2e_fail "chromium is not installed (scripts/install-deps installs it)"
command -v python3 >/dev/null || e2e_fail "python3 is not installed"

cd "$E2E_WORK" || e2e_fail "no work folder"
mkdir leagues
for week in START JAN05 JAN12 JAN19; do cp "$E2E_SOURCE/examples/demo/$week.LGD" leagues/; done
touch -d '22 days ago' leagues/START.LGD
touch -d '15 days ago' leagues/JAN05.LGD
touch -d '8 days ago' leagues/JAN12.LGD
touch -d '1 day ago' leagues/JAN19.LGD

"$E2E_TENPIN" publish leagues -o site 2>err.txt || e2e_fail "publish failed: $(cat err.txt)"
e2e_expect_eq "publish's standard error" "$(cat err.txt)" ""
for page in index.html history.html awards.html; do
    xmllint --noout "site/$page" 2>xml.txt || e2e_fail "$page is not well-formed: $(cat xml.txt)"
done

# Every chart and sparkline laid out by the browser, with lines of some length.
measure='<script>
(function () {
  var out = [];
  document.querySelectorAll("svg.chart, svg.spark").forEach(function (svg, i) {
    var box = svg.getBoundingClientRect(), length = 0, lines = 0;
    svg.querySelectorAll("polyline").forEach(function (line) {
      if (getComputedStyle(line).stroke !== "none") { length += line.getTotalLength(); lines++; }
    });
    var drawn = box.width > 40 && box.height > 10 && (lines === 0 ? svg.classList.contains("spark") : length > 0);
    out.push((svg.id || svg.getAttribute("class") + i) + " " + (drawn ? "drawn" : "NOT DRAWN") +
             " " + Math.round(box.width) + "x" + Math.round(box.height) + " lines " + lines);
  });
  var pre = document.createElement("pre");
  pre.id = "chart-report";
  pre.textContent = out.join("\n");
  document.body.appendChild(pre);
})();
</script>'

browse() {  # PAGE FILE: the DOM of the page once the browser has laid it out
    local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
                 --disable-component-update --disable-sync --user-data-dir="$E2E_WORK/chromium-$2"
                 --window-size=1280,2000 --allow-file-access-from-files)
    [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
    timeout 90 chromium "${flags[@]}" --dump-dom "file://$E2E_WORK/site/$1" >"$2" 2>chromium.txt ||
        e2e_fail "chromium could not show $1: $(tail -3 chromium.txt)"
}

for page in index history; do
    python3 - "site/$page.html" "site/$page-measured.html" "$measure" <<'PY' || e2e_fail "no </body> in $page.html"
import sys
text = open(sys.argv[1], encoding="utf-8").read()
assert "</body>" in text
open(sys.argv[2], "w", encoding="utf-8").write(text.replace("</body>", sys.argv[3] + "</body>"))
PY
    browse "$page-measured.html" "$page.dom"
done

# The text the browser shows: the standings rows, in the order of the standings.
python3 - index.dom >rows.txt <<'PY' || e2e_fail "no standings table in index.html"
import sys
from html.parser import HTMLParser

class Rows(HTMLParser):
    def __init__(self):
        super().__init__()
        self.depth, self.rows, self.cell = 0, [], None
    def handle_starttag(self, tag, attrs):
        if tag == "table" and ("class", "standings") in attrs:
            self.depth = 1
        elif self.depth and tag == "tr":
            self.rows.append([])
        elif self.depth and tag in ("td", "th"):
            self.cell = ""
    def handle_endtag(self, tag):
        if self.depth and tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell.strip())
            self.cell = None
        elif tag == "table":
            self.depth = 0
    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data

parser = Rows()
parser.feed(open(sys.argv[1], encoding="utf-8").read())
if not parser.rows:
    sys.exit(1)
for row in parser.rows:
    print(" | ".join(row))
PY
e2e_expect_eq "standings as the browser shows them" "$(cat rows.txt)" "Place | Team | Won | Lost | Pins | Average
1 | PIN PALS | 6 | 3 | 7101 | 789
2 | GUTTER GANG | 6 | 3 | 6875 | 763
3 | SPARE PARTS | 5 | 4 | 7048 | 783
4 | ALLEYCATS | 4 | 5 | 7097 | 788
5 | TEN PIN TOADS | 4 | 5 | 6910 | 767
6 | SPLIT HAPPENS | 4 | 5 | 6823 | 758
7 | LUCKY STRIKES | 4 | 5 | 6788 | 754
8 | STRIKERS | 3 | 6 | 7009 | 778"

# The standings come first, then the high games, the teams and the substitutes.
order=$(grep -o '<h2>[^<]*</h2>' index.dom | sed 's/<[^>]*>//g' | paste -sd, -)
e2e_expect_eq "the index page's sections" "$order" "Standings,High games,Teams,Substitutes"

report() {  # DOM: the chart report's lines
    python3 -c '
import re, sys, html
m = re.search(r"<pre id=\"chart-report\">(.*?)</pre>", open(sys.argv[1], encoding="utf-8").read(), re.S)
print(html.unescape(m.group(1)) if m else "")' "$1"
}
report index.dom >index-charts.txt
report history.dom >history-charts.txt
grep -q "NOT DRAWN" index-charts.txt history-charts.txt && e2e_fail "charts not drawn: $(grep -h 'NOT DRAWN' index-charts.txt history-charts.txt)"
# One sparkline a bowler and substitute of the week: 8 teams of 4, 2 substitutes.
e2e_expect_eq "sparklines drawn on the index page" "$(grep -c '^spark[0-9]* drawn' index-charts.txt)" "34"
# The race of all teams, two charts a team, one of the substitutes.
e2e_expect_eq "charts drawn on the history page" "$(grep -c ' drawn ' history-charts.txt)" "18"
grep -q '^race-chart drawn .* lines 8$' history-charts.txt || e2e_fail "the race chart has not a line per team: $(grep race history-charts.txt)"
grep -q '^team-3-averages drawn .* lines 4$' history-charts.txt || e2e_fail "PIN PALS' averages: $(grep team-3-averages history-charts.txt)"

# A second publish replaces the site whole.
touch site/stale.html
"$E2E_TENPIN" publish leagues -o site || e2e_fail "the second publish failed"
[ -e site/stale.html ] && e2e_fail "the old site was not replaced whole"
exit 0
