#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""make bench: runs every benchmark of the build in BUILD and prints one table,
also written to OUT with the machine's processor and the date.

Usage: run.py BUILD OUT
"""
import datetime
import json
import os
import platform
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floor  # noqa: E402
import pty_bench  # noqa: E402
import publish_bench  # noqa: E402

KEYS = 2000
MIB = 1024
# The terminal types the tests cover: the journey's bytes are measured on each.
TERMINAL_TYPES = ["xterm-256color", "screen", "tmux-256color", "linux", "vt100"]

# The changes of the journey: per-key ones, and full-screen ones; every one
# held to ncurses' bytes on every terminal type, frame by frame.
PER_KEY = [
    ("field: type a character", "type a character into a field"),
    ("field: backspace", "backspace in a field"),
    ("files menu highlight", "move the files-menu highlight"),
    ("main menu: type a choice", "type a main-menu choice"),
    ("lane: type a digit", "a digit in a lane field"),
    ("sheet: type a digit", "type a digit in the score sheet"),
    ("sheet: move a cell", "move between score-sheet cells"),
]
FULL_SCREEN = [
    ("start-up", "start-up (the title screen)"),
    ("title screen to files menu", "title screen to the files menu"),
    ("files menu to main menu", "files menu to the main menu"),
] + [(f"main menu to {name}", f"main menu to {name}") for name in (
    "date screen", "standing sheet", "save data", "edit scores", "games with handicap",
    "high games", "colours")] + [(f"{name} to main menu", f"{name} back to the main menu") for name in (
    "standing sheet", "save data", "edit scores", "games with handicap", "high games",
    "colours")] + [("subs question to score sheet", "subs question to the score sheet")]


def processor():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or platform.machine()


def google_benchmarks(build):
    """Median of five runs of each case, in microseconds (real time)."""
    with tempfile.TemporaryDirectory(prefix="tenpin-bench-") as work:
        out = subprocess.run(
            [os.path.join(build, "tenpin_benchmarks"), "--benchmark_format=json",
             "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
            cwd=work, check=True, capture_output=True, text=True).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].split("/")[0]
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        result[name] = {"us": b["real_time"] * scale, "keys": b.get("keys"),
                        "plain_us": b.get("plain_us")}
        if b.get("error_occurred"):
            raise RuntimeError(f"{name}: {b.get('error_message')}")
    return result


def season(build):
    out = subprocess.run([os.path.join(build, "tenpin_season")], check=True,
                         capture_output=True, text=True, cwd=build).stdout
    return json.loads(out)


def frames(build):
    """The journey's frames through tenpin's writer and through ncurses on each
    terminal type, and the floor of each; fails when a figure comes out below
    its floor, which no lower bound allows."""
    result = {}
    with tempfile.TemporaryDirectory(prefix="tenpin-frames-") as work:
        for term in TERMINAL_TYPES:
            path = os.path.join(work, f"frames-{term}.txt")
            reference = os.path.join(work, f"ncurses-{term}.txt")
            subprocess.run([os.path.join(build, "tenpin_frames"), "record", path, term], check=True)
            with open(reference, "w") as out:
                subprocess.run([os.path.join(build, "tenpin_ncurses_reference"), path, term],
                               stdout=out, check=True)
            measured = floor.measure(path, reference)
            if measured["below_floor"]:
                raise RuntimeError(f"{term}: figures below the floor:\n" +
                                   "\n".join(measured["below_floor"]))
            result[term] = measured["kinds"]
        instructions = writer_instructions(build, os.path.join(work, "frames-xterm-256color.txt"))
    return result, instructions


def writer_instructions(build, frames_path):
    """Instructions of one full-screen change (the main menu to the high-game
    screen and back, on xterm-256color), the whole call: tenpin's writer
    writing the frame, and ncurses putting the changed cells into its window
    and refreshing it. Counted whole (no function toggled), as the difference
    between 110 and 10 repeats of each way, so that starting up counts for
    nothing."""
    def collected(command, repeats):
        out = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command(repeats),
            check=True, capture_output=True, text=True).stderr
        return int(re.search(r"Collected : (\d+)", out).group(1))

    def per_change(command):
        return (collected(command, 110) - collected(command, 10)) / 200

    tenpin = per_change(lambda n: [os.path.join(build, "tenpin_frames"), "cost", str(n)])
    ncurses = per_change(lambda n: [os.path.join(build, "tenpin_ncurses_reference"), "--cost",
                                    str(n), frames_path])
    return {"tenpin": tenpin, "ncurses": ncurses}


def bytes_table(f):
    """Each transition of the journey on each terminal type: tenpin's bytes,
    ncurses' and the floor's (a lower bound), and tenpin's ratio to the floor."""
    lines = ["| Transition | " + " | ".join(TERMINAL_TYPES) + " |",
             "|---|" + "---|" * len(TERMINAL_TYPES)]
    over = {term: 0 for term in TERMINAL_TYPES}
    for kind, label in PER_KEY + FULL_SCREEN:
        cells = []
        for term in TERMINAL_TYPES:
            e = f[term][kind]
            t, n, least = (e[k] / e["frames"] for k in ("tenpin", "ncurses", "floor"))
            ratio = f"{t / least:.2f} x" if least else "-"
            digits = 1 if (kind, label) in PER_KEY else 0
            cells.append(f"{t:.{digits}f} / {n:.{digits}f} / {least:.{digits}f} ({ratio})")
            over[term] += e["over_ncurses"]
        per = " per key" if (kind, label) in PER_KEY else ""
        lines.append(f"| {label}{per} | " + " | ".join(cells) + " |")
    frames_over = [f"{over[term]}" for term in TERMINAL_TYPES]
    lines.append("| Frames above ncurses' (target: none) | " + " | ".join(frames_over) + " |")
    return "\n".join(lines), all(v == 0 for v in over.values())


def us(value):
    if value >= 1000:
        return f"{value / 1000:.2f} ms"
    return f"{value:.1f} µs"


def table(g, s, pty, round_trip, f, instructions):
    rows = []

    def row(case, figure, limit, ratio, verdict=""):
        rows.append((case, figure, limit, ratio, verdict))

    def vs(case, name, limit_name, limit_label):
        a, b = g[name]["us"], g[limit_name]["us"]
        row(case, us(a), f"{limit_label}: {us(b)}", f"{a / b:.1f} x")

    vs("Read the largest league file (read + parse)", "LeagueFileRead", "PlainRead",
       "plain open/read/close")
    row("  of which parsing the bytes", us(g["LeagueFileParse"]["us"]), "", "")
    vs("Write the largest league file (format + atomic save)", "LeagueFileWrite",
       "PlainWriteSyncRename", "plain write + fsync + rename + directory fsync")
    row("  of which formatting the bytes", us(g["LeagueFileFormat"]["us"]),
        f"plain write without fsync: {us(g['PlainWrite']['us'])}", "")
    kept = g["SaveOverKeepingBackup"]
    ratio = kept["us"] / kept["plain_us"]
    row("Save over a league file, keeping its backup (the same bytes)", us(kept["us"]),
        f"plain write + fsync + rename + directory fsync, in turn: {us(kept['plain_us'])}", f"{ratio:.2f} x",
        f"{'meets' if ratio <= 1.3 else 'misses'} ≤ 1.3 x")
    row("Averages pass, 180 bowlers and 30 subs", us(g["AveragesPass"]["us"]), "", "")
    row("sortStandings, 36 teams", us(g["SortStandings"]["us"]), "", "")
    row("offerHighGame, a week's 3168 results", us(g["HighGameOffers"]["us"]), "", "")
    week, bare = g["WeekReplayed"], g["WeekReplayedWithoutDrawing"]
    share = (week["us"] - bare["us"]) / week["us"] * 100
    row(f"A whole week in-process ({int(week['keys'] or 0)} keys, 36 sheets)", us(week["us"]),
        f"drawing off: {us(bare['us'])}", f"{share:.0f} % drawing")

    c = pty["cases"]

    ratio = instructions["tenpin"] / instructions["ncurses"]
    row("Frame writer: one full-screen change, the whole call (callgrind)",
        f"{instructions['tenpin'] / 1000:.0f} k instructions",
        f"ncurses (its window filled and refreshed): {instructions['ncurses'] / 1000:.0f} k",
        f"{ratio:.2f} x", f"{'meets' if ratio <= 0.5 else 'misses'} ≤ 0.5 x ncurses")
    wk = pty["week"]
    in_process = week["us"] / (week["keys"] or 1)
    row(f"A whole week through the real binary in a pty ({wk['keys']} keys)",
        f"{wk['cpu_us_per_key']:.1f} µs CPU/key, {wk['bytes_per_key']:.0f} B/key",
        f"in-process: {in_process:.2f} µs/key", f"{wk['cpu_us_per_key'] / in_process:.0f} x", "")

    def latency_row(case, kinds, cpu):
        lat = []
        for kind in kinds:
            lat += c[kind]["latencies_all"]
        p50 = pty_bench.percentile(lat, 50) * 1000
        p99 = pty_bench.percentile(lat, 99) * 1000
        row(case, f"p50 {p50:.2f} ms, p99 {p99:.2f} ms",
            f"pty round trip p50 {round_trip['p50_ms']:.2f}, p99 {round_trip['p99_ms']:.2f} ms",
            f"{len(lat)} keys, {cpu:.0f} µs CPU/key", "meets p99 < 2 ms" if p99 < 2 else "misses p99 < 2 ms")

    latency_row("Key to screen: typing in a field",
                ["field: type a character", "field: backspace"], pty["field_cpu_us_per_key"])
    latency_row("Key to screen: the score sheet", ["sheet: type a digit", "sheet: move a cell"],
                pty["sheet_cpu_us_per_key"])
    row(f"Peak memory: a season in-process ({s['weeks']} weeks, {s['keys']} keys)",
        f"{s['vmhwm_kib'] / MIB:.1f} MiB", f"in {s['seconds']:.2f} s", "", "")
    loaded = pty["loaded_vmhwm_kib"]
    row("Peak memory: tenpin with the largest league loaded", f"{loaded / MIB:.1f} MiB",
        f"after {2 * KEYS} more keys: {pty['end_vmhwm_kib'] / MIB:.1f} MiB", "",
        "meets < 8 MiB" if max(loaded, pty["end_vmhwm_kib"]) < 8 * MIB else "misses < 8 MiB")
    return rows


def median_run_us(command):
    """Wall time of `command` as a fresh process, median of five, in µs."""
    times = []
    for _ in range(5):
        start = time.perf_counter()
        subprocess.run(command, check=True)
        times.append((time.perf_counter() - start) * 1e6)
    return sorted(times)[2]


def print_command(build):
    """Wall time of `tenpin print standing` of the largest league into a PDF:
    a fresh process each time, font lookup included; median of five."""
    with tempfile.TemporaryDirectory(prefix="tenpin-bench-print-") as work:
        league = os.path.join(work, "LARGEST.LGD")
        subprocess.run([os.path.join(build, "tenpin_make_league"), league], check=True)
        pdf = os.path.join(work, "LARGEST-standing.pdf")
        took = median_run_us([os.path.join(build, "tenpin"), "print", "standing", league, "-o", pdf])
        return {"us": took, "bytes": os.path.getsize(pdf)}


def report_rows(g, command):
    """The printed reports: the standing sheet of the largest league as PDF."""
    pdf, text = g["StandingSheetPdf"]["us"], g["StandingSheetText"]["us"]
    target = 50_000
    return [
        ("Standing sheet PDF of the largest league, in the program (made in a process of its own)", us(pdf),
         f"its text alone: {us(text)}", f"{pdf / text:.1f} x",
         "meets < 50 ms" if pdf < target else "misses < 50 ms"),
        ("`tenpin print standing` of it to a PDF, a new process", us(command["us"]),
         f"{command['bytes'] // 1024} KiB written", "",
         "meets < 50 ms" if command["us"] < target else "misses < 50 ms"),
    ]


def season_commands(build, g):
    """The commands around the season on the largest league: the schedule
    in-process and as a whole process (36 teams over 40 weeks, as CSV)."""
    with tempfile.TemporaryDirectory(prefix="tenpin-bench-season-") as work:
        league = os.path.join(work, "LARGEST.LGD")
        subprocess.run([os.path.join(build, "tenpin_make_league"), league], check=True)
        process = median_run_us([os.path.join(build, "tenpin"), "schedule", league, "--weeks", "40",
                                 "-o", os.path.join(work, "schedule.csv")])
    target = 50_000
    inside = g["Schedule36Teams40Weeks"]["us"]
    sheet = g["LeagueSheetPdf"]["us"]
    return [
        ("Schedule of 36 teams over 40 weeks, in-process", us(inside), "", "",
         "meets < 50 ms" if inside < target else "misses < 50 ms"),
        ("`tenpin schedule` of the largest league, 40 weeks, a new process", us(process), "", "",
         "meets < 50 ms" if process < target else "misses < 50 ms"),
        ("League sheet PDF of the largest league, in-process", us(sheet), "", "",
         "meets < 50 ms" if sheet < target else "misses < 50 ms"),
    ]


def import_rows(build, g):
    """A week of the largest league (36 teams, 540 games) imported from the
    centre's score file: in-process, and `tenpin import` as a new process."""
    with tempfile.TemporaryDirectory(prefix="tenpin-bench-import-") as work:
        league = os.path.join(work, "LARGEST.LGD")
        scores = os.path.join(work, "scores.csv")
        subprocess.run([os.path.join(build, "tenpin_make_league"), league, "15", scores],
                       check=True)
        process = median_run_us([os.path.join(build, "tenpin"), "import", league, scores,
                                 "-o", os.path.join(work, "NEXT.LGD"), "--date", "APR 20 1989"])
    target = 50_000
    inside = g["ImportLargestWeek"]["us"]
    return [
        ("Import of a week of the largest league (540 games), in-process", us(inside), "", "",
         "meets < 50 ms" if inside < target else "misses < 50 ms"),
        ("`tenpin import` of it, a new process", us(process), "", "",
         "meets < 50 ms" if process < target else "misses < 50 ms"),
    ]


def start_up(build):
    """Start-up of `tenpin --version` and of commands that make no PDF, in one
    paired hyperfine run with `nano --version`: median wall times in ms."""
    tenpin = os.path.join(build, "tenpin")
    commands = {"nano --version": "nano --version", "tenpin --version": f"{tenpin} --version",
                "tenpin --help": f"{tenpin} --help",
                "tenpin print --help": f"{tenpin} print --help",
                "tenpin history --help": f"{tenpin} history --help"}
    with tempfile.TemporaryDirectory(prefix="tenpin-start-") as work:
        exported = os.path.join(work, "hyperfine.json")
        subprocess.run(["hyperfine", "-N", "--warmup", "30", "--runs", "500", "--style", "none",
                        "--export-json", exported] + list(commands.values()),
                       check=True, capture_output=True, cwd=work)
        with open(exported) as f:
            results = json.load(f)["results"]
    names = list(commands)
    return {names[i]: r["median"] * 1000 for i, r in enumerate(results)}


def resource_rows(latency, memory, starts):
    rows = []
    changes, echoes = latency["changes"], latency["echoes"]
    p50, p99 = (pty_bench.percentile(changes, p) * 1000 for p in (50, 99))
    e50, e99 = (pty_bench.percentile(echoes, p) * 1000 for p in (50, 99))
    meets = p50 <= 1.5 * e50 and p99 <= 1.2 * e99
    rows.append((f"Key to screen: a full-screen change (main menu to high games, {len(changes)} keys)",
                 f"p50 {p50:.3f} ms, p99 {p99:.3f} ms",
                 f"cat's echo in the same run: p50 {e50:.3f} ms, p99 {e99:.3f} ms",
                 f"{p50 / e50:.2f} x p50, {p99 / e99:.2f} x p99; {latency['cpu_us']:.0f} µs CPU",
                 f"{'meets' if meets else 'misses'} ≤ 1.5 x p50, ≤ 1.2 x p99"))
    after = memory["after_kib"]
    rows.append(("Peak memory: tenpin with the largest league, after printing both sheets to PDF",
                 f"{after / MIB:.1f} MiB", f"before printing: {memory['before_kib'] / MIB:.1f} MiB "
                 "(the PDFs are made in a process of their own)", "",
                 "meets ≤ 8 MiB" if after <= 8 * MIB else "misses ≤ 8 MiB"))
    nano = starts["nano --version"]
    for name, ms in starts.items():
        if name == "nano --version":
            continue
        ratio = ms / nano
        rows.append((f"Start-up: `{name}` (median, paired run)", f"{ms:.2f} ms",
                     f"`nano --version`: {nano:.2f} ms", f"{ratio:.2f} x",
                     f"{'meets' if ratio <= 1.3 else 'misses'} ≤ 1.3 x"))
    return rows


def markdown(rows):
    lines = ["| Case | Figure | Compared with | Ratio | Target |", "|---|---|---|---|---|"]
    for r in rows:
        lines.append("| " + " | ".join(r) + " |")
    return "\n".join(lines)


def main():
    build, out = sys.argv[1], sys.argv[2]
    build = os.path.abspath(build)
    print("Google Benchmark cases ...", file=sys.stderr)
    g = google_benchmarks(build)
    print("A season in-process ...", file=sys.stderr)
    s = season(build)
    if not s["complete"]:
        raise RuntimeError(f"the season did not run through: {s}")
    print("The real tenpin in a pseudo-terminal (the title screen takes 15 s) ...",
          file=sys.stderr)
    pty = pty_bench.run(os.path.join(build, "tenpin"), os.path.join(build, "tenpin_make_league"),
                        KEYS, keep_latencies=True)
    print("A whole week through the real tenpin in a pseudo-terminal ...", file=sys.stderr)
    pty["week"] = pty_bench.whole_week(os.path.join(build, "tenpin"),
                                       os.path.join(build, "tenpin_make_league"),
                                       os.path.join(build, "tenpin_frames"))
    round_trip = pty["round_trip"]
    print("A full-screen change beside cat's echo, the program's memory after two PDFs, "
          "start-up ...", file=sys.stderr)
    latency = pty_bench.full_screen_latency(os.path.join(build, "tenpin"),
                                            os.path.join(build, "tenpin_make_league"))
    memory = pty_bench.memory_after_pdfs(os.path.join(build, "tenpin"),
                                         os.path.join(build, "tenpin_make_league"))
    starts = start_up(build)
    print("Frames through tenpin's writer, ncurses and the floor on each terminal type, and "
          "the writer under callgrind ...", file=sys.stderr)
    f, instructions = frames(build)
    rows = table(g, s, pty, round_trip, f, instructions)
    rows += resource_rows(latency, memory, starts)
    print("The print command ...", file=sys.stderr)
    rows += report_rows(g, print_command(build))
    print("The commands around the season ...", file=sys.stderr)
    rows += season_commands(build, g)
    rows += import_rows(build, g)
    print("tenpin history and publish over a season's league files ...", file=sys.stderr)
    rows += publish_bench.rows(build)[0]
    text = markdown(rows)
    transitions, _ = bytes_table(f)
    text += ("\n\n## Bytes of each transition, on each terminal type\n\n"
             "Each cell: tenpin's bytes / plain ncurses' replaying the same screens / the floor, "
             "and tenpin's ratio to the floor. The floor is a lower bound worked out from the "
             "terminal's own terminfo entry (see bench/floor.py): no way of drawing the change, "
             "in any order, with any of the terminal's sequences, sends fewer bytes; it is not "
             "claimed to be reachable. Start-up counts everything after curses has set its "
             "modes: ncurses' first clearing of the screen included, which tenpin does not "
             "do.\n\n" + transitions)
    print(text)
    load = os.getloadavg()
    header = (f"# Benchmark results\n\n"
              f"Processor: {processor()} ({os.cpu_count()} threads); "
              f"{datetime.date.today().isoformat()}; load average at the end "
              f"{load[0]:.1f}.\n"
              f"Terminal: {pty['term']}, 80 x 25, through a pseudo-terminal. "
              f"Made by `make bench`.\n\n")
    with open(out, "w") as f:
        f.write(header + text + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
