#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every JSON the program writes fits its schema in doc/: the league's JSON
of every golden league, demo week and readable fuzz seed (as export and as
convert write it, a hand-made form of each too), the week's sheets kept
beside the demo weeks, and the season's JSON of the demo folder.

Usage: json_schemas_test.py TENPIN SOURCE_DIR
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

import jsonschema


def validator(source: pathlib.Path, name: str) -> jsonschema.Draft202012Validator:
    schema = json.loads((source / "doc" / name).read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def season_validator(source: pathlib.Path) -> jsonschema.Draft202012Validator:
    """The season's schema, its references to the league's and the sheets' schemas resolved."""
    schemas = {name: json.loads((source / "doc" / name).read_text(encoding="utf-8"))
               for name in ("season.schema.json", "league.schema.json", "sheets.schema.json")}
    base = "https://tenpin.invalid/schema/"
    season = schemas["season.schema.json"]
    jsonschema.Draft202012Validator.check_schema(season)
    try:
        import referencing
        registry = referencing.Registry().with_resources(
            (base + name, referencing.Resource.from_contents(s)) for name, s in schemas.items())
        return jsonschema.Draft202012Validator(season, registry=registry)
    except ImportError:  # an older jsonschema: its own resolver
        store = {base + name: s for name, s in schemas.items()}
        resolver = jsonschema.RefResolver(base + "season.schema.json", season, store=store)
        return jsonschema.Draft202012Validator(season, resolver=resolver)


def check(v: jsonschema.Draft202012Validator, what: str, text: str) -> list:
    errors = sorted(v.iter_errors(json.loads(text)), key=lambda e: e.json_path)
    return [f"{what}: {e.json_path}: {e.message[:200]}" for e in errors[:5]]


def hand_made(data: bytes) -> bytes:
    """The same league written otherwise: LF line ends, blanks before each number, notes after it."""
    lines = data.split(b"\r\n")
    lines = [b"  " + l if l[:1] == b" " else l for l in lines]
    return b"\n".join(lines) + b"NOTES\n"


def main() -> int:
    tenpin, source = sys.argv[1], pathlib.Path(sys.argv[2])
    league = validator(source, "league.schema.json")
    faults = []
    work = pathlib.Path(tempfile.mkdtemp())
    try:
        files = sorted(p for folder in ("tests/golden", "examples/demo", "fuzz/seeds")
                       for p in (source / folder).glob("*.LGD"))
        checked = 0
        for path in files:
            for form, data in (("", path.read_bytes()), (" (hand-made)", hand_made(path.read_bytes()))):
                lgd = work / path.name
                lgd.write_bytes(data)
                export = subprocess.run([tenpin, "export", str(lgd), "--json"], capture_output=True)
                if export.returncode != 0:
                    continue  # a file the reader refuses
                checked += 1
                faults += check(league, f"export {path.name}{form}", export.stdout.decode("utf-8"))
                out = work / (path.stem + ".json")
                subprocess.run([tenpin, "convert", str(lgd), "-o", str(out)], check=True)
                faults += check(league, f"convert {path.name}{form}", out.read_text(encoding="utf-8"))
                back = work / (path.stem + "-back.LGD")
                subprocess.run([tenpin, "convert", str(out), "-o", str(back)], check=True)
                if back.read_bytes() != data:
                    faults.append(f"convert {path.name}{form}: back again is not the same bytes")
        if checked < 20:
            faults.append(f"only {checked} league files were read")

        # The week's sheets the demo keeps beside its weeks (what typing the
        # demo in makes, as the demo test holds them).
        sheets = validator(source, "sheets.schema.json")
        kept = sorted((source / "examples" / "demo").glob("*.sheets.json"))
        if len(kept) != 3:
            faults.append(f"the demo keeps {len(kept)} sheets files, not 3")
        for path in kept:
            faults += check(sheets, path.name, path.read_text(encoding="utf-8"))

        # The season of the demo folder, with its sheets; and of a folder with
        # a week missing, a rescue file and another league's file.
        season = season_validator(source)
        folder = work / "season"
        folder.mkdir()
        for path in (source / "examples" / "demo").iterdir():
            shutil.copy(path, folder)
        seasons = [subprocess.run([tenpin, "export", "--season", str(folder), "--json"],
                                  capture_output=True, check=True).stdout]
        (folder / "JAN12.LGD").unlink()
        shutil.copy(folder / "JAN19.LGD", folder / "RESCUE.LGD")
        shutil.copy(source / "tests" / "golden" / "scratch_league.LGD", folder / "OTHER.LGD")
        odd = subprocess.run([tenpin, "export", "--season", str(folder), "--json"], capture_output=True, check=True)
        seasons.append(odd.stdout)
        if len(json.loads(odd.stdout)["notes"]) != 3:
            faults.append("the season of an odd folder: not three notes: " + odd.stderr.decode())
        for text in seasons:
            faults += check(season, "export --season", text.decode("utf-8"))
    finally:
        shutil.rmtree(work)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
