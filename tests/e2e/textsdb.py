#!/usr/bin/env python3
"""The texts databases as the end-to-end tests see them.

  textsdb.py row DB MM DD OUT
      writes the text of that date as the program writes Texte.txt
      (Windows-1252, CR LF after the text); exits 3 when the date has none.
  textsdb.py fixture DB MM DD --pieces N [--short]
      replaces the text of that date in a copy of a database by a longer one
      that prints as exactly N pieces on A4: the date's own text repeated and
      cut to length (or, with --short, lines too short to be broken, so that
      the count holds on any paper).
"""

import argparse
import os
import sqlite3
import sys

# The print rules beside this file, without leaving compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import printrules  # noqa: E402


def text_of(db, month, day):
    con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    try:
        row = con.execute("SELECT Texte FROM Mots WHERE Mois = ? AND Jours = ?",
                          (month, day)).fetchone()
    finally:
        con.close()
    return None if row is None or row[0] is None else str(row[0])


def pieces(text):
    lines = text.split("\r\n")
    return len(printrules.Layout(printrules.A4_PRINTABLE_WIDTH,
                                 printrules.COURIER_11_WIDTH).run(lines).records)


def long_text(own, count, short):
    title = own.split("\r\n")[0]
    if short:
        return "\r\n".join([title] + [f"{title} {n}" for n in range(2, count + 1)])
    body = own.split("\r\n")[1:]
    lines = [title]
    while pieces("\r\n".join(lines + body)) <= count:
        lines += body
    # Whole lines while they fit, then short ones up to the count.
    for line in body:
        if pieces("\r\n".join(lines + [line])) > count:
            break
        lines.append(line)
    n = 1
    while pieces("\r\n".join(lines)) < count:
        lines.append(f"{n}.")
        n += 1
    return "\r\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    row = sub.add_parser("row")
    row.add_argument("db")
    row.add_argument("month")
    row.add_argument("day")
    row.add_argument("out")
    fixture = sub.add_parser("fixture")
    fixture.add_argument("db")
    fixture.add_argument("month")
    fixture.add_argument("day")
    fixture.add_argument("--pieces", type=int, required=True)
    fixture.add_argument("--short", action="store_true")
    args = parser.parse_args()

    own = text_of(args.db, args.month, args.day)
    if own is None:
        print(f"{args.db}: no text for {args.day}/{args.month}", file=sys.stderr)
        return 3
    if args.command == "row":
        with open(args.out, "wb") as f:
            f.write(own.encode("cp1252") + b"\r\n")
        return 0

    text = long_text(own, args.pieces, args.short)
    con = sqlite3.connect(args.db)
    with con:
        con.execute("UPDATE Mots SET Texte = ? WHERE Mois = ? AND Jours = ?",
                    (text, args.month, args.day))
    con.close()
    print(f"{args.day}/{args.month}: {pieces(text)} pieces")
    return 0


if __name__ == "__main__":
    sys.exit(main())
