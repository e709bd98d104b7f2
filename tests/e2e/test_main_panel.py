"""The real viewer on Xvfb: start-up, the main panel, About, the file manager and the ways out."""
import os
import time
import unittest

from viewer import Viewer
from xdrive import wait_until

DESKTOP_PROBE = (600, 500)


class StartUp(unittest.TestCase):
    def test_shows_only_the_main_panel_at_one_one_with_its_menus(self):
        with Viewer() as v:
            v.wait_for("ZORPA main panel", "window")
            time.sleep(0.3)
            self.assertEqual([t.text for t in v.find_all(kind="window")], ["ZORPA main panel"])
            bar = [t for t in v.things() if t.kind == "menubar"]
            self.assertEqual([t.text for t in sorted(bar, key=lambda t: t.x)], ["File", "Configuration", "Help"])
            shot = v.screenshot()
            desktop = shot.getpixel(DESKTOP_PROBE)
            self.assertEqual(shot.getpixel((0, 0)), desktop, "the screen's corner is desktop")
            self.assertNotEqual(shot.getpixel((1, 1)), desktop, "the panel starts at (1, 1)")
            self.assertNotEqual(shot.getpixel((1, 20)), desktop)

    def test_the_main_panel_cannot_be_dragged(self):
        with Viewer() as v:
            title = v.wait_for("ZORPA main panel", "window")
            v.move(*title.centre)
            v.xdotool("mousedown", 1)
            for step in range(1, 6):
                v.move(title.centre[0] + 40 * step, title.centre[1] + 30 * step)
            v.xdotool("mouseup", 1)
            time.sleep(0.3)
            moved = v.wait_for("ZORPA main panel", "window")
            self.assertEqual((moved.x, moved.y), (title.x, title.y))

    def test_without_a_display_the_viewer_says_so_and_fails(self):
        import subprocess
        from viewer import ZORPA
        env = {k: val for k, val in os.environ.items() if k != "DISPLAY"}
        result = subprocess.run([ZORPA], env=env, capture_output=True, text=True, timeout=30)
        self.assertNotEqual(result.returncode, 0)
        self.assertGreater(result.returncode, 0, "ended by a signal, not by the viewer")
        self.assertIn("display", result.stderr.lower())


class Windows(unittest.TestCase):
    def test_about_twice_gives_two_windows_and_close_closes_one(self):
        with Viewer() as v:
            v.wait_for("ZORPA main panel", "window")
            for count in (1, 2):
                v.choose("Help", "About")
                v.wait_for("About ZORPA", "window", count=count)
                v.drag(v.find_all("About ZORPA", "window")[-1], 300 + 100 * count, 200)
            self.assertEqual(len(v.find_all("#logo", "tag")), 2)
            v.click(v.find_all("Close", "button")[-1])
            wait_until(lambda: len(v.find_all("About ZORPA", "window")) == 1, what="one About window")
            v.key("Escape")
            time.sleep(0.3)
            self.assertEqual(len(v.find_all("About ZORPA", "window")), 1, "Esc closes nothing")
            self.assertEqual(len(v.find_all("ZORPA main panel", "window")), 1)

    def test_show_file_selector_opens_file_managers(self):
        with Viewer() as v:
            v.wait_for("ZORPA main panel", "window")
            v.open_file_manager()
            v.open_file_manager()
            self.assertEqual(len(v.find_all("FILE MANAGER", "window")), 2)
            v.wait_for("zorpa.qel", "row")


class WaysOut(unittest.TestCase):
    CONFIG = "[File-manager]\nShow-preview = 0\n"

    def test_quit_no_keeps_running_and_yes_ends_with_status_zero(self):
        with Viewer() as v:
            v.wait_for("ZORPA main panel", "window")
            v.choose("File", "Quit")
            v.click(v.wait_for("~No", "button"))
            v.wait_gone("Really quit?", "window")
            self.assertIsNone(v.exit_status(0.5))
            v.choose("File", "Quit")
            v.click(v.wait_for("~Yes ", "button"))
            self.assertEqual(v.exit_status(), 0)

    def test_quit_answered_by_hot_keys(self):
        with Viewer() as v:
            v.wait_for("ZORPA main panel", "window")
            v.choose("File", "Quit")
            v.wait_for("Really quit?", "window")
            v.key("Escape")
            v.key("n")
            v.wait_gone("Really quit?", "window")
            self.assertIsNone(v.exit_status(0.5))
            v.choose("File", "Quit")
            v.wait_for("Really quit?", "window")
            v.key("y")
            self.assertEqual(v.exit_status(), 0)

    def check_ctrl_alt_end(self, end_key, during=None):
        with Viewer(config=self.CONFIG) as v:
            v.wait_for("ZORPA main panel", "window")
            if during:
                during(v)
            with open(v.path("config.ini"), "rb") as f:
                before = f.read()
            stamp = os.stat(v.path("config.ini")).st_mtime_ns
            v.move(400, 300)
            v.xdotool("keydown", "ctrl", "keydown", "alt", "key", end_key, "keyup", "alt", "keyup", "ctrl")
            self.assertEqual(v.exit_status(), 0)
            self.assertNotIn("Shutting down", v.output())
            with open(v.path("config.ini"), "rb") as f:
                self.assertEqual(f.read(), before)
            self.assertEqual(os.stat(v.path("config.ini")).st_mtime_ns, stamp)

    def test_ctrl_alt_end_ends_at_once_with_either_end_key(self):
        for end_key in ("End", "KP_End"):
            with self.subTest(end_key=end_key):
                self.check_ctrl_alt_end(end_key)

    def test_ctrl_alt_end_while_the_quit_requester_and_a_file_manager_are_open(self):
        def open_things(v):
            v.open_file_manager()
            v.choose("File", "Quit")
            v.wait_for("Really quit?", "window")
        self.check_ctrl_alt_end("End", open_things)


if __name__ == "__main__":
    unittest.main()
