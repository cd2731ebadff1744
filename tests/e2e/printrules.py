#!/usr/bin/env python3
"""Checks a print of the current text against the program's print rules.

Reads Texte.txt, lays it out the way the print job does (first line centred,
breaking at blanks to the page's usable width (a tab is one character of
the font, not a blank), justification to 75 characters, 56 pieces a page)
and compares the result with the print log Texte2.txt and, when given, with
the printed PDF:

  printrules.py check --texte Texte.txt --log Texte2.txt --pdf Texte.pdf
  printrules.py check --texte Texte.txt --log Texte2.txt --pages 3
  printrules.py pieces --texte Texte.txt   (how many pieces and pages)

The page's printable width and left margin are read from where the PDF puts
the text (the body starts 1000 twips in), and the character width from the
printed words, so the check holds for any paper size. Without a PDF (a
printer that keeps no text layer) the default A4 area is assumed, which only
matters for lines long enough to be broken.
"""

import argparse
import html
import re
import statistics
import subprocess
import sys

LINE_LENGTH = 75
SHORTEST_JUSTIFIED = 60
PAGE_LIMIT = 57
PIECES_PER_PAGE = PAGE_LIMIT - 1
BODY_X = 500
PIECE_OFFSET = 500
A4_PRINTABLE_WIDTH = 11500
COURIER_11_WIDTH = 132.0


def read_lines(path):
    """The lines of a CR LF text file, as the print job reads them."""
    data = open(path, "rb").read()
    if not data:
        return []
    lines = data.split(b"\r\n")
    if lines[-1] == b"":
        lines.pop()
    return [line.decode("cp1252") for line in lines]


class Layout:
    """The print job's pieces, log records and pages for one text."""

    def __init__(self, page_width, char_width):
        self.page_width = page_width
        self.char_width = char_width
        self.records = []  # (indent, piece)
        self.pages = [[]]  # per page: (x in twips, printed text), empty ones too
        self.lines_on_page = 2

    def width(self, text):
        return round(len(text) * self.char_width)

    def run(self, lines):
        for i, entry in enumerate(lines):
            x = BODY_X
            if i == 0:
                c = (LINE_LENGTH - len(entry.strip(" "))) / 2 * 100
                if c > 500:
                    x = int(c)
            self.break_line(entry, x)
        return self

    def break_line(self, text, x):
        s = text.rstrip(" ")
        usable = self.page_width - (x + 1500)
        if len(s) * 1024 <= usable:
            self.print_piece(s, x + PIECE_OFFSET)
            return
        piece = ""
        i = 1
        while i <= len(s):
            piece += s[i - 1]
            if self.width(piece) > usable:
                while not piece.endswith(" ") and " " in piece:
                    piece = piece[:-1]
                    i -= 1
                self.print_piece(piece, x + PIECE_OFFSET)
                piece = ""
            i += 1
        if piece:
            self.print_piece(piece, x + PIECE_OFFSET)

    def print_piece(self, piece, x):
        self.records.append((round(x / 100), piece))
        t = piece.strip(" ")
        printed = piece
        if not (t.endswith(".") or len(t) < SHORTEST_JUSTIFIED):
            spare = LINE_LENGTH - len(t)
            if spare > 0:
                out = []
                for ch in t:
                    if ch == " " and spare > 0:
                        out.append("  ")
                        spare -= 1
                    else:
                        out.append(ch)
                printed = "".join(out)
        self.pages[-1].append((x, printed))
        self.lines_on_page += 1
        if self.lines_on_page > PAGE_LIMIT:
            self.pages.append([])
            self.lines_on_page = 2

    def log_bytes(self):
        return b"".join((" " * n + p).encode("cp1252") + b"\r\n" for n, p in self.records)


def words_with_offsets(text):
    # The PDF's text layer splits words at non-breaking spaces as well; a tab
    # is one character of the print font, printed as a gap between words.
    return [(m.start(), m.group()) for m in re.finditer("[^ \t\u00a0]+", text)]


def pdf_words(pdf):
    """Pages of the PDF's text layer: (width, height, [(xMin, yMin, xMax, word)])."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True).stdout
    text = out.decode("utf-8")
    pages = []
    for page in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', text, re.S):
        words = [
            (float(a), float(b), float(c), html.unescape(w))
            for a, b, c, w in re.findall(
                r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">(.*?)</word>',
                page.group(3),
            )
        ]
        pages.append((float(page.group(1)), float(page.group(2)), words))
    return pages


def pdf_layout_pages(pdf):
    out = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True).stdout
    pages = out.decode("utf-8").split("\f")
    if pages and pages[-1].strip() == "":
        pages.pop()
    return pages


def measure(pages):
    """Left margin, printable width and character width (twips) from the text layer."""
    words = [w for _, _, ws in pages for w in ws]
    if not words:
        return None
    left = min(w[0] for w in words) * 20 - (BODY_X + PIECE_OFFSET)
    page_width = int(pages[0][0] * 20 - 2 * left)
    per_char = [(w[2] - w[0]) * 20 / len(w[3]) for w in words if len(w[3]) >= 4]
    return left, page_width, round(statistics.median(per_char), 2)


class Failures:
    def __init__(self):
        self.items = []

    def add(self, message):
        self.items.append(message)
        if len(self.items) <= 20:
            print("MISMATCH: " + message)


def check_pdf(layout, pages, left, failures):
    expected_pages = layout.pages
    if len(pages) != len(expected_pages):
        failures.add(f"the PDF has {len(pages)} pages, the rules give {len(expected_pages)}")
    spacing = []
    for p, (expected, (_, _, words)) in enumerate(zip(expected_pages, pages), start=1):
        if len(expected) > PIECES_PER_PAGE:
            failures.add(f"page {p}: {len(expected)} pieces")
        rows = {}
        for w in words:
            rows.setdefault(round(w[1], 1), []).append(w)
        printed = sorted(rows.items())
        wanted = [(k, x, t) for k, (x, t) in enumerate(expected) if t.strip(" ")]
        if len(printed) != len(wanted):
            failures.add(f"page {p}: {len(printed)} printed lines, the rules give {len(wanted)}")
            continue
        for (y, row), (k, x, text) in zip(printed, wanted):
            row.sort()
            got = [(w[0], w[3]) for w in row]
            want = [((left + x + off * layout.char_width) / 20, word)
                    for off, word in words_with_offsets(text)]
            if [g[1] for g in got] != [w[1] for w in want]:
                failures.add(f"page {p} line {k + 1}: printed {' '.join(g[1] for g in got)!r}, "
                             f"expected {text.strip()!r}")
                continue
            for (gx, word), (wx, _) in zip(got, want):
                if abs(gx - wx) > 0.6:
                    failures.add(f"page {p} line {k + 1}: {word!r} at {gx:.1f} pt, "
                                 f"expected {wx:.1f} pt")
                    break
            spacing.append((p, k, y))
    # Every piece, empty ones included, takes one line: the printed lines sit
    # at whole multiples of one line height below the first piece of the page.
    by_page = {}
    for p, k, y in spacing:
        by_page.setdefault(p, []).append((k, y))
    heights = []
    for rows in by_page.values():
        if len(rows) >= 2 and rows[-1][0] != rows[0][0]:
            heights.append((rows[-1][1] - rows[0][1]) / (rows[-1][0] - rows[0][0]))
    if heights:
        h = statistics.median(heights)
        for p, rows in by_page.items():
            k0, y0 = rows[0]
            for k, y in rows:
                if abs((y - y0) - (k - k0) * h) > 0.6:
                    failures.add(f"page {p}: line {k + 1} at {y:.1f} pt is not on its line")
                    break


def check_layout_text(layout, pdf, failures):
    """pdftotext -layout gives the same lines, blanks aside, page by page."""
    pages = pdf_layout_pages(pdf)
    for p, (expected, text) in enumerate(zip(layout.pages, pages), start=1):
        got = [" ".join(line.split()) for line in text.splitlines() if line.strip()]
        want = [" ".join(t.split()) for _, t in expected if t.strip()]
        if got != want:
            failures.add(f"page {p}: pdftotext -layout lines differ from the rules")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=["check", "pieces"])
    parser.add_argument("--texte", required=True)
    parser.add_argument("--log")
    parser.add_argument("--pdf")
    parser.add_argument("--pages", type=int, help="page count of a print without text layer")
    args = parser.parse_args()

    lines = read_lines(args.texte)
    page_width, char_width, left, pages = A4_PRINTABLE_WIDTH, COURIER_11_WIDTH, None, None
    if args.pdf:
        pages = pdf_words(args.pdf)
        measured = measure(pages)
        if measured:
            left, page_width, char_width = measured
    layout = Layout(page_width, char_width).run(lines)

    if args.command == "pieces":
        print(len(layout.records), len(layout.pages))
        return 0

    failures = Failures()
    print(f"{len(lines)} lines, {len(layout.records)} pieces, {len(layout.pages)} pages "
          f"(printable width {page_width} twips, {char_width} twips a character)")
    if args.log:
        got = open(args.log, "rb").read()
        want = layout.log_bytes()
        if got != want:
            got_lines, want_lines = got.split(b"\r\n"), want.split(b"\r\n")
            first = next((i for i, (a, b) in enumerate(zip(got_lines, want_lines)) if a != b),
                         min(len(got_lines), len(want_lines)))
            failures.add(f"print log differs from record {first + 1}: "
                         f"{got_lines[first:first + 1]!r} != {want_lines[first:first + 1]!r} "
                         f"({len(got_lines) - 1} records, expected {len(want_lines) - 1})")
    if args.pdf:
        if left is None:
            failures.add("the PDF has no text")
        else:
            check_pdf(layout, pages, left, failures)
            check_layout_text(layout, args.pdf, failures)
    if args.pages is not None and args.pages != len(layout.pages):
        failures.add(f"{args.pages} pages printed, the rules give {len(layout.pages)}")
    if failures.items:
        print(f"{len(failures.items)} mismatches")
        return 1
    print("print matches the rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
