"""The real viewer on Xvfb as a newcomer meets it: a run folder filled from data/ with no config.ini,
File > Show file selector, Settings > Preview window, then the pictures."""
import os
import time
import unittest

from c64 import read_palette
from viewer import DATA, Viewer
from xdrive import wait_until

CHARACTER = 8  # the width of a character of the toolkit's font
ICON_CELL = 20  # where a row's name begins


class Newcomer(unittest.TestCase):
    def test_the_file_manager_keeps_its_place_and_size_and_the_first_preview_names_a_palette(self):
        _, default_description = read_palette(os.path.join(DATA, "pals", "default"))
        with Viewer() as v:
            v.wait_for("ZORPA main panel", "window")
            v.choose("File", "Show file selector")
            title = v.wait_for("FILE MANAGER", "window")
            v.drag((title.x + 40, title.y + 5), 402 + 40, 244 + 5)  # to the middle of the screen

            # Every name of data/ shows whole in the list.
            rows = {row.text for row in v.find_all(kind="row")}
            data = {".."} | set(os.listdir(DATA))
            self.assertLessEqual(data, rows)
            self.assertLessEqual(rows, data | {"config.ini"})
            v.move(799, 599)
            shot = v.screenshot()
            for row in v.find_all(kind="row"):
                if row.text != "..":  # the focused row, drawn the other way round
                    last = row.x + ICON_CELL + (len(row.text) - 1) * CHARACTER
                    inks = shot.crop((last, row.y, last + CHARACTER, row.y + row.h)).getcolors()
                    self.assertIn((0, 0, 0), [colour for _, colour in inks], f"the last character of {row.text}")

            narrow = v.wait_for("FILE MANAGER", "window")
            v.choose("Settings", "Preview window")
            window = wait_until(lambda: [w for w in v.find_all("FILE MANAGER", "window") if w.w > narrow.w],
                                what="the preview beside the list")[0]
            self.assertGreaterEqual(window.x, 0)
            self.assertLessEqual(window.x + window.w, 800, "the window widened by the preview is on the screen")

            pictures = sorted(name for name in os.listdir(DATA) if name.endswith(".qel"))
            self.assertGreaterEqual(len(pictures), 3)
            for name in pictures + ["pals", pictures[0]]:
                with self.subTest(name=name):
                    v.select_row(name)
                    if name.endswith(".qel"):
                        picture = v.wait_for("#preview", "tag")
                        self.assertEqual((picture.w, picture.h), (320, 200), "the whole picture in view")
                        palette = v.wait_for("Palette:", "tag")
                        description = v.wait_for(default_description, "tag")
                        self.assertEqual(description.y, palette.y)
                        self.assertEqual(description.w, CHARACTER * len(default_description), "shown whole")
                    else:
                        v.wait_gone("#preview", "tag")
                    time.sleep(0.2)
                    self.assertEqual(v.find_all("FILE MANAGER", "window"), [window], "the same place and size")


if __name__ == "__main__":
    unittest.main()
