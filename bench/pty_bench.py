#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the real tenpin in a pseudo-terminal of 80 x 25 and measures what it
writes: the bytes of each answering update, the time from a key to the
update's last byte, and the processor time and bytes of a whole week of the
largest league typed key by key. (The floor of each update's bytes is
worked out in floor.py over the same screens replayed in-process.)

Usage: pty_bench.py TENPIN MAKE_LEAGUE FRAMES_TOOL [KEYS]   (prints one JSON object)
"""
import curses
import fcntl
import json
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROWS, COLUMNS = 25, 80
TERM = "xterm-256color"
# The system calls a program blocks in while it waits for a key.
WAITING_CALLS = {"0", "7", "271", "23", "270"}  # read, poll, ppoll, select, pselect6


class Pen:
    """The terminal's drawing attributes: colours (None = default) and flags."""

    __slots__ = ("fg", "bg", "bold", "blink", "reverse")

    def __init__(self, fg=None, bg=None, bold=False, blink=False, reverse=False):
        self.fg, self.bg, self.bold, self.blink, self.reverse = fg, bg, bold, blink, reverse

    def key(self):
        return (self.fg, self.bg, self.bold, self.blink, self.reverse)

    def copy(self):
        return Pen(*self.key())


class Emulator:
    """The part of an xterm that curses uses: enough to know every cell."""

    def __init__(self, bce=True):
        self.bce = bce  # erasing leaves the pen's background (else the default)
        self.pen = Pen()
        self.reset_screen()
        self.pending = b""
        self.bells = 0
        self.last_char = " "

    def reset_screen(self):
        self.cells = [[(" ", None, None, False, False, False)] * COLUMNS for _ in range(ROWS)]
        self.row = self.column = 0
        self.wrap_next = False
        self.top, self.bottom = 0, ROWS - 1
        self.saved = (0, 0, Pen())

    def blank(self):
        return (" ", None, self.pen.bg if self.bce else None, False, False, False)

    # --- output ---
    def feed(self, data):
        data = self.pending + data
        self.pending = b""
        i, n = 0, len(data)
        while i < n:
            b = data[i]
            if b == 0x1B:
                end = self.escape(data, i)
                if end is None:
                    self.pending = data[i:]
                    return
                i = end
            elif b < 0x20 or b == 0x7F:
                self.control(b)
                i += 1
            else:
                length = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
                if i + length > n:
                    self.pending = data[i:]
                    return
                self.put(data[i:i + length].decode("utf-8", "replace"))
                i += length

    def control(self, b):
        if b == 0x0D:
            self.column, self.wrap_next = 0, False
        elif b == 0x0A or b == 0x0B or b == 0x0C:
            self.index()
        elif b == 0x08:
            self.column, self.wrap_next = max(0, self.column - 1), False
        elif b == 0x09:
            self.column, self.wrap_next = min(COLUMNS - 1, (self.column // 8 + 1) * 8), False
        elif b == 0x07:
            self.bells += 1

    def put(self, ch):
        if self.wrap_next:
            self.column, self.wrap_next = 0, False
            self.index()
        p = self.pen
        self.cells[self.row][self.column] = (ch, p.fg, p.bg, p.bold, p.blink, p.reverse)
        self.last_char = ch
        if self.column == COLUMNS - 1:
            self.wrap_next = True
        else:
            self.column += 1

    def index(self):
        self.wrap_next = False
        if self.row == self.bottom:
            self.scroll_up(1)
        elif self.row < ROWS - 1:
            self.row += 1

    def reverse_index(self):
        self.wrap_next = False
        if self.row == self.top:
            self.scroll_down(1)
        elif self.row > 0:
            self.row -= 1

    def scroll_up(self, count, top=None):
        top = self.top if top is None else top
        for _ in range(count):
            del self.cells[top]
            self.cells.insert(self.bottom, [self.blank()] * COLUMNS)

    def scroll_down(self, count, top=None):
        top = self.top if top is None else top
        for _ in range(count):
            del self.cells[self.bottom]
            self.cells.insert(top, [self.blank()] * COLUMNS)

    def escape(self, data, i):
        """Handles the sequence at data[i] (ESC); returns the index after it."""
        n = len(data)
        if i + 1 >= n:
            return None
        c = data[i + 1]
        if c == ord("["):
            j = i + 2
            while j < n and not (0x40 <= data[j] <= 0x7E):
                j += 1
            if j >= n:
                return None
            self.csi(data[i + 2:j].decode("latin-1"), chr(data[j]))
            return j + 1
        if c == ord("]"):  # operating system command, up to BEL or ST
            j = i + 2
            while j < n and data[j] != 0x07 and not (data[j] == 0x1B and j + 1 < n):
                j += 1
            if j >= n:
                return None
            return j + 1 if data[j] == 0x07 else j + 2
        if c in b"()*+":
            return i + 3 if i + 2 < n else None
        if c == ord("7"):
            self.saved = (self.row, self.column, self.pen.copy())
        elif c == ord("8"):
            self.row, self.column, pen = self.saved
            self.pen = pen.copy()
            self.wrap_next = False
        elif c == ord("M"):
            self.reverse_index()
        elif c == ord("D"):
            self.index()
        elif c == ord("E"):
            self.column = 0
            self.index()
        elif c == ord("c"):
            self.pen = Pen()
            self.reset_screen()
        return i + 2

    def csi(self, body, final):
        private = body.startswith("?") or body.startswith(">")
        text = body.lstrip("?>=")
        params = [int(x) if x.isdigit() else 0 for x in text.split(";")] if text else []
        first = params[0] if params else 0
        count = max(1, first)
        if private:
            if final in "hl" and 1049 in params:
                self.reset_screen()
            return
        if final in "Hf":
            row = params[0] if len(params) > 0 and params[0] else 1
            column = params[1] if len(params) > 1 and params[1] else 1
            self.row, self.column = min(row, ROWS) - 1, min(column, COLUMNS) - 1
            self.wrap_next = False
        elif final == "A":
            self.row, self.wrap_next = max(0, self.row - count), False
        elif final == "B":
            self.row, self.wrap_next = min(ROWS - 1, self.row + count), False
        elif final == "C":
            self.column, self.wrap_next = min(COLUMNS - 1, self.column + count), False
        elif final == "D":
            self.column, self.wrap_next = max(0, self.column - count), False
        elif final in "G`":
            self.column, self.wrap_next = min(count, COLUMNS) - 1, False
        elif final == "d":
            self.row, self.wrap_next = min(count, ROWS) - 1, False
        elif final == "J":
            rows = {0: range(self.row + 1, ROWS), 1: range(0, self.row), 2: range(ROWS), 3: []}
            for r in rows.get(first, []):
                self.cells[r] = [self.blank()] * COLUMNS
            if first == 0:
                self.erase(self.row, self.column, COLUMNS)
            elif first == 1:
                self.erase(self.row, 0, self.column + 1)
        elif final == "K":
            span = {0: (self.column, COLUMNS), 1: (0, self.column + 1), 2: (0, COLUMNS)}
            start, end = span.get(first, (0, 0))
            self.erase(self.row, start, end)
        elif final == "X":
            self.erase(self.row, self.column, min(COLUMNS, self.column + count))
        elif final == "b":
            for _ in range(count):
                self.put(self.last_char)
        elif final == "@":
            line = self.cells[self.row]
            line[self.column:self.column] = [self.blank()] * count
            del line[COLUMNS:]
        elif final == "P":
            line = self.cells[self.row]
            del line[self.column:self.column + count]
            line.extend([self.blank()] * (COLUMNS - len(line)))
        elif final == "L" and self.top <= self.row <= self.bottom:
            self.scroll_down(count, self.row)
        elif final == "M" and self.top <= self.row <= self.bottom:
            self.scroll_up(count, self.row)
        elif final == "S":
            self.scroll_up(count)
        elif final == "T":
            self.scroll_down(count)
        elif final == "r":
            top = params[0] if len(params) > 0 and params[0] else 1
            bottom = params[1] if len(params) > 1 and params[1] else ROWS
            self.top, self.bottom = top - 1, min(bottom, ROWS) - 1
            self.row = self.column = 0
        elif final == "m":
            self.sgr(params or [0])

    def erase(self, row, start, end):
        blank = self.blank()
        for c in range(start, end):
            self.cells[row][c] = blank

    def sgr(self, params):
        p = self.pen
        i = 0
        while i < len(params):
            x = params[i]
            if x == 0:
                self.pen = p = Pen()
            elif x == 1:
                p.bold = True
            elif x == 5:
                p.blink = True
            elif x == 7:
                p.reverse = True
            elif x == 22:
                p.bold = False
            elif x == 25:
                p.blink = False
            elif x == 27:
                p.reverse = False
            elif 30 <= x <= 37:
                p.fg = x - 30
            elif x == 39:
                p.fg = None
            elif 40 <= x <= 47:
                p.bg = x - 40
            elif x == 49:
                p.bg = None
            elif 90 <= x <= 97:
                p.fg = x - 90 + 8
            elif 100 <= x <= 107:
                p.bg = x - 100 + 8
            elif x in (38, 48) and i + 2 < len(params) and params[i + 1] == 5:
                if x == 38:
                    p.fg = params[i + 2]
                else:
                    p.bg = params[i + 2]
                i += 2
            elif x in (38, 48) and i + 4 < len(params) and params[i + 1] == 2:
                i += 4
            i += 1

    # --- reading the screen ---
    def text(self):
        return "\n".join("".join(cell[0] for cell in row).rstrip() for row in self.cells)

    def snapshot(self):
        return ([list(row) for row in self.cells], (self.row, self.column), self.pen.copy())


class Sequences:
    """The keys the terminal sends, from its terminfo entry."""

    def __init__(self):
        curses.setupterm(TERM, sys.stdout.fileno() if sys.stdout.isatty() else os.open(os.devnull, os.O_WRONLY))
        self.keys = {name: curses.tigetstr(name) or b""
                     for name in ("kcuu1", "kcud1", "kcub1", "kcuf1", "kbs")}


class Session:
    """One run of the program in a pseudo-terminal."""

    def __init__(self, command, directory):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        env = dict(os.environ, TERM=TERM, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("TMUX", None)

        def controlling_terminal():
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.process = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=slave,
                                        cwd=directory, env=env, preexec_fn=controlling_terminal,
                                        close_fds=True)
        os.close(slave)
        self.master = master
        self.screen = Emulator()
        self.written = 0

    def waiting(self):
        """True when the program is blocked waiting for input."""
        try:
            with open(f"/proc/{self.process.pid}/syscall") as f:
                return f.read().split(" ", 1)[0] in WAITING_CALLS
        except OSError:
            return False

    def drain(self, got_output, started, limit):
        """Reads until the program waits again with nothing left unread.
        Returns the output, and the time of its last byte."""
        out = bytearray()
        last = None
        while True:
            ready, _, _ = select.select([self.master], [], [], 0.0002)
            now = time.perf_counter()
            if ready:
                try:
                    data = os.read(self.master, 65536)
                except OSError:
                    break
                if not data:
                    break
                last = time.perf_counter()
                out += data
                continue
            if (out or got_output or now - started > 0.05) and self.waiting():
                ready, _, _ = select.select([self.master], [], [], 0)
                if not ready:
                    break
            if now - started > limit:
                break
        # The emulator's own work waits until the program has answered: it
        # would delay the reading of the rest of an answer that comes in parts.
        self.screen.feed(bytes(out))
        self.written += len(out)
        return bytes(out), last

    def send(self, key):
        """Types one key; returns (bytes written, latency in seconds or None)."""
        started = time.perf_counter()
        os.write(self.master, key)
        out, last = self.drain(False, started, 5.0)
        return out, (last - started) if last is not None else None

    def wait_for(self, text, timeout):
        end = time.monotonic() + timeout
        while text not in self.screen.text():
            if time.monotonic() > end:
                raise RuntimeError(f"the screen never showed {text!r}:\n{self.screen.text()}")
            self.drain(False, time.perf_counter(), 0.5)
        self.drain(True, time.perf_counter(), 1.0)

    def cpu_ns(self):
        """Processor time the program has run, in nanoseconds (the scheduler's
        own count, finer than the clock ticks of cpu_seconds)."""
        with open(f"/proc/{self.process.pid}/schedstat") as f:
            return int(f.read().split()[0])

    def cpu_seconds(self):
        """User and system time the program has used so far."""
        with open(f"/proc/{self.process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def peak_memory_kib(self):
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return None

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        try:
            while os.read(self.master, 65536):
                pass
        except OSError:
            pass
        os.close(self.master)


def percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return None
    index = min(len(ordered) - 1, max(0, int(round(p / 100 * len(ordered) + 0.5)) - 1))
    return ordered[index]


class Recorder:
    """Bytes and latency of every measured key of one kind."""

    def __init__(self, sequences, echo=None):
        self.sequences = sequences
        self.kinds = {}
        self.echo = echo  # a round-trip session typed between the measured keys
        self.echo_latencies = []

    def key(self, session, kind, key):
        if self.echo is not None:
            _, latency = self.echo.send(b"x")
            if latency is not None:
                self.echo_latencies.append(latency)
        out, latency = session.send(key)
        entry = self.kinds.setdefault(kind, {"keys": 0, "bytes": 0, "max_bytes": 0,
                                             "latencies": []})
        entry["keys"] += 1
        entry["bytes"] += len(out)
        entry["max_bytes"] = max(entry["max_bytes"], len(out))
        if latency is not None:
            entry["latencies"].append(latency)
        return out

    def summary(self, keep_latencies=False):
        result = {}
        for kind, e in self.kinds.items():
            lat = e["latencies"]
            result[kind] = {
                "keys": e["keys"],
                "bytes_per_key": e["bytes"] / e["keys"],
                "max_bytes": e["max_bytes"],
                "p50_ms": percentile(lat, 50) * 1000 if lat else None,
                "p99_ms": percentile(lat, 99) * 1000 if lat else None,
                "max_ms": max(lat) * 1000 if lat else None,
            }
            if keep_latencies:
                result[kind]["latencies_all"] = lat
        return result


def make_directory(make_league):
    """A folder with the largest league as the newest of 20 league files."""
    directory = tempfile.mkdtemp(prefix="tenpin-pty-")
    largest = os.path.join(directory, "JAN05.LGD")
    subprocess.run([make_league, largest], check=True)
    months = ["SEP", "OCT", "NOV", "DEC"]
    names = [f"{months[i // 5]}{1 + 6 * (i % 5):02d}.LGD" for i in range(19)]
    now = time.time()
    for age, name in enumerate(reversed(names), start=2):
        shutil.copyfile(largest, os.path.join(directory, name))
        os.utime(os.path.join(directory, name), (now - age * 86400, now - age * 86400))
    os.utime(largest, (now - 86400, now - 86400))
    return directory


def week_keys(frames_tool):
    """The keys of the benchmark's whole week, as the terminal sends them."""
    out = subprocess.run([frames_tool, "week-keys"], check=True, capture_output=True,
                         text=True).stdout
    return [bytes.fromhex(line) for line in out.split()]


def whole_week(binary, make_league, frames_tool):
    """A whole week of the largest league typed key by key into the real
    program, each key answered before the next: processor time and bytes."""
    keys = week_keys(frames_tool)
    if any(len(k) != 1 for k in keys):
        raise RuntimeError("the week's keys hold a special key the harness does not type")
    directory = make_directory(make_league)
    session = Session([binary], directory)
    try:
        session.wait_for("JAN05.LGD", 60)
        session.send(b"\r")
        session.wait_for("M A I M  M E N U", 30)
        written, cpu = session.written, session.cpu_ns()
        started = time.perf_counter()
        for key in keys:
            session.send(key)
        seconds = time.perf_counter() - started
        cpu = session.cpu_ns() - cpu
        written = session.written - written
        session.wait_for("M A I M  M E N U", 10)
    finally:
        session.close()
        shutil.rmtree(directory, ignore_errors=True)
    return {"keys": len(keys), "cpu_us_per_key": cpu / 1000 / len(keys),
            "bytes_per_key": written / len(keys), "seconds": seconds}


def run(binary, make_league, latency_keys=2000, keep_latencies=False):
    seq = Sequences()
    directory = make_directory(make_league)
    echo = echo_session()
    rec = Recorder(seq, echo)
    session = Session([binary], directory)
    k = seq.keys
    up, down, left, right = k["kcuu1"], k["kcud1"], k["kcub1"], k["kcuf1"]
    backspace = k["kbs"] or b"\x7f"
    enter = b"\r"
    result = {"term": TERM}
    try:
        started = time.monotonic()
        session.wait_for("JAN05.LGD", 60)
        result["title_seconds"] = time.monotonic() - started

        # The files menu: the highlight up ten files and down again, ten times.
        for _ in range(10):
            for key in [up] * 10 + [down] * 10:
                rec.key(session, "files menu highlight", key)
        session.send(enter)
        session.wait_for("M A I M  M E N U", 30)
        result["loaded_vmhwm_kib"] = session.peak_memory_kib()

        session.send(b"1")
        rec.key(session, "main menu to date screen", enter)
        session.wait_for("Date Bowled", 5)

        # Typing in a field: a date typed and taken back, over and over.
        date = b"JAN 12 1989"
        cpu = session.cpu_seconds()
        sent = 0
        while sent < latency_keys:
            for ch in date:
                rec.key(session, "field: type a character", bytes([ch]))
            for _ in date:
                rec.key(session, "field: backspace", backspace)
            sent += 2 * len(date)
        result["field_cpu_us_per_key"] = (session.cpu_seconds() - cpu) / sent * 1e6
        for ch in date:
            session.send(bytes([ch]))
        session.send(enter)
        session.send(b"Y")
        session.send(enter)
        session.wait_for("What team bowl on lane", 5)
        for lane in range(1, 37):
            for ch in str(lane).encode():
                session.send(bytes([ch]))
            session.send(enter)
        session.wait_for("Opponents", 5)
        session.send(b"Y")
        session.wait_for("How many subs?", 5)
        rec.key(session, "subs question to score sheet", enter)
        session.wait_for("Handicap.", 5)

        # The score sheet: games typed, cells left and right, rows down and up.
        pattern = [b"1", b"5", b"0", right, b"1", b"6", b"0", left, down, up]
        cpu = session.cpu_seconds()
        sent = 0
        while sent < latency_keys:
            for key in pattern:
                kind = "sheet: type a digit" if len(key) == 1 else "sheet: move a cell"
                rec.key(session, kind, key)
            sent += len(pattern)
        result["sheet_cpu_us_per_key"] = (session.cpu_seconds() - cpu) / sent * 1e6
        result["end_vmhwm_kib"] = session.peak_memory_kib()
        result["total_bytes"] = session.written
        result["bells"] = session.screen.bells
    finally:
        session.close()
        echo.close()
        shutil.rmtree(directory, ignore_errors=True)
    result["cases"] = rec.summary(keep_latencies)
    lat = rec.echo_latencies
    result["round_trip"] = {"keys": len(lat), "p50_ms": percentile(lat, 50) * 1000,
                            "p99_ms": percentile(lat, 99) * 1000}
    return result


def full_screen_latency(binary, make_league, rounds=300):
    """Key to screen of a full-screen change (the main menu to the high-game
    screen, Enter), each beside a key echoed by `cat` in the same run: the
    two latencies, key for key, and the program's processor time per change."""
    directory = make_directory(make_league)
    echo = echo_session()
    session = Session([binary], directory)
    changes, echoes, cpu = [], [], 0
    try:
        session.wait_for("JAN05.LGD", 60)
        session.send(b"\r")
        session.wait_for("M A I M  M E N U", 30)
        for _ in range(rounds):
            session.send(b"6")
            _, latency = echo.send(b"x")
            if latency is not None:
                echoes.append(latency)
            before = session.cpu_ns()
            out, latency = session.send(b"\r")
            cpu += session.cpu_ns() - before
            if latency is None or b"Change Hi Games" not in out:
                raise RuntimeError("the high-game screen did not come")
            changes.append(latency)
            session.send(b"\x1b")
            session.wait_for("M A I M  M E N U", 5)
    finally:
        session.close()
        echo.close()
        shutil.rmtree(directory, ignore_errors=True)
    return {"changes": changes, "echoes": echoes, "cpu_us": cpu / 1000 / rounds}


def memory_after_pdfs(binary, make_league):
    """Peak memory of the full-screen program with the largest league loaded,
    after printing both sheets to PDF files (--print-to): the PDF module is
    loaded for the first."""
    directory = make_directory(make_league)
    printed = os.path.join(directory, "printed")
    os.mkdir(printed)
    session = Session([binary, "--print-to", printed], directory)
    try:
        session.wait_for("JAN05.LGD", 60)
        session.send(b"\r")
        session.wait_for("M A I M  M E N U", 30)
        before = session.peak_memory_kib()
        for choice in (b"2", b"5"):
            session.send(choice)
            session.send(b"\r")
            session.wait_for("ESC to abort", 10)
            session.send(b" ")
            session.wait_for("M A I M  M E N U", 30)
        after = session.peak_memory_kib()
        pdfs = sorted(f for f in os.listdir(printed) if f.endswith(".pdf"))
    finally:
        session.close()
        shutil.rmtree(directory, ignore_errors=True)
    if len(pdfs) != 2:
        raise RuntimeError(f"the two sheets were not printed to PDF: {pdfs}")
    return {"before_kib": before, "after_kib": after}


def echo_session():
    """The floor of a key's latency here: a terminal in raw mode whose program
    writes back each byte it reads (cat), through the same harness."""
    session = Session(["/bin/sh", "-c", "stty raw -echo; echo ready; exec cat"], "/")
    session.wait_for("ready", 10)
    return session


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    keys = int(sys.argv[4]) if len(sys.argv) > 4 else 2000
    binary, make_league, frames_tool = (os.path.abspath(a) for a in sys.argv[1:4])
    result = run(binary, make_league, keys)
    result["week"] = whole_week(binary, make_league, frames_tool)
    print(json.dumps(result, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
