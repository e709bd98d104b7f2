"""The real viewer on Xvfb with ./fonts.dat and ./tukicons.dat as a user makes them with Allegro's dat:
the About window shows the logo and the file manager the "updir" icon of every kind of datafile, and
broken ones neither crash nor hang the viewer."""
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import wave

from PIL import Image

from viewer import Viewer
from xdrive import wait_until

DAT = os.environ.get("ZORPA_DAT", "dat")
MASK = (255, 0, 255)
# Every pixel of a colour of its own, so that finding one finds where the picture is drawn.
LOGO = [[(40 + 8 * x, 200 - 8 * y, 90) for x in range(24)] for y in range(12)]
UPDIR = [[MASK if (x, y) == (0, 0) else (16 * x, 16 * y, 150) for x in range(16)] for y in range(16)]


def make_source(folder, name, kind):
    """Writes the source file of this kind for the object named so; gives its file name."""
    if kind in ("logo", "updir"):
        pixels = LOGO if kind == "logo" else UPDIR
        image = Image.new("RGB", (len(pixels[0]), len(pixels)))
        image.putdata([p for row in pixels for p in row])
        image.save(os.path.join(folder, name + ".bmp"))
        return name + ".bmp"
    if kind == "bios-font":  # 256 characters of 8x16
        file, data = name + ".fnt", bytes(i * 7 & 0xFF for i in range(256 * 16))
    elif kind == "wav":
        file = name + ".wav"
        with wave.open(os.path.join(folder, file), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(1)
            w.setframerate(11025)
            w.writeframes(bytes(i * 37 & 0xFF for i in range(120)))
        return file
    else:
        file, data = name + ".bin", b"bytes of a type of the user's own"
    with open(os.path.join(folder, file), "wb") as f:
        f.write(data)
    return file


def make_with_dat(objects, compression):
    """The bytes of a datafile made by dat from (name, type, source kind), in that order."""
    folder = tempfile.mkdtemp(prefix="zorpa-e2e-dat-")
    try:
        common = ["-n0", f"-c{compression}", "made.dat"]
        for name, kind_of_object, source in objects:
            file = make_source(folder, name, source)
            for arguments in (["-a", "-k", *common, "-t", kind_of_object, file], [*common, file, f"NAME={name}"]):
                subprocess.run([DAT, *arguments], cwd=folder, check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(folder, "made.dat"), "rb") as f:
            return f.read()
    finally:
        shutil.rmtree(folder)


def with_font_range(datafile, first, last):
    """The uncompressed datafile with the first range of its font changed."""
    at = datafile.index(b"FONT") + 12 + 5  # the type, the two sizes, the format, the count, the kind
    return datafile[:at] + struct.pack(">ii", first, last) + datafile[at + 8:]


def shows(region, pixels):
    """True when the picture is drawn whole in the region; pixels in the mask colour are not compared."""
    width, height = len(pixels[0]), len(pixels)
    found = [(x, y) for y in range(region.height) for x in range(region.width)
             if region.getpixel((x, y)) == pixels[1][1]]
    for x, y in found:
        left, top = x - 1, y - 1
        if left + width <= region.width and top + height <= region.height and all(
                pixels[j][i] == MASK or region.getpixel((left + i, top + j)) == pixels[j][i]
                for j in range(height) for i in range(width)):
            return True
    return False


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) // 1024
    return 0


class Datafiles(unittest.TestCase):
    def run_viewer(self, fonts, icons, logo_shown, updir_shown):
        with Viewer(files={"fonts.dat": fonts, "tukicons.dat": icons}) as v:
            v.wait_for("ZORPA main panel", "window")
            self.assertLess(resident_mb(v.proc.pid), 300, "memory in proportion to the datafiles")
            v.choose("Help", "About")
            logo = v.wait_for("#logo", "tag")
            self.assertEqual(shows(v.region(logo), LOGO), logo_shown, "the About window's logo")
            v.click(v.wait_for("Close", "button"))
            v.wait_gone("About ZORPA", "window")
            v.open_file_manager()
            updir = v.wait_for("#updir", "button")
            self.assertEqual(shows(v.region(updir), UPDIR), updir_shown, "the file manager's updir")
            return v.exit_status(0)  # None while it runs

    def test_every_kind_of_datafile_that_dat_writes(self):
        logo, updir = ("logo", "BMP", "logo"), ("updir", "BMP", "updir")
        data, custom = ("about", "DATA", "bytes"), ("notes", "ZORP", "bytes")
        font, sound = ("font", "FONT", "bios-font"), ("sound", "SAMP", "wav")
        cases = [
            ("uncompressed", [data], 0),
            ("objects compressed one by one", [data], 1),
            ("the whole file compressed", [data], 2),
            ("an object of the user's own type first", [custom], 0),
            ("an object of the user's own type first, compressed", [custom], 1),
            ("a font first", [font], 1),
            ("a sample first", [sound], 2),
        ]
        for what, first, compression in cases:
            with self.subTest(what):
                fonts = make_with_dat([*first, logo], compression)
                icons = make_with_dat([*first, updir], compression)
                self.assertIsNone(self.run_viewer(fonts, icons, True, True))

    def test_broken_fonts_neither_crash_nor_hang_the_viewer(self):
        font, logo, updir = ("font", "FONT", "bios-font"), ("logo", "BMP", "logo"), ("updir", "BMP", "updir")
        for what, first, last in (("a range from 10 down to 0", 10, 0), ("a range of 0x4000000 characters", 0, 0x3FFFFFF)):
            with self.subTest(what):
                alone = with_font_range(make_with_dat([font], 0), first, last)
                self.assertIsNone(self.run_viewer(alone, alone, False, False))
                # Allegro loads every object of fonts.dat, but looks for an icon past the objects before it.
                fonts = with_font_range(make_with_dat([font, logo], 0), first, last)
                icons = with_font_range(make_with_dat([font, updir], 0), first, last)
                self.assertIsNone(self.run_viewer(fonts, icons, False, True))

    def test_a_broken_datafile_in_the_file_manager_cannot_be_opened(self):
        broken = with_font_range(make_with_dat([("font", "FONT", "bios-font")], 0), 10, 0)
        with Viewer(files={"broken.dat": broken}) as v:
            v.wait_for("ZORPA main panel", "window")
            v.open_file_manager()
            row = v.wait_for("broken.dat", "row")
            v.click(row, double=True)
            wait_until(lambda: any(t.text.endswith("/broken.dat is not a readable Allegro datafile")
                                   for t in v.find_all(kind="text")), what="the reason")
            self.assertEqual([t.text for t in v.find_all(kind="row")], [".."])
            v.click(v.wait_for("..", "row"), double=True)
            v.wait_for("broken.dat", "row")
            v.choose("File", "Quit")
            v.click(v.wait_for("~Yes ", "button"))
            self.assertEqual(v.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
