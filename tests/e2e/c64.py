"""An independent decoder for the end-to-end checks: an Art Studio hires picture under a palette file."""
import configparser

from PIL import Image


def read_palette(path):
    """The sixteen (r, g, b) colours of a palette file that sets all 48 keys, and its description."""
    parser = configparser.ConfigParser(comment_prefixes=("#", ";"))
    with open(path) as f:
        parser.read_file(f)
    section = parser["pal"]
    colours = [tuple(int(section[f"{n}{c}"], 16) for c in "rgb") for n in range(16)]
    return colours, section["name"]


def decode(data, colours):
    def byte(offset):
        return data[offset] if offset < len(data) else 0xFF

    image = Image.new("RGB", (320, 200))
    for y in range(200):
        for x in range(320):
            cell = 40 * (y // 8) + x // 8
            screen = byte(8002 + cell)
            bits = byte(2 + 8 * cell + y % 8)
            on = bits & (0x80 >> (x % 8))
            image.putpixel((x, y), colours[screen >> 4 if on else screen & 15])
    return image
