#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The licence is told alike everywhere it is told: LICENSE and the Debian
copyright file hold the same Expat permission text and the same holders and
years, the manual page's COPYRIGHT section names those, and the README's
last section names the licence.

Usage: licence_texts_test.py SOURCE_DIR
"""
import os
import re
import sys


def words(text):
    return " ".join(text.split())


def main():
    source_dir = sys.argv[1]
    read = lambda name: open(os.path.join(source_dir, name), encoding="utf-8").read()
    faults = []

    licence = read("LICENSE")
    holder = re.search(r"^Copyright \(c\) (.+)$", licence, re.M)
    permission = licence[licence.find("Permission is hereby granted"):]
    if not holder or not permission:
        faults.append("LICENSE: no copyright line or no permission text")
        holder_text = ""
    else:
        holder_text = holder.group(1).strip()

    # debian/copyright: the Files: * paragraph and the stand-alone licence one.
    paragraphs = read("debian/copyright").split("\n\n")
    files = next((p for p in paragraphs if p.startswith("Files: *")), "")
    if f"Copyright: {holder_text}" not in files or "License: Expat" not in files:
        faults.append(f"debian/copyright: Files: * is not 'Copyright: {holder_text}' under Expat")
    expat = next((p for p in paragraphs if p.startswith("License: Expat\n")), "")
    body = "\n".join("" if line == " ." else line[1:] for line in expat.split("\n")[1:])
    if words(body) != words(permission):
        faults.append("debian/copyright: the Expat text is not LICENSE's")

    man = read("doc/tenpin.1.in")
    section = re.search(r"^\.SH COPYRIGHT\n(.*?)^\.SH ", man, re.M | re.S)
    man_text = section.group(1).replace(r"\(co", "(c)").replace(r"\(en", "-") if section else ""
    if f"Copyright (c) {holder_text}" not in man_text or "MIT (Expat)" not in man_text:
        faults.append(f"doc/tenpin.1.in: COPYRIGHT does not name {holder_text!r} and the MIT (Expat) licence")
    if not re.search(r"^\.SH AUTHORS\n", man, re.M):
        faults.append("doc/tenpin.1.in: no AUTHORS section")

    readme = read("README.md")
    last = re.split(r"^## ", readme, flags=re.M)[-1]
    if not last.startswith("Licence\n") or "MIT" not in last:
        faults.append("README.md: the last section does not name the MIT licence")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
