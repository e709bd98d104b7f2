"""The real viewer on Xvfb: choosing a palette in the configuration panel, and screen modes that
cannot be set."""
import os
import subprocess
import time
import unittest

from c64 import decode, read_palette
from test_pictures import PREVIEW_ON, same_pixels
from viewer import DATA, Viewer
from xdrive import wait_until

NO_MODES = "[graphics]\ngfx_card = DGA2\n"


def messages_of(v):
    """The texts of the message boxes (xmessage) that the viewer shows."""
    children = subprocess.run(["pgrep", "-P", str(v.proc.pid)], capture_output=True, text=True).stdout.split()
    texts = []
    for pid in children:
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                args = f.read().split(b"\0")
        except FileNotFoundError:
            continue
        if args and os.path.basename(args[0].decode()) == "xmessage":
            text = args[-2] if args[-1] == b"" else args[-1]
            # Allegro ends the text it hands to xmessage with a line break of its own.
            texts.append((int(pid), text.decode().removesuffix("\n")))
    return texts


def close_message(v, pid):
    os.kill(pid, 15)


class Palettes(unittest.TestCase):
    def test_a_palette_chosen_in_the_panel_draws_the_next_preview(self):
        colours, description = read_palette(os.path.join(DATA, "pals", "greys.ini"))
        with open(os.path.join(DATA, "zorpa.qel"), "rb") as f:
            expected = decode(f.read(), colours)
        with Viewer(config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            v.choose("Configuration", "Show panel")
            v.wait_for("Configuration Panel", "window")
            v.wait_for("greys.ini", "tag")
            box = v.wait_for("Filename", "editbox")
            self.assertEqual(box.value, "ERROR!")
            v.click((box.x + box.w - 4, box.centre[1]))
            v.key(*["BackSpace"] * 12)
            v.type("greys.ini")
            v.click(v.wait_for("Save", "button"))
            v.wait_gone("Configuration Panel", "window")
            with open(v.path("config.ini")) as f:
                self.assertIn("greys.ini", f.read())
            tag = v.preview("zorpa.qel")
            v.wait_for(description, "tag")
            v.move(799, 599)
            time.sleep(0.3)
            self.assertTrue(same_pixels(v.region(tag), expected))

    def test_with_200_palettes_the_panel_fits_the_screen_and_save_is_pressed(self):
        files = {f"pals/palette{i:03d}.ini": f"[pal]\nname = Palette number {i}\n" for i in range(200)}
        with Viewer(files=files, config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            v.choose("Configuration", "Show panel")
            title = v.wait_for("Configuration Panel", "window")
            save = v.wait_for("Save", "button")
            self.assertGreaterEqual(title.y, 0)
            self.assertLessEqual(save.y + save.h, 600, "Save on the screen")
            heading = v.wait_for(" filename : description", "tag")
            shown = {t.text for t in v.find_all(kind="tag")}
            self.assertLess(len(shown), 200, "the rows that do not fit are scrolled out of view")

            # The keys scroll the frame: a click on a row gives it the focus, End goes to the last row.
            v.click(v.find_all(kind="tag")[5])
            v.key("End")
            v.wait_gone(heading.text, "tag")
            self.assertNotEqual({t.text for t in v.find_all(kind="tag")}, shown)

            box = v.wait_for("Filename", "editbox")
            self.assertLessEqual(box.y + box.h, save.y)
            v.click((box.x + box.w - 4, box.centre[1]))
            v.key(*["BackSpace"] * 12)
            v.type("palette199.ini")
            v.click(save)
            v.wait_gone("Configuration Panel", "window")
            with open(v.path("config.ini")) as f:
                self.assertIn("name = palette199.i", f.read(), "the box takes twelve characters")


class ScreenModes(unittest.TestCase):
    def test_no_800x600_mode_shows_only_the_message_and_ends_with_status_zero(self):
        with Viewer(config=NO_MODES) as v:
            shown = wait_until(lambda: messages_of(v), what="a message box")
            self.assertEqual([text for _, text in shown], [" Can't set Directx mode in 32/24/16 bit...exitting"])
            self.assertFalse(v.find_all(kind="window"), "no window before the message")
            self.assertIsNone(v.exit_status(0.3), "the viewer waits for the message to be closed")
            close_message(v, shown[0][0])
            self.assertEqual(v.exit_status(), 0)

    def test_no_full_screen_mode_shows_its_message_and_ends_with_status_zero(self):
        with Viewer(config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            v.preview("zorpa.qel")
            with open(v.path("config.ini"), "a") as f:
                f.write(NO_MODES)
            v.select_row("gradient.qel")  # the decode reads ./config.ini from disk again
            time.sleep(0.5)
            v.choose("Image", "Show fullscreen")
            shown = wait_until(lambda: messages_of(v), what="a message box")
            self.assertEqual([text for _, text in shown], ["Can't set 320x240 in 32/24/16bit and 320x200 16 bit..."])
            close_message(v, shown[0][0])
            self.assertEqual(v.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
