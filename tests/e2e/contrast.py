#!/usr/bin/env python3
"""Contrast of text on screenshots, as WCAG measures it.

  contrast.py main SHOT.png
      The main window's inside: the menu bar's title against the green, the
      toolbar strip's colour and the green gaps in it, one "key value" a line.
  contrast.py text SHOT.png [X Y W H]
      Text against the background of a box (the whole picture unless given):
      the background is the box's commonest colour, the text the pixel that
      stands out most from it.
"""
import subprocess
import sys
from collections import Counter

GREEN = (0, 255, 0)


def read(path, box=None):
    """Pixels of a PNG as rows of (r, g, b), read through ImageMagick."""
    args = ["/usr/bin/convert", path]
    if box:
        x, y, w, h = box
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    data = subprocess.run(args + ["-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    # P6, width, height, maxval, then the bytes.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    w, h = int(fields[1]), int(fields[2])
    return [[tuple(data[pos + 3 * (y * w + x):pos + 3 * (y * w + x) + 3])
             for x in range(w)] for y in range(h)]


def luminance(c):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def is_green(c):
    return c[1] > 200 and c[0] < 60 and c[2] < 60


def text_on(rows, background=None):
    pixels = [p for row in rows for p in row]
    if background is None:
        background = Counter(pixels).most_common(1)[0][0]
    return background, max(contrast(p, background) for p in pixels)


def main_window(path):
    rows = read(path)
    # Down the left edge: the green menu bar, then the toolbar's strip,
    # then the green window again.
    column = [row[2] for row in rows]
    strip_top = next(y for y, c in enumerate(column) if y > 2 and not is_green(c))
    strip_end = next(y for y in range(strip_top, len(column)) if is_green(column[y]))
    bar = rows[2:strip_top - 2]
    # The title is the bar's first word: its first 80 pixels.
    _, title = text_on([row[:80] for row in bar], GREEN)
    strip = rows[strip_top + 2:strip_end - 2]
    strip_colour = Counter(p for row in strip for p in row).most_common(1)[0][0]
    # A gap is a column of the strip's with green in it.
    gaps, inside = 0, False
    for x in range(len(strip[0])):
        green = any(is_green(row[x]) for row in strip)
        if green and not inside:
            gaps += 1
        inside = green
    print(f"menu_title {title:.2f}")
    print("strip_colour %02x%02x%02x" % strip_colour)
    print(f"strip_on_black {contrast(strip_colour, (0, 0, 0)):.2f}")
    print(f"gaps {gaps}")
    print(f"client_top {strip_top}")


def main(argv):
    if len(argv) >= 3 and argv[1] == "main":
        main_window(argv[2])
    elif len(argv) in (3, 7) and argv[1] == "text":
        box = tuple(int(v) for v in argv[3:7]) if len(argv) == 7 else None
        background, ratio = text_on(read(argv[2], box))
        print("background %02x%02x%02x" % background)
        print(f"text {ratio:.2f}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
