#!/usr/bin/env python3
"""make bench: runs every benchmark of the build in BUILD and prints one table,
also written to OUT with the machine's processor and the date.

Usage: run.py BUILD OUT
"""
import datetime
import json
import os
import platform
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pty_bench  # noqa: E402

KEYS = 2000
MIB = 1024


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
        result[name] = {"us": b["real_time"] * scale, "keys": b.get("keys")}
        if b.get("error_occurred"):
            raise RuntimeError(f"{name}: {b.get('error_message')}")
    return result


def season(build):
    out = subprocess.run([os.path.join(build, "tenpin_season")], check=True,
                         capture_output=True, text=True, cwd=build).stdout
    return json.loads(out)


def us(value):
    if value >= 1000:
        return f"{value / 1000:.2f} ms"
    return f"{value:.1f} µs"


def table(g, s, pty, floor):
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
    row("Averages pass, 180 bowlers and 30 subs", us(g["AveragesPass"]["us"]), "", "")
    row("sortStandings, 36 teams", us(g["SortStandings"]["us"]), "", "")
    row("offerHighGame, a week's 3168 results", us(g["HighGameOffers"]["us"]), "", "")
    week, bare = g["WeekReplayed"], g["WeekReplayedWithoutDrawing"]
    share = (week["us"] - bare["us"]) / week["us"] * 100
    row(f"A whole week in-process ({int(week['keys'] or 0)} keys, 36 sheets)", us(week["us"]),
        f"drawing off: {us(bare['us'])}", f"{share:.0f} % drawing")

    c = pty["cases"]

    def bytes_row(case, kind, target):
        e = c[kind]
        verdict = ""
        if target:
            verdict = "meets" if e["ratio"] <= target else "misses"
        row(case, f"{e['bytes_per_key']:.1f} B/key", f"minimum {e['minimum_per_key']:.1f} B "
            f"({e['changed_cells_per_key']:.1f} cells)", f"{e['ratio']:.2f} x",
            f"{verdict} ≤ {target} x" if target else "")

    bytes_row("Bytes: type a character into a field", "field: type a character", 1.5)
    bytes_row("Bytes: backspace in a field", "field: backspace", 1.5)
    bytes_row("Bytes: move the files-menu highlight", "files menu highlight", 1.5)
    bytes_row("Bytes: type a digit in the score sheet", "sheet: type a digit", 1.5)
    bytes_row("Bytes: move between score-sheet cells", "sheet: move a cell", 1.5)
    bytes_row("Bytes: main menu to the date screen", "main menu to date screen", None)
    bytes_row("Bytes: subs question to the score sheet", "subs question to score sheet", None)

    def latency_row(case, kinds, cpu):
        lat = []
        for kind in kinds:
            lat += c[kind]["latencies_all"]
        p50 = pty_bench.percentile(lat, 50) * 1000
        p99 = pty_bench.percentile(lat, 99) * 1000
        row(case, f"p50 {p50:.2f} ms, p99 {p99:.2f} ms",
            f"pty round trip p50 {floor['p50_ms']:.2f}, p99 {floor['p99_ms']:.2f} ms",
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


def print_command(build):
    """Wall time of `tenpin print standing` of the largest league into a PDF:
    a fresh process each time, font lookup included; median of five."""
    with tempfile.TemporaryDirectory(prefix="tenpin-bench-print-") as work:
        league = os.path.join(work, "LARGEST.LGD")
        subprocess.run([os.path.join(build, "tenpin_make_league"), league], check=True)
        times, pdf = [], os.path.join(work, "LARGEST-standing.pdf")
        for _ in range(5):
            start = time.perf_counter()
            subprocess.run([os.path.join(build, "tenpin"), "print", "standing", league,
                            "-o", pdf], check=True)
            times.append((time.perf_counter() - start) * 1e6)
        return {"us": sorted(times)[2], "bytes": os.path.getsize(pdf)}


def report_rows(g, command):
    """The printed reports: the standing sheet of the largest league as PDF."""
    pdf, text = g["StandingSheetPdf"]["us"], g["StandingSheetText"]["us"]
    target = 50_000
    return [
        ("Standing sheet PDF of the largest league, in-process", us(pdf),
         f"its text alone: {us(text)}", f"{pdf / text:.1f} x",
         "meets < 50 ms" if pdf < target else "misses < 50 ms"),
        ("`tenpin print standing` of it to a PDF, a new process", us(command["us"]),
         f"{command['bytes'] // 1024} KiB written", "",
         "meets < 50 ms" if command["us"] < target else "misses < 50 ms"),
    ]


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
    floor = pty["round_trip"]
    rows = table(g, s, pty, floor)
    print("The print command ...", file=sys.stderr)
    rows += report_rows(g, print_command(build))
    text = markdown(rows)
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
