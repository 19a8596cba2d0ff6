#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The floor of the terminal's bytes for each frame of the benchmark journey,
beside what tenpin's writer and plain ncurses sent for it, on one terminal type.

The floor is a lower bound, provably at or below the bytes of every way to
draw the change in the terminal's own sequences, whatever the order in which
the changed cells are drawn:

- every changed cell is either written (its UTF-8 bytes), written once and
  repeated (REP, its length from the terminal's entry, where it has one), or
  erased: erase-characters, erase to the line's end, erase to its start, and
  the screen erased below any place (ED at any row), each of its length in
  the entry, and each only where it leaves the cell's background (the
  terminal erases in the pen's colour, or has no colours);
- every run of cells reached other than by writing the cell before it costs
  at least one byte (CR, LF, BS and HT are one byte each; RI, the counted
  moves, HPA, VPA, home and the absolute move are never shorter), less one
  for the run the cursor may already stand at;
- every pen a changed character is drawn in, other than the pen in hand,
  costs at least one select-graphic-rendition sequence (3 bytes for the
  normal pen, 4 for any other), and so does each background of changed
  blanks no such pen has.

Where the screen is erased below some place, the cells of every row count
as changed only where they differ both from what is shown and from the
erased blank: a relaxation that no order or place of erasing can beat.

Both byte streams are also played through a terminal emulator: each must
leave exactly the frame's cells and cursor, so neither figure is bought with
a wrong screen.

Usage: floor.py FRAMES NCURSES   (prints one JSON object, per kind of change)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_bench import COLUMNS, ROWS, Emulator  # noqa: E402

INF = float("inf")
NORMAL = (None, None, False, False, False)


def visible(cell):
    """A cell as the eye sees it: a blank shows only its background."""
    ch, fg, bg, bold, blink, reverse = cell
    if ch == " " and not reverse:
        return (" ", None, bg, False, False, False)
    return cell


def is_blank(cell):
    return cell[0] == " " and not cell[5]


class Frame:
    def __init__(self, kind, cursor, cells, tenpin):
        self.kind, self.cursor, self.cells, self.tenpin = kind, cursor, cells, tenpin


class Offers:
    """The sequences of the terminal's entry that can only lower the cost."""

    def __init__(self, record):
        self.colours = record["colours"]
        self.rep = record["rep"]
        self.ech = record["ech"]
        self.el, self.el1, self.ed = record["el"], record["el1"], record["ed"]

    def erasable(self, bg):
        """Erasing leaves a blank of `bg`: in the pen's colour where the
        terminal erases so, or its plain blank where it has no colours."""
        erases = self.ech or self.el or self.el1 or self.ed
        return bool(erases) and (self.colours or bg is None)


def read_frames(path):
    term, offers, glyphs, pens, frames = None, None, None, None, []
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "T":
                term, offers = fields[1], Offers(json.loads(fields[2]))
            elif fields[0] == "G":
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
    return term, offers, frames


def row_cost(target, need, offers):
    """The least bytes that cover the cells of one row marked in `need`:
    written, repeated or erased, a byte for each run the cursor must be
    brought to (none at the line's start, where writing the line above may
    have left it)."""
    widths = [len(cell[0].encode("utf-8")) for cell in target]
    # Cells from each on that look the same, and blanks of one background.
    same = [1] * (COLUMNS + 1)
    same[COLUMNS] = 0
    for c in range(COLUMNS - 2, -1, -1):
        if target[c + 1] == target[c]:
            same[c] = same[c + 1] + 1
    blanks = [0] * (COLUMNS + 1)
    for c in range(COLUMNS - 1, -1, -1):
        cell = target[c]
        if is_blank(cell) and offers.erasable(cell[2]):
            follows = c + 1 < COLUMNS and blanks[c + 1] and target[c + 1][2] == cell[2]
            blanks[c] = 1 + (blanks[c + 1] if follows else 0)
    # here[c]: the cursor stands at c after writing c - 1; away[c]: it may not.
    here, away = [INF] * (COLUMNS + 1), [INF] * (COLUMNS + 1)
    away[0] = 0
    for c in range(COLUMNS + 1):
        best_from = min(here[c], away[c])
        if c == COLUMNS or best_from == INF:
            continue
        if not need[c]:
            away[c + 1] = min(away[c + 1], best_from)
        jump = 0 if c == 0 else 1
        arrive = min(here[c], away[c] + jump)
        # Written, and repeated over the cells after it that look the same.
        total = arrive + widths[c]
        here[c + 1] = min(here[c + 1], total)
        if offers.rep:
            for m in range(2, same[c] + 1):
                cost = total + offers.rep[m - 1]
                if cost < here[c + m]:
                    here[c + m] = cost
        if blanks[c]:
            if offers.ech:
                for n in range(1, blanks[c] + 1):
                    cost = arrive + offers.ech[n]
                    if cost < away[c + n]:
                        away[c + n] = cost
            if offers.el and c + blanks[c] == COLUMNS:
                away[COLUMNS] = min(away[COLUMNS], arrive + offers.el)
            if offers.el1 and blanks[0] >= c + 1 and target[0][2] == target[c][2]:
                # From the line's start to here, the cursor brought here.
                away[c + 1] = min(away[c + 1], away[0] + jump + offers.el1)
    return min(here[COLUMNS], away[COLUMNS])


def pen_bound(shown, target, pen, offers):
    """At least one sequence for each pen a changed character needs, and for
    each background of changed blanks that none of those pens has."""
    pens, backgrounds = set(), set()
    for r in range(ROWS):
        for c in range(COLUMNS):
            t = target[r][c]
            if t == shown[r][c]:
                continue
            if is_blank(t):
                backgrounds.add(t[2])
            else:
                pens.add(t[1:])
    pens.discard(pen)
    cost = sum(3 if p == NORMAL else 4 for p in pens)
    having = {p[1] for p in pens} | {pen[1]}
    for bg in backgrounds - having:
        cost += 3 if bg is None else 4
    return cost


def floor(shown, target, pen, offers):
    """The lower bound of the bytes from `shown` (the pen `pen` in hand) to
    `target`, over every order and every choice of sequences."""
    shown = [[visible(cell) for cell in row] for row in shown]
    target = [[visible(cell) for cell in row] for row in target]
    changed = [[shown[r][c] != target[r][c] for c in range(COLUMNS)] for r in range(ROWS)]
    if not any(any(row) for row in changed):
        return 0

    def total(need_of):
        cost = 0
        for r in range(ROWS):
            need = need_of(r)
            if any(need):
                cost += row_cost(target[r], need, offers)
        return max(0, cost - 1)  # the cursor may stand at one run already

    best = total(lambda r: changed[r])
    if offers.ed:
        bgs = {cell[2] for row in target for cell in row if is_blank(cell) and
               offers.erasable(cell[2])}
        for bg in bgs:
            blank = (" ", None, bg, False, False, False)
            cost = offers.ed + total(lambda r: [changed[r][c] and target[r][c] != blank
                                                for c in range(COLUMNS)])
            best = min(best, cost)
        if len(bgs) > 1:
            # Erased below more than once, each time in any of them.
            cost = 2 * offers.ed + total(lambda r: [
                changed[r][c] and not (is_blank(target[r][c]) and target[r][c][2] in bgs)
                for c in range(COLUMNS)])
            best = min(best, cost)
    return best + pen_bound(shown, target, pen, offers)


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
    term, offers, frames = read_frames(frames_path)
    with open(ncurses_path) as f:
        ncurses = [bytes.fromhex(line.strip()) for line in f]
    if len(ncurses) != len(frames):
        raise RuntimeError(f"ncurses replayed {len(ncurses)} frames of {len(frames)}")
    # A terminal that does not erase in the pen's colour erases to its own blank.
    ours, theirs = Emulator(bce=offers.colours), Emulator(bce=offers.colours)
    kinds = {}
    below = []
    for index, (frame, reference) in enumerate(zip(frames, ncurses)):
        least = floor(ours.cells, frame.cells, ours.pen.key(), offers)
        least_theirs = floor(theirs.cells, frame.cells, theirs.pen.key(), offers)
        ours.feed(frame.tenpin)
        check_screen(ours, frame, "tenpin", index)
        theirs.feed(reference)
        check_screen(theirs, frame, "ncurses", index)
        e = kinds.setdefault(frame.kind, {"frames": 0, "tenpin": 0, "ncurses": 0, "floor": 0,
                                          "worst_ratio": 0.0, "over_ncurses": 0})
        e["frames"] += 1
        e["tenpin"] += len(frame.tenpin)
        e["ncurses"] += len(reference)
        e["floor"] += least
        e["over_ncurses"] += len(frame.tenpin) > len(reference)
        if least:
            e["worst_ratio"] = max(e["worst_ratio"], len(frame.tenpin) / least)
        for who, sent, bound in (("tenpin", len(frame.tenpin), least),
                                 ("ncurses", len(reference), least_theirs)):
            if sent < bound:
                below.append(f"{who} sent {sent} B for frame {index} ({frame.kind}), "
                             f"below its floor of {bound} B")
    return {"term": term, "kinds": kinds, "below_floor": below}


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    print(json.dumps(measure(sys.argv[1], sys.argv[2]), indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
