# SPDX-License-Identifier: MIT
"""The commands that read a whole season: `tenpin history` and `tenpin
publish` over the league files of a 34-week season of the largest league,
timed as a user runs them (the whole process, median of several runs)."""
import os
import re
import statistics
import subprocess
import tempfile
import time

RUNS = 9
TARGET_MS = 200
# Their times on 2027-01-02, before they read the folder as a season in
# bowled order: the season reader keeps within them.
HISTORY_MS_BEFORE, PUBLISH_MS_BEFORE = 10, 20
# Their instructions (callgrind, the whole process) on 2027-01-02, before the
# season was held as its weekly values and the charts' numbers written with
# to_chars: the target is half of them at most.
HISTORY_INSTRUCTIONS_BEFORE = 58_710_087
PUBLISH_INSTRUCTIONS_BEFORE = 153_640_340
# The awards and the league sheet, whole processes each.
SEASON_COMMAND_TARGET_MS = 50


def _median_ms(command, cwd):
    times = []
    for _ in range(RUNS):
        started = time.perf_counter()
        subprocess.run(command, cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE)
        times.append((time.perf_counter() - started) * 1000)
    return statistics.median(times)


def _instructions(command, cwd):
    """Instructions of the command's own process, as callgrind counts them.
    publish makes the league sheet's PDF in a process of its own: callgrind
    reports that child first, with its parent's count up to the fork in it,
    so the figure is taken from the line of the process that was started."""
    err = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command,
                         cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         text=True).stderr
    pid = re.search(r"==(\d+)== Command:", err).group(1)
    return int(re.search(rf"=={pid}== I\s+refs:\s+([\d,]+)", err).group(1).replace(",", ""))


def rows(build):
    """Table rows (case, figure, compared with, ratio, target) of both commands."""
    build = os.path.abspath(build)
    tenpin = os.path.join(build, "tenpin")
    with tempfile.TemporaryDirectory(prefix="tenpin-bench-season-") as work:
        leagues = os.path.join(work, "leagues")
        made = subprocess.run([os.path.join(build, "tenpin_season_files"), leagues, "34"],
                              check=True, capture_output=True, text=True).stdout.strip()
        files = len([n for n in os.listdir(leagues) if n.upper().endswith(".LGD")])
        history = _median_ms([tenpin, "history", leagues], work)
        awards = _median_ms([tenpin, "awards", leagues], work)
        newest = max((os.path.join(leagues, n) for n in os.listdir(leagues)
                      if n.upper().endswith(".LGD")), key=os.path.getmtime)
        league_pdf = _median_ms([tenpin, "print", "league", newest, "-o",
                                 os.path.join(work, "league.pdf")], work)
        publish = _median_ms([tenpin, "publish", leagues, "-o", os.path.join(work, "site")], work)
        history_instructions = _instructions([tenpin, "history", leagues], work)
        publish_instructions = _instructions([tenpin, "publish", leagues, "-o", os.path.join(work, "site")],
                                             work)
        site = sum(os.path.getsize(os.path.join(work, "site", n))
                   for n in os.listdir(os.path.join(work, "site")))
    out = []
    for case, ms, what in (("tenpin history, a 34-week season of the largest league", history,
                            f"{files} league files"),
                           ("tenpin publish, the same season", publish,
                            f"{files} league files, a site of {site / 1024:.0f} KiB")):
        verdict = "meets" if ms < TARGET_MS else "misses"
        out.append((case, f"{ms:.1f} ms", what, "", f"{verdict} < {TARGET_MS} ms"))
    # The site has had a league sheet's PDF since: its time is now the PDF's.
    for case, ms, before, then in (("tenpin history, within its time before the season reader", history,
                                    HISTORY_MS_BEFORE, ""),
                                   ("tenpin publish, within its time before the season reader", publish,
                                    PUBLISH_MS_BEFORE,
                                    f" (with no league sheet PDF then; it takes {league_pdf:.0f} ms alone)")):
        verdict = "meets" if ms <= before else "misses"
        out.append((case, f"{ms:.1f} ms", f"{before} ms before{then}", f"{ms / before:.2f}x",
                    f"{verdict} <= {before} ms"))
    for case, n, before in (("tenpin history: instructions (callgrind)", history_instructions,
                             HISTORY_INSTRUCTIONS_BEFORE),
                            ("tenpin publish: instructions (callgrind)", publish_instructions,
                             PUBLISH_INSTRUCTIONS_BEFORE)):
        ratio = n / before
        verdict = "meets" if ratio <= 0.5 else "misses"
        out.append((case, f"{n / 1e6:.1f} M", f"{before / 1e6:.1f} M before", f"{ratio:.2f}x",
                    f"{verdict} <= 0.5x"))
    for case, ms in (("tenpin awards, the same season", awards),
                     ("tenpin print league of its last week, a PDF", league_pdf)):
        verdict = "meets" if ms < SEASON_COMMAND_TARGET_MS else "misses"
        out.append((case, f"{ms:.1f} ms", f"{files} league files", "",
                    f"{verdict} < {SEASON_COMMAND_TARGET_MS} ms"))
    return out, made
