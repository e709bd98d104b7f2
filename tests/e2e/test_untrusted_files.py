"""The real viewer on Xvfb among files from elsewhere: FIFOs, crafted images and names with "#"."""
import os
import struct
import time
import unittest

from PIL import ImageChops

from viewer import DATA, Viewer

PREVIEW_ON = "[File-manager]\nShow-preview = 1\n"
SEEDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz_seeds")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def crafted_images():
    """The crafted image files that crashed Allegro's loaders, under names short enough to be listed
    whole: crafted-1.bmp and so on."""
    files = {}
    for folder in sorted(os.listdir(SEEDS)):
        if folder.endswith("_image"):
            for name in sorted(os.listdir(os.path.join(SEEDS, folder))):
                if name.startswith("regression-"):
                    listed = f"crafted-{len(files) + 1}{os.path.splitext(name)[1]}"
                    files[listed] = read(os.path.join(SEEDS, folder, name))
    return files


def datafile(object_name, data):
    """An uncompressed Allegro datafile holding one data object."""
    def number(value):
        return struct.pack(">I", value)
    name = object_name.encode()
    return (b"slh.ALL." + number(1) + b"propNAME" + number(len(name)) + name +
            b"DATA" + number(len(data)) + number(len(data)) + data)


class UntrustedFiles(unittest.TestCase):
    def preview_region(self, v, name):
        v.select_row(name)
        tag = v.wait_for("#preview", "tag")
        v.move(799, 599)
        time.sleep(0.3)
        return v.region(tag)

    def test_fifos_and_crafted_images_are_listed_and_said_to_be_unreadable(self):
        crafted = crafted_images()
        self.assertGreaterEqual(len(crafted), 4)
        with Viewer(files=crafted, config=PREVIEW_ON, fifos=["a.qel", "b.pcx"]) as v:
            v.wait_for("ZORPA main panel", "window")
            v.open_file_manager()
            v.select_row("a.qel")
            v.wait_for("file could not be read", "tag")
            for name in ["b.pcx", *crafted]:
                with self.subTest(name=name):
                    v.select_row(name)
                    v.wait_for("This image cannot be read", "tag")
                    self.assertIsNone(v.exit_status(0.1), v.output())
            v.select_row("checkerboard.qel")
            v.wait_for("Art Studio hires", "tag")

    def test_a_name_with_a_hash_previews_its_own_picture(self):
        files = {"names/zorpa.qel": read(os.path.join(DATA, "zorpa.qel")),
                 "names/ha#sh.qel": read(os.path.join(DATA, "zorpa.qel")),
                 "names/ha": datafile("SH.QEL", read(os.path.join(DATA, "checkerboard.qel")))}
        with Viewer(files=files, config=PREVIEW_ON) as v:
            v.wait_for("ZORPA main panel", "window")
            v.open_file_manager()
            v.click(v.wait_for("names", "row"), double=True)
            own = self.preview_region(v, "zorpa.qel")
            hashed = self.preview_region(v, "ha#sh.qel")
            self.assertIsNone(ImageChops.difference(own, hashed).getbbox(), "ha#sh.qel shows another picture")

    def test_start_up_leaves_out_resources_that_cannot_be_read(self):
        crafted_icon = read(os.path.join(SEEDS, "pcx_image", "regression-sides-of-65536.pcx"))
        for fifos, files in ((["cguiicon.pcx", "tukicons.dat", "fonts.dat"], {}),
                             ([], {"cguiicon.pcx": crafted_icon})):
            with self.subTest(fifos=fifos), Viewer(files=files, fifos=fifos) as v:
                v.wait_for("ZORPA main panel", "window")
                self.assertIsNone(v.exit_status(0.3), v.output())


if __name__ == "__main__":
    unittest.main()
