"""Drives the file browser's demo with xdotool: browsing, making a folder, deleting through the context
menu, the preview window and the file selector, checked on disk, in what the demo prints and in the
toolkit's trace. Arguments: the demo program, a work folder (emptied) where it runs."""
import os
import shutil
import sys
import time

from xdrive import Program, wait_until

DEMO, WORK = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
FOLDER = os.path.join(WORK, "files")


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(os.path.join(FOLDER, "album"))
    for name, text in (("notes.txt", "notes"), ("pic.qel", "picture"), ("album/inside.txt", "x")):
        with open(os.path.join(FOLDER, name), "w") as f:
            f.write(text)
    with Program([DEMO], cwd=FOLDER) as demo:
        demo.expect("ready ")
        album = demo.wait_for("album", "row")
        demo.move(*album.centre)  # the keyboard follows the pointer
        time.sleep(0.2)

        demo.click(album, double=True)
        demo.wait_for(os.path.join(FOLDER, "album"), "text")
        demo.wait_for("inside.txt", "row")
        demo.key("BackSpace")
        demo.wait_for(FOLDER, "text")

        demo.click(demo.wait_for("#makedir", "button"))
        wait_until(lambda: os.path.isdir(os.path.join(FOLDER, "New folder")), what="the new folder")
        demo.wait_for("New folder", "row")

        demo.click(demo.wait_for("notes.txt", "row"), button=3)
        demo.click(demo.wait_for("Delete", "menuitem"))
        demo.click(demo.wait_for("~Yes", "button"))
        wait_until(lambda: not os.path.exists(os.path.join(FOLDER, "notes.txt")),
                   what="notes.txt to be deleted")
        demo.wait_gone("notes.txt", "row")

        demo.click(demo.wait_for("Settings", "menubar"))
        demo.click(demo.wait_for("Preview window", "menuitem"))
        wait_until(lambda: "Show-preview = 1" in open(os.path.join(FOLDER, "config.ini")).read(),
                   what="the preview setting in config.ini")
        demo.click(demo.wait_for("pic.qel", "row"))
        demo.expect("viewer " + os.path.join(FOLDER, "pic.qel"))
        demo.wait_for("Shown by the demo's viewer", "tag")
        demo.key("Return")
        demo.expect("handler " + os.path.join(FOLDER, "pic.qel"))

        demo.click(demo.wait_for("Select", "button"))
        demo.wait_for("SAVE PCX IMAGE", "window")
        demo.key("o", "u", "t", "Return")
        demo.expect("selected " + os.path.join(FOLDER, "out"))
        demo.wait_gone("SAVE PCX IMAGE", "window")
        demo.click(demo.wait_for("Select", "button"))
        demo.wait_for("SAVE PCX IMAGE", "window")
        demo.key("Escape")
        demo.expect("selected ")
        demo.screenshot("end.png")

        demo.click(demo.wait_for("Quit", "button"))
        demo.expect("bye ")
        demo.expect_exit(0)
    print("1 passed, 0 failed")


main()
