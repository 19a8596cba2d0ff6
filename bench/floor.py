#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The floor of the terminal's bytes for each frame of the benchmark journey,
beside what tenpin's writer and plain ncurses sent for it, on xterm-256color.

The floor of a change is the least a writer in the terminal's own sequences
could send for it: the bytes of every changed cell (UTF-8), for each run of
them the cheapest way there from where the cursor stands (nothing, CR, LF, BS,
the relative moves, column and row moves, the absolute move, home, or writing
the unchanged cells in between again), the shortest colour change (one
combined sequence, attributes turned off one by one or all at once), and
erase-characters, erase-line and erase-below wherever blanks are cheaper
erased, the screen erased below the first change included. It is worked out
exactly over those choices (a shortest path through the changed cells,
whatever pen and cursor each choice leaves), from the pen tenpin's last frame
left; ncurses, which left a pen of its own, is held to the floor from the
pen that suits the frame best. A blank counts by its background alone, as
the eye sees it.

Both byte streams are also played through a terminal emulator: each must
leave exactly the frame's cells and cursor, so neither figure is bought with
a wrong screen.

Usage: floor.py FRAMES NCURSES   (prints one JSON object, per kind of change)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_bench import COLUMNS, ROWS, Emulator, Pen  # noqa: E402


def visible(cell):
    """A cell as the eye sees it: a blank shows only its background."""
    ch, fg, bg, bold, blink, reverse = cell
    if ch == " " and not reverse:
        return (" ", None, bg, False, False, False)
    return cell


CSI = 2  # ESC [
FINAL = 1


def digits(n):
    return len(str(n))


# --- costs of the xterm-256color sequences (as terminfo writes them) ---

def vertical(r0, r):
    """Cheapest change of row, the column kept."""
    if r == r0:
        return 0
    if r > r0:
        k = r - r0
        return min(k, CSI + digits(k) + FINAL)  # LF each, or CSI k B
    k = r0 - r
    return min(3 * k, CSI + digits(k) + FINAL)  # CSI A each, or CSI k A


def horizontal(c0, c):
    """Cheapest change of column, the row kept (writing again is elsewhere)."""
    if c == c0:
        return 0
    best = CSI + digits(c + 1) + FINAL  # column move
    if c == 0:
        best = 1  # CR
    elif c < c0:
        k = c0 - c
        best = min(best, k, CSI + digits(k) + FINAL, 1 + CSI + digits(c) + FINAL)
    else:
        k = c - c0
        best = min(best, 3 * k, CSI + digits(k) + FINAL, 1 + CSI + digits(c) + FINAL)
    return best


def move(r0, c0, r, c):
    if (r0, c0) == (r, c):
        return 0
    best = CSI + digits(r + 1) + 1 + digits(c + 1) + FINAL  # absolute
    if (r, c) == (0, 0):
        best = 3  # home
    row_only = CSI + digits(r + 1) + FINAL  # row move
    return min(best, vertical(r0, r) + horizontal(c0, c),
               (row_only if r != r0 else 0) + horizontal(c0, c))


def sgr_params(pen):
    """Parameters that set `pen` from the normal one."""
    out = []
    if pen.bold:
        out.append(1)
    if pen.blink:
        out.append(5)
    if pen.reverse:
        out.append(7)
    if pen.fg is not None:
        out.append(30 + pen.fg if pen.fg < 8 else 90 + pen.fg - 8 if pen.fg < 16 else None)
    if pen.bg is not None:
        out.append(40 + pen.bg if pen.bg < 8 else 100 + pen.bg - 8)
    return out


def pen_change(a, b):
    """The shortest single sequence from pen a to pen b (0 when equal)."""
    if a == b:
        return 0
    relative = []
    if a[2] != b[2]:
        relative.append(1 if b[2] else 22)
    if a[3] != b[3]:
        relative.append(5 if b[3] else 25)
    if a[4] != b[4]:
        relative.append(7 if b[4] else 27)
    if a[0] != b[0]:
        relative.append(39 if b[0] is None else 30 + b[0] if b[0] < 8 else 90 + b[0] - 8)
    if a[1] != b[1]:
        relative.append(49 if b[1] is None else 40 + b[1])
    rel = CSI + sum(digits(p) for p in relative) + len(relative) - 1 + FINAL
    fresh = sgr_params(Pen(*b))
    reset = CSI + sum(digits(p) for p in fresh) + len(fresh) + FINAL  # CSI ; p ; q m
    if not fresh:
        reset = CSI + FINAL
    return min(rel, reset)


def ech(n):
    return CSI + digits(n) + FINAL


ERASE_LINE = ERASE_BELOW = CSI + FINAL


class Frame:
    def __init__(self, kind, cursor, cells, tenpin):
        self.kind, self.cursor, self.cells, self.tenpin = kind, cursor, cells, tenpin


def read_frames(path):
    glyphs, pens, frames = None, None, []
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "G":
                glyphs = [bytes.fromhex(g).decode("utf-8") for g in fields[1].split(",")]
            elif fields[0] == "P":
                pens = []
                for seq in fields[1].split(","):
                    e = Emulator()
                    e.feed(bytes.fromhex(seq))
                    pens.append(e.pen.key())
            elif fields[0] == "F":
                hexcells = fields[4]
                cells = []
                for r in range(ROWS):
                    row = []
                    for c in range(COLUMNS):
                        at = 4 * (r * COLUMNS + c)
                        ch = int(hexcells[at:at + 2], 16)
                        pen = pens[int(hexcells[at + 2:at + 4], 16)]
                        row.append((glyphs[ch],) + pen)
                    cells.append(row)
                frames.append(Frame(fields[1], (int(fields[2]) - 1, int(fields[3]) - 1), cells,
                                    bytes.fromhex(fields[5]) if len(fields) > 5 else b""))
    return frames


def is_blank(cell):
    return cell[0] == " " and not cell[5]


def floor(shown, cursor, target, target_cursor, pen=None):
    """The least bytes from the cells `shown` (cursor at `cursor`, `pen` in
    hand; None: whichever pen suits best) to `target`: drawn over what is
    shown, or over the screen erased below the first change in one of the
    frame's backgrounds."""
    shown = [[visible(cell) for cell in row] for row in shown]
    # A blank may be written in any pen of the frame that shows its background.
    frame_pens = {cell[1:] for row in target for cell in row if not cell[5]}
    target = [[visible(cell) for cell in row] for row in target]
    changed = [(r, c) for r in range(ROWS) for c in range(COLUMNS) if shown[r][c] != target[r][c]]
    if not changed:
        return move(*cursor, *target_cursor)
    first = target[changed[0][0]][changed[0][1]]
    if pen is not None:
        starts = {pen: 0}
    elif not is_blank(first):
        starts = {first[1:]: 0}
    else:
        starts = {p: 0 for p in pens_with_background(target, first[2])}
    best = drawn(shown, cursor, target, target_cursor, changed, starts, frame_pens)
    if len(changed) < 100:
        return best
    r0, c0 = changed[0]
    # The backgrounds worth erasing in: the commonest blank's among the changed.
    counts = {}
    for r, c in changed:
        if is_blank(target[r][c]):
            counts[target[r][c][2]] = counts.get(target[r][c][2], 0) + 1
    for bg in sorted(counts, key=counts.get, reverse=True)[:2]:
        blank = (" ", None, bg, False, False, False)
        erased = [row if r < r0 else [blank] * COLUMNS for r, row in enumerate(shown)]
        erased[r0] = shown[r0][:c0] + [blank] * (COLUMNS - c0)
        rest = [(r, c) for r in range(ROWS) for c in range(COLUMNS)
                if erased[r][c] != target[r][c]]
        choices = pens_with_background(target, bg)
        if pen is not None:
            choices.add((pen[0], bg, pen[2], pen[3], False))
        pens = {p: 0 if pen is None else pen_change(pen, p) for p in choices}
        cost = move(*cursor, r0, c0) + ERASE_BELOW
        cost += drawn(erased, (r0, c0), target, target_cursor, rest, pens, frame_pens) if rest else \
            move(r0, c0, *target_cursor)
        best = min(best, cost)
    return best


def pens_with_background(target, bg):
    """Every pen of the frame with its background made `bg`: the pen at hand
    may be any of them where the writer had its choice."""
    pens = {(None, bg, False, False, False)}
    for row in target:
        for cell in row:
            if not is_blank(cell):
                pens.add((cell[1], bg, cell[3], cell[4], False))
    return pens


def drawn(shown, cursor, target, target_cursor, changed, start_pens, frame_pens):
    """The least bytes that draw the `changed` cells over `shown`, from any of
    the pens of `start_pens` at the cost it gives."""
    n = len(changed)
    full_pens = frame_pens

    # Blank in one background from each cell to the end of its line, and of the screen.
    blank_to_line_end = [[False] * (COLUMNS + 1) for _ in range(ROWS)]
    for r in range(ROWS):
        blank_to_line_end[r][COLUMNS] = True
    for r in range(ROWS):
        for c in range(COLUMNS - 1, -1, -1):
            t = target[r][c]
            blank_to_line_end[r][c] = is_blank(t) and (
                c == COLUMNS - 1 or (blank_to_line_end[r][c + 1] and target[r][c + 1][2] == t[2]))
    blank_below = [[False] * COLUMNS for _ in range(ROWS)]
    for r in range(ROWS - 1, -1, -1):
        for c in range(COLUMNS - 1, -1, -1):
            t = target[r][c]
            if c == 0:
                rest = blank_to_line_end[r][0]
            else:
                rest = blank_to_line_end[r][c]
            below = r == ROWS - 1 or (blank_below[r + 1][0] and target[r + 1][0][2] == t[2])
            blank_below[r][c] = rest and below
    # Blanks in one background from each cell to the right on its line: their count.
    blank_run = [[0] * (COLUMNS + 1) for _ in range(ROWS)]
    for r in range(ROWS):
        for c in range(COLUMNS - 1, -1, -1):
            t = target[r][c]
            if is_blank(t):
                same = c + 1 < COLUMNS and is_blank(target[r][c + 1]) and target[r][c + 1][2] == t[2]
                blank_run[r][c] = 1 + (blank_run[r][c + 1] if same else 0)

    def satisfying(pen, cell):
        """Pens that draw `cell`, each with the cost to take from `pen`."""
        if not is_blank(cell):
            want = cell[1:]
            return [(want, pen_change(pen, want))]
        bg = cell[2]
        out = {}
        near = (pen[0], bg, pen[2], pen[3], False)
        out[near] = pen_change(pen, near)
        for p in full_pens:
            if p[1] == bg and not p[4] and p not in out:
                out[p] = pen_change(pen, p)
        return list(out.items())

    def reach(pen, r0, c0, r, c):
        """The cheapest way from (r0, c0) to (r, c) with `pen` in hand."""
        best = move(r0, c0, r, c)
        if r == r0 and c > c0 and c - c0 <= best:
            again = 0
            for g in range(c0, c):
                cell = target[r][g]
                if is_blank(cell):
                    fits = pen[1] == cell[2] and not pen[4]
                else:
                    fits = pen == cell[1:]
                if not fits:
                    break
                again += len(cell[0].encode("utf-8"))
                if again >= best:
                    break
            else:
                best = min(best, again)
        return best

    states = [dict() for _ in range(n + 1)]
    for p, cost in start_pens.items():
        states[0][(p, cursor)] = cost
    # No change of pen or place costs more than this: dearer states are dominated.
    slack = 11 + 8
    best_end = None
    next_row_index = [n] * n
    for i in range(n - 1, -1, -1):
        if i + 1 < n and changed[i + 1][0] == changed[i][0]:
            next_row_index[i] = next_row_index[i + 1]
        else:
            next_row_index[i] = i + 1
    for i in range(n):
        here = states[i]
        if not here:
            continue
        low = min(here.values())
        r, c = changed[i]
        cell = target[r][c]
        width = len(cell[0].encode("utf-8"))
        for (pen, (r0, c0)), cost in here.items():
            if cost > low + slack:
                continue
            way = reach(pen, r0, c0, r, c)
            for q, change in satisfying(pen, cell):
                after = (r, c + 1) if c + 1 < COLUMNS else (r, COLUMNS - 1)
                key = (q, after)
                total = cost + way + change + width
                if total < states[i + 1].get(key, 1 << 30):
                    states[i + 1][key] = total
                if not is_blank(cell):
                    continue
                # Erasing may start where the cursor stands, over blanks
                # already shown in this background before the cell.
                e = c
                if r0 == r and c0 < c and is_blank(target[r][c0]) and \
                        target[r][c0][2] == cell[2] and blank_run[r][c0] > c - c0:
                    e = c0
                base = cost + (0 if e < c else way) + change
                # Erase below: everything from here on is blank in this background.
                if blank_below[r][e] and q[1] == cell[2]:
                    total = base + ERASE_BELOW + reach(q, r, e, *target_cursor)
                    if best_end is None or total < best_end:
                        best_end = total
                # Erase to the end of the line.
                if blank_to_line_end[r][e]:
                    j = next_row_index[i]
                    key = (q, (r, e))
                    total = base + ERASE_LINE
                    if total < states[j].get(key, 1 << 30):
                        states[j][key] = total
                # Erase characters over the blanks that follow.
                span = blank_run[r][e]
                j = i
                while j < n and changed[j][0] == r and changed[j][1] < e + span:
                    count = changed[j][1] - e + 1
                    key = (q, (r, e))
                    total = base + ech(count)
                    if total < states[j + 1].get(key, 1 << 30):
                        states[j + 1][key] = total
                    j += 1
    for (pen, (r0, c0)), cost in states[n].items():
        total = cost + reach(pen, r0, c0, *target_cursor)
        if best_end is None or total < best_end:
            best_end = total
    return best_end


def check_screen(emulator, frame, who, index):
    shown = [[visible(cell) for cell in row] for row in emulator.cells]
    for r in range(ROWS):
        for c in range(COLUMNS):
            if shown[r][c] != visible(frame.cells[r][c]):
                raise RuntimeError(f"{who}: frame {index} ({frame.kind}) shows {shown[r][c]} at "
                                   f"row {r + 1}, column {c + 1}, not {frame.cells[r][c]}")
    if (emulator.row, emulator.column) != frame.cursor:
        raise RuntimeError(f"{who}: frame {index} ({frame.kind}) leaves the cursor at "
                           f"{(emulator.row + 1, emulator.column + 1)}, not "
                           f"{(frame.cursor[0] + 1, frame.cursor[1] + 1)}")


def measure(frames_path, ncurses_path):
    frames = read_frames(frames_path)
    with open(ncurses_path) as f:
        ncurses = [bytes.fromhex(line.strip()) for line in f]
    if len(ncurses) != len(frames):
        raise RuntimeError(f"ncurses replayed {len(ncurses)} frames of {len(frames)}")
    ours, theirs = Emulator(), Emulator()
    kinds = {}
    below = []
    for index, (frame, reference) in enumerate(zip(frames, ncurses)):
        before = [list(row) for row in ours.cells]
        cursor = (ours.row, ours.column)
        # From the pen tenpin left; ncurses left its own, so it is held to
        # the floor of the pen that suits best.
        least = floor(before, cursor, frame.cells, frame.cursor, ours.pen.key())
        least_any = least
        if len(reference) < least:
            least_any = floor([list(row) for row in theirs.cells], (theirs.row, theirs.column),
                              frame.cells, frame.cursor)
        ours.feed(frame.tenpin)
        check_screen(ours, frame, "tenpin", index)
        theirs.feed(reference)
        check_screen(theirs, frame, "ncurses", index)
        e = kinds.setdefault(frame.kind, {"frames": 0, "tenpin": 0, "ncurses": 0, "floor": 0,
                                          "worst_ratio": 0.0})
        e["frames"] += 1
        e["tenpin"] += len(frame.tenpin)
        e["ncurses"] += len(reference)
        e["floor"] += least
        if least:
            e["worst_ratio"] = max(e["worst_ratio"], len(frame.tenpin) / least)
        for who, sent, least in (("tenpin", len(frame.tenpin), least),
                                 ("ncurses", len(reference), least_any)):
            if sent < least:
                below.append(f"{who} sent {sent} B for frame {index} ({frame.kind}), "
                             f"below its floor of {least} B")
    return {"kinds": kinds, "below_floor": below}


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    print(json.dumps(measure(sys.argv[1], sys.argv[2]), indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
