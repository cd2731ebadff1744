#!/usr/bin/env python3
"""Checks the catalogues of translations/ against the code and each other.

  check-catalogues.py finished   every language of src/base/languages.txt has
                                 its catalogue, each entry translated, and
                                 the catalogues hold the same entries
  check-catalogues.py current    scripts/update-translations.sh would change
                                 no catalogue: every text of the code is in
                                 them and none of them is gone from the code
"""
import filecmp
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUES = ROOT / "translations"


def codes():
    lines = (ROOT / "src/base/languages.txt").read_text(encoding="utf-8").splitlines()
    return [l.split("|")[0] for l in lines if l.strip() and not l.startswith("#")]


def entries(path):
    """(context, source) -> (translation, type) of every message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            key = (name, message.findtext("source"))
            found[key] = (translation.text or "", translation.get("type", ""))
    return found


def finished():
    problems = []
    catalogues = {}
    for code in codes():
        path = CATALOGUES / f"orbelune_{code}.ts"
        if not path.exists():
            problems.append(f"{path.name}: missing: run scripts/update-translations.sh")
            continue
        catalogues[code] = entries(path)
        for (context, source), (text, kind) in catalogues[code].items():
            where = f"{path.name}: {context}: {source!r}"
            if kind:
                problems.append(f"{where}: {kind}")
            elif not text and source:
                problems.append(f"{where}: no translation")
    every = set().union(*(c.keys() for c in catalogues.values())) if catalogues else set()
    for code, found in catalogues.items():
        for context, source in sorted(every - found.keys()):
            problems.append(f"orbelune_{code}.ts: {context}: {source!r}: missing")
    return problems


def current():
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch)
        for path in CATALOGUES.glob("*.ts"):
            shutil.copy(path, copy / path.name)
        subprocess.run([str(ROOT / "scripts/update-translations.sh"), str(copy)], check=True)
        problems = []
        for code in codes():
            name = f"orbelune_{code}.ts"
            if not (CATALOGUES / name).exists() or not filecmp.cmp(
                CATALOGUES / name, copy / name, shallow=False
            ):
                diff = subprocess.run(
                    ["diff", "-u", str(CATALOGUES / name), str(copy / name)],
                    capture_output=True, text=True).stdout
                problems.append(f"{name}: not up to date with the code: run "
                                f"scripts/update-translations.sh\n{diff}")
        return problems


def main():
    check = {"finished": finished, "current": current}.get(sys.argv[1] if len(sys.argv) > 1 else "")
    if not check:
        sys.exit(__doc__)
    problems = check()
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


main()
