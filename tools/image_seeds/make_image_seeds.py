#!/usr/bin/python3
"""Writes the good image files among the seeds of the image fuzz targets, tests/fuzz_seeds/<format>_image/,
which the image file tests also read: each shows one of three patterns of 23 x 13 pixels.

Pixel (x, y) has the colour number (3x + 5y) mod n of its pattern: "colour" has n = 8, the corners of the
RGB cube (number i has full red when bit 0 is set, green for bit 1, blue for bit 2); "grey" has n = 8 grey
levels 255 i / 7, rounded down; "mono" has black and white. A file shows "grey" when its name holds "grey",
"mono" when it holds "mono", and "colour" otherwise. The files come from PIL (pil-*), ImageMagick's
convert (im-*) and, for ILBM, which neither writes, from write_lbm below (lbm-*). The al-* seeds are what
Allegro's save_bitmap writes of the colour pattern; the tests write those afresh at every run.

Usage: make_image_seeds.py SEEDS_FOLDER (tests/fuzz_seeds)
"""
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image

WIDTH, HEIGHT = 23, 13
PATTERNS = {
    "colour": [(255 * (i & 1), 255 * (i >> 1 & 1), 255 * (i >> 2 & 1)) for i in range(8)],
    "grey": [(255 * i // 7,) * 3 for i in range(8)],
    "mono": [(0, 0, 0), (255, 255, 255)],
}


def number(x, y, pattern):
    return (3 * x + 5 * y) % len(PATTERNS[pattern])


def image(pattern):
    picture = Image.new("RGB", (WIDTH, HEIGHT))
    for y in range(HEIGHT):
        for x in range(WIDTH):
            picture.putpixel((x, y), PATTERNS[pattern][number(x, y, pattern)])
    return picture


def pil_seeds(folder):
    colour, grey, mono = image("colour"), image("grey"), image("mono")
    modes = {
        "rgb": colour, "rgba": colour.convert("RGBA"), "p": colour.convert("P", palette=Image.ADAPTIVE, colors=8),
        "grey": grey.convert("L"), "grey-alpha": grey.convert("LA"), "mono": mono.convert("1"),
    }
    saves = {
        "bmp": ["rgb", "rgba", "p", "grey", "mono"],
        "pcx": ["rgb", "p", "grey", "mono"],
        "tga": ["rgb", "rgba", "p", "grey", "grey-alpha", "mono"],
    }
    for extension, names in saves.items():
        for name in names:
            modes[name].save(f"{folder}/{extension}_image/pil-{name}.{extension}")
    for name in ["rgb", "rgba", "p", "grey", "grey-alpha"]:
        modes[name].save(f"{folder}/tga_image/pil-{name}-rle.tga", compression="tga_rle")
    colour.save(f"{folder}/tga_image/pil-rgb-top-down.tga", orientation=1)


def im_seeds(folder):
    with tempfile.TemporaryDirectory() as work:
        sources = {}
        for pattern in PATTERNS:
            sources[pattern] = f"{work}/{pattern}.png"
            image(pattern).save(sources[pattern])
        # ImageMagick marks its TGA files as stored from the bottom up but writes the top row first:
        # they are made of the pattern turned upside down, to show it upright.
        seeds = [
            ("bmp", "default", "colour", []), ("bmp", "v3", "colour", ["BMP3:"]), ("bmp", "os2", "colour", ["BMP2:"]),
            ("bmp", "alpha", "colour", ["-alpha", "on"]), ("bmp", "palette", "colour", ["-type", "Palette"]),
            ("bmp", "palette-rle8", "colour", ["-type", "Palette", "-compress", "RLE", "BMP3:"]),
            ("bmp", "rgb565", "colour", ["-define", "bmp:subtype=RGB565"]),
            ("bmp", "rgb555", "colour", ["-define", "bmp:subtype=RGB555"]),
            ("bmp", "argb4444", "colour", ["-define", "bmp:subtype=ARGB4444"]),
            ("bmp", "grey", "grey", ["-type", "Grayscale"]), ("bmp", "mono", "mono", ["-monochrome"]),
            ("pcx", "default", "colour", []), ("pcx", "palette", "colour", ["-type", "Palette"]),
            ("pcx", "alpha", "colour", ["-alpha", "on"]), ("pcx", "grey", "grey", ["-type", "Grayscale"]),
            ("pcx", "mono", "mono", ["-monochrome"]),
            ("tga", "default", "colour", ["-flip"]), ("tga", "rle", "colour", ["-flip", "-compress", "RLE"]),
            ("tga", "alpha-rle", "colour", ["-flip", "-alpha", "on", "-compress", "RLE"]),
            ("tga", "palette", "colour", ["-flip", "-type", "Palette"]),
            ("tga", "palette-rle", "colour", ["-flip", "-type", "Palette", "-compress", "RLE"]),
            ("tga", "grey-rle", "grey", ["-flip", "-type", "Grayscale", "-compress", "RLE"]),
        ]
        for extension, name, pattern, options in seeds:
            prefix = [o for o in options if o.endswith(":")]
            options = [o for o in options if not o.endswith(":")]
            target = f"{folder}/{extension}_image/im-{name}.{extension}"
            subprocess.run(["convert", sources[pattern], *options, "".join(prefix) + target], check=True)


def chunk(name, data):
    return name + struct.pack(">I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def byterun1(row):
    """Packs one row: runs of 2 to 128 equal bytes, the rest as literals of up to 128 bytes."""
    out, i = bytearray(), 0
    while i < len(row):
        run = 1
        while i + run < len(row) and run < 128 and row[i + run] == row[i]:
            run += 1
        if run >= 2:
            out += bytes([257 - run, row[i]])
            i += run
            continue
        end = i + 1
        while end < len(row) and end - i < 128 and not (end + 1 < len(row) and row[end] == row[end + 1]):
            end += 1
        out += bytes([end - i - 1]) + row[i:end]
        i = end
    return bytes(out)


def write_lbm(path, pattern, planes, packed, chunky=False, mask=False):
    colours = PATTERNS[pattern]
    palette = b"".join(bytes(colours[i % len(colours)]) for i in range(1 << planes))
    header = struct.pack(">HHhhBBBBHBBhh", WIDTH, HEIGHT, 0, 0, planes, 1 if mask else 0, 1 if packed else 0, 0, 0,
                         1, 1, WIDTH, HEIGHT)
    body = bytearray()
    for y in range(HEIGHT):
        numbers = [number(x, y, pattern) for x in range(WIDTH)]
        if chunky:
            rows = [bytes(numbers) + b"\0" * (WIDTH % 2)]
        else:
            rows = []
            for plane in range(planes + (1 if mask else 0)):
                row = bytearray((WIDTH + 15) // 16 * 2)
                for x, n in enumerate(numbers):
                    if plane == planes or n >> plane & 1:
                        row[x // 8] |= 0x80 >> x % 8
                rows.append(bytes(row))
        for row in rows:
            body += byterun1(row) if packed else row
    form = (b"PBM " if chunky else b"ILBM") + chunk(b"BMHD", header) + chunk(b"CMAP", palette) + chunk(b"BODY", bytes(body))
    with open(path, "wb") as f:
        f.write(b"FORM" + struct.pack(">I", len(form)) + form)


def lbm_seeds(folder):
    lbm = f"{folder}/lbm_image"
    write_lbm(f"{lbm}/lbm-mono.lbm", "mono", 1, packed=False)
    write_lbm(f"{lbm}/lbm-mono-packed.lbm", "mono", 1, packed=True)
    write_lbm(f"{lbm}/lbm-colour-3-planes.lbm", "colour", 3, packed=False)
    write_lbm(f"{lbm}/lbm-colour-5-planes-packed.lbm", "colour", 5, packed=True)
    write_lbm(f"{lbm}/lbm-grey-8-planes-packed.lbm", "grey", 8, packed=True)
    write_lbm(f"{lbm}/lbm-colour-mask-packed.lbm", "colour", 4, packed=True, mask=True)
    write_lbm(f"{lbm}/lbm-colour-chunky.lbm", "colour", 8, packed=False, chunky=True)
    write_lbm(f"{lbm}/lbm-colour-chunky-packed.lbm", "colour", 8, packed=True, chunky=True)


def main():
    folder = sys.argv[1]
    for extension in ["bmp", "lbm", "pcx", "tga"]:
        os.makedirs(f"{folder}/{extension}_image", exist_ok=True)
    pil_seeds(folder)
    im_seeds(folder)
    lbm_seeds(folder)


if __name__ == "__main__":
    main()
