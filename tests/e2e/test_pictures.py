"""The real viewer on Xvfb: previewing pictures, saving them as PCX and the full-screen view."""
import os
import time
import unittest

from PIL import Image, ImageChops

from viewer import SAMPLES, Viewer
from xdrive import wait_until

PREVIEW_ON = "[File-manager]\nShow-preview = 1\n"
DEFAULT = "Default: built-in C64 colours"  # pals/default, read while no palette is chosen


def sample(name):
    path = os.path.join(SAMPLES, name)
    with open(path, "rb") as f:
        data = f.read()
    return data, Image.open(path + ".ppm").convert("RGB")


def same_pixels(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


class Preview(unittest.TestCase):
    def test_pictures_show_pixel_exact_with_their_palette(self):
        flord, flord_render = sample("ZX-FLORD.PIC")
        tomahawk, tomahawk_render = sample("tomahawk-fromzx.art")
        files = {"FLORD.QEL": flord, "tomahawk.qel": tomahawk}
        with Viewer(files=files, config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            for name, render in (("FLORD.QEL", flord_render), ("tomahawk.qel", tomahawk_render)):
                with self.subTest(name=name):
                    if not v.find_all("FILE MANAGER", "window"):
                        v.open_file_manager()
                    v.select_row(name)
                    tag = v.wait_for("#preview", "tag")
                    v.move(799, 599)
                    time.sleep(0.3)
                    self.assertTrue(same_pixels(v.region(tag), render), f"{name} differs from its render")
                    self.assertEqual(v.wait_for("Palette:", "tag").y, v.wait_for(DEFAULT, "tag").y)
                    self.assertTrue(v.find_all("Art Studio hires", "tag"))

    def test_an_unreadable_picture_says_so_and_the_pane_stays_usable(self):
        with Viewer(files={"gone.qel/inside": "a folder named like a picture"}, config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            v.preview("gone.qel")
            v.wait_for("file could not be read", "tag")
            v.choose("Image", "Save as PCX")
            v.wait_for("SAVE PCX IMAGE", "window")
            v.click(v.wait_for("~Cancel", "button"))
            v.wait_gone("SAVE PCX IMAGE", "window")
            self.assertIsNone(v.exit_status(0.3))


class SaveAsPcx(unittest.TestCase):
    def save(self, v, typed):
        v.choose("Image", "Save as PCX")
        box = v.wait_for("Selected:", "editbox")
        v.click((box.x + box.w - 20, box.centre[1]))
        v.type(typed)
        v.click(v.wait_for("SAVE", "button"))

    def test_a_name_without_extension_writes_name_pcx_equal_to_the_picture(self):
        data, render = sample("tomahawk-fromzx.art")
        config = PREVIEW_ON + "[File-selector]\nInit-path = {}\n"
        with Viewer(files={"tomahawk.qel": data, "F/keep": ""}, config="") as v:
            with open(v.path("config.ini"), "w") as f:
                f.write(config.format(v.path("F")))
            v.wait_for("ZORPA main panel", "window")
            v.preview("tomahawk.qel")
            self.save(v, "pic")
            written = v.path("F/pic.pcx")
            wait_until(lambda: os.path.exists(written) and os.path.getsize(written) > 0, what="F/pic.pcx")
            v.wait_gone("SAVE PCX IMAGE", "window")
            time.sleep(0.2)
            saved = Image.open(written)
            self.assertEqual(saved.size, (320, 200))
            self.assertTrue(same_pixels(saved.convert("RGB"), render))
            self.assertFalse(os.path.exists(v.path("F/pic")))

    def test_a_folder_that_cannot_be_written_gives_did_not_save(self):
        data, _ = sample("tomahawk-fromzx.art")
        with Viewer(files={"tomahawk.qel": data, "plain.txt": "not a folder"}, config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            v.preview("tomahawk.qel")
            self.save(v, "plain.txt/pic")
            v.wait_for("Message", "window")
            v.wait_for("Did not save: the folder does not exist", "tag")
            v.click(v.wait_for("~Ok", "button"))
            v.wait_gone("Message", "window")
            v.wait_for("#preview", "tag")
            self.assertIsNone(v.exit_status(0.3))


class FullScreen(unittest.TestCase):
    def test_shows_the_picture_until_a_key_and_comes_back_with_a_new_main_panel(self):
        data, render = sample("ZX-FLORD.PIC")
        with Viewer(files={"flord.qel": data}, config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            v.preview("flord.qel")
            v.choose("Image", "Show fullscreen")
            v.wait_gone("ZORPA main panel", "window")
            shot = v.screenshot()
            x, y = v.small_screen_origin(320, 240, shot)
            wait_until(lambda: same_pixels(v.screenshot().crop((x, y, x + 320, y + 200)), render),
                       what="the picture at the top-left of a 320x240 screen")
            shot = v.screenshot()
            below = shot.crop((x, y + 200, x + 320, y + 240))
            self.assertEqual(below.getextrema(), ((0, 0), (0, 0), (0, 0)), "lines 200 to 239 are black")

            v.move(x + 100, y + 100)
            v.key("shift")
            time.sleep(0.5)
            self.assertFalse(v.find_all("ZORPA main panel", "window"), "Shift alone does not end the view")
            v.key("a")
            v.wait_for("ZORPA main panel", "window")
            time.sleep(0.3)
            self.assertEqual([t.kind + ":" + t.text for t in v.find_all(kind="window")], ["window:ZORPA main panel"])

            v.preview("flord.qel")
            tag = v.wait_for("#preview", "tag")
            v.move(799, 599)
            time.sleep(0.3)
            self.assertTrue(same_pixels(v.region(tag), render), "previews again after the view")


if __name__ == "__main__":
    unittest.main()
