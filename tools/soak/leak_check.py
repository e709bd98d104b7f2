"""The viewer built with AddressSanitizer, run on Xvfb through a preview, a full-screen view, the About
window and the configuration panel, and quit: at its exit LeakSanitizer finds no leak at all (neither in
the viewer nor in Allegro or the X libraries, so no suppressions are needed).

Run by ctest in the sanitizer build, with ZORPA naming that build's viewer and PYTHONPATH holding the
end-to-end tests' viewer.py and tests/support.
"""
import os
import time
import unittest

from viewer import Viewer

PREVIEW_ON = "[File-manager]\nShow-preview = 1\n"


class NoLeaks(unittest.TestCase):
    def setUp(self):
        os.environ["ASAN_OPTIONS"] = "detect_leaks=1"

    def test_a_session_through_every_window_ends_without_leaks(self):
        with Viewer(config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window", timeout=60)
            v.preview("zorpa.qel")
            v.wait_for("Art Studio hires", "tag")

            v.choose("Image", "Show fullscreen")
            v.wait_gone("ZORPA main panel", "window", timeout=30)
            time.sleep(0.5)
            v.move(400, 300)
            v.key("a")
            v.wait_for("ZORPA main panel", "window", timeout=60)

            v.preview("gradient.qel")
            v.wait_for("Art Studio hires", "tag")
            v.choose("Help", "About")
            v.wait_for("About ZORPA", "window")
            v.click(v.wait_for("Close", "button"))
            v.wait_gone("About ZORPA", "window")

            v.choose("Configuration", "Show panel")
            v.wait_for("Configuration Panel", "window")
            v.click(v.wait_for("Save", "button"))
            v.wait_gone("Configuration Panel", "window")

            v.choose("File", "Quit")
            v.click(v.wait_for("~Yes ", "button"))
            status = v.exit_status(timeout=60)
            output = v.output()
            self.assertNotIn("LeakSanitizer", output, output)
            self.assertNotIn("AddressSanitizer", output, output)
            self.assertNotIn("runtime error", output, output)
            self.assertEqual(status, 0, output)


if __name__ == "__main__":
    unittest.main()
