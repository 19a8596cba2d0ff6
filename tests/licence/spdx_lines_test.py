#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every source file of the tree names its licence on its first line (the
second after a `#!` line or an XML declaration), in its own comment form.
League files, goldens, fuzz seeds and other data are not sources and carry
nothing.

Usage: spdx_lines_test.py SOURCE_DIR
"""
import os
import subprocess
import sys

IDENTIFIER = "SPDX-License-Identifier: MIT"
C_FAMILY = (".cpp", ".hpp", ".cc", ".c", ".h")
HASH_COMMENTED = (".sh", ".bash", ".py", ".pl", ".pm", ".cmake", ".desktop")
HASH_COMMENTED_NAMES = ("CMakeLists.txt", "Makefile", ".clang-format")


def files_of(source_dir):
    """The tree's files: git's view where there is one (tracked and new,
    not the ignored), else every file outside the build folders."""
    try:
        listed = subprocess.run(
            ["git", "-C", source_dir, "ls-files", "-z", "--cached", "--others",
             "--exclude-standard"],
            capture_output=True, check=True).stdout.decode().split("\0")
        return sorted(f for f in listed if f and os.path.isfile(os.path.join(source_dir, f)))
    except (OSError, subprocess.CalledProcessError):
        found = []
        for top, dirs, names in os.walk(source_dir):
            rel = os.path.relpath(top, source_dir)
            if rel == ".":
                dirs[:] = [d for d in dirs if not d.startswith("build") and d not in (".git", "leagues")]
            found += [os.path.normpath(os.path.join(rel, n)) for n in names]
        return sorted(found)


def expected_line(path, first_bytes):
    """The line a source file must carry, or None for a file that is data."""
    name = os.path.basename(path)
    if name.endswith(C_FAMILY):
        return "// " + IDENTIFIER
    if name.endswith((".1", ".1.in")):
        return '.\\" ' + IDENTIFIER
    if name.endswith(".svg"):
        return "<!-- " + IDENTIFIER + " -->"
    if (name.endswith(HASH_COMMENTED) or name in HASH_COMMENTED_NAMES
            or path == "debian/rules" or first_bytes.startswith(b"#!")):
        return "# " + IDENTIFIER
    return None


def main():
    source_dir = sys.argv[1]
    faults = []
    checked = 0
    for path in files_of(source_dir):
        with open(os.path.join(source_dir, path), "rb") as f:
            head = f.read(4096)
        want = expected_line(path, head)
        if want is None:
            continue
        checked += 1
        lines = head.decode("utf-8", "replace").split("\n")
        at = 1 if lines[0].startswith(("#!", "<?xml")) else 0
        got = lines[at].rstrip("\r") if len(lines) > at else ""
        if got != want:
            where = "line 2 (after the first)" if at else "line 1"
            faults.append(f"{path}: {where} is {got!r}, not {want!r}")
    if checked == 0:
        faults.append(f"no source files found in {source_dir}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
