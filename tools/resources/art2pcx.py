#!/usr/bin/python3
"""Turns a text-art picture into a 24-bit PCX file.

The text file holds a legend, one line per character: 'c = RRGGBB' (the character is the line's first,
a space included), then a line '---', then the picture, one text line per pixel row. Every character of the picture must be in the legend. An optional
'scale = N' line in the legend enlarges every pixel to N by N.
"""
import sys
from PIL import Image


def read_art(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    split = lines.index("---")
    legend, scale = {}, 1
    for line in lines[:split]:
        if "=" not in line:
            continue
        value = line.split("=", 1)[1].strip()
        if line.startswith("scale"):
            scale = int(value)
        else:
            legend[line[0]] = tuple(int(value[i:i + 2], 16) for i in (0, 2, 4))
    rows = lines[split + 1:]
    while rows and not rows[-1]:
        rows.pop()
    return legend, scale, rows


def main():
    source, target = sys.argv[1], sys.argv[2]
    legend, scale, rows = read_art(source)
    width = max(len(row) for row in rows)
    image = Image.new("RGB", (width * scale, len(rows) * scale), legend[" "] if " " in legend else (0, 0, 0))
    for y, row in enumerate(rows):
        for x, char in enumerate(row.ljust(width)):
            if char not in legend:
                sys.exit(f"{source}: line {y + 1}: '{char}' is not in the legend")
            for dy in range(scale):
                for dx in range(scale):
                    image.putpixel((x * scale + dx, y * scale + dy), legend[char])
    image.save(target, format="PCX")


if __name__ == "__main__":
    main()
