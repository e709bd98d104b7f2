"""Drives the file browser's demo with xdotool: browsing, making a folder, deleting through the context
menu, the preview window and the file selector, checked on disk, in what the demo prints and in the
toolkit's description of the screen (ZORPA_UI_TRACE)."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gui"))
from demo_output import DemoOutput  # noqa: E402

DEMO, WORK = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
FOLDER = os.path.join(WORK, "files")
TRACE = os.path.join(WORK, "screen.txt")


def screen():
    """The objects on the screen: (kind, x, y, w, h, text) per line of the trace."""
    with open(TRACE) as f:
        items = []
        for line in f.read().splitlines():
            kind, x, y, w, h, *text = line.split("\t")
            items.append((kind, int(x), int(y), int(w), int(h), "\t".join(text)))
        return items


def find(kind, text, timeout=5.0):
    """Waits until an object of that kind and text is on the screen; returns its centre."""
    end = time.time() + timeout
    while time.time() < end:
        try:
            for k, x, y, w, h, t in screen():
                if k == kind and t == text:
                    return x + w // 2, y + h // 2
        except (OSError, ValueError):
            pass
        time.sleep(0.1)
    raise AssertionError(f"no {kind} {text!r} on the screen")


def gone(kind, text, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if not any(k == kind and t == text for k, _, _, _, _, t in screen()):
            return
        time.sleep(0.1)
    raise AssertionError(f"{kind} {text!r} is still on the screen")


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def press(button, x, y):
    xdo("mousemove", x, y)
    time.sleep(0.1)
    xdo("mousedown", button)
    time.sleep(0.05)
    xdo("mouseup", button)
    time.sleep(0.2)


def click(x, y):
    press(1, x, y)


def double_click(x, y):
    xdo("mousemove", x, y)
    time.sleep(0.1)
    for _ in range(2):
        xdo("mousedown", 1)
        time.sleep(0.03)
        xdo("mouseup", 1)
        time.sleep(0.05)
    time.sleep(0.2)


def key(*names):
    for name in names:
        xdo("key", name)
        time.sleep(0.1)


def until(condition, what, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return
        time.sleep(0.1)
    raise AssertionError(what)


def main():
    os.makedirs(os.path.join(FOLDER, "album"))
    for name, text in (("notes.txt", "notes"), ("pic.qel", "picture"), ("album/inside.txt", "x")):
        with open(os.path.join(FOLDER, name), "w") as f:
            f.write(text)
    env = dict(os.environ, ZORPA_UI_TRACE=TRACE)
    demo = subprocess.Popen([DEMO], cwd=FOLDER, stdout=subprocess.PIPE, text=True, env=env)
    expect = DemoOutput(demo.stdout).expect
    try:
        expect("ready ")
        x, y = find("row", "album")
        xdo("mousemove", x, y)  # the keyboard follows the pointer
        time.sleep(0.2)

        double_click(x, y)
        find("text", os.path.join(FOLDER, "album"))
        find("row", "inside.txt")
        key("BackSpace")
        find("text", FOLDER)

        click(*find("button", "#makedir"))
        until(lambda: os.path.isdir(os.path.join(FOLDER, "New folder")), "no folder made")
        find("row", "New folder")

        press(3, *find("row", "notes.txt"))
        click(*find("menuitem", "Delete"))
        click(*find("button", "~Yes"))
        until(lambda: not os.path.exists(os.path.join(FOLDER, "notes.txt")), "notes.txt not deleted")
        gone("row", "notes.txt")

        click(*find("menubar", "Settings"))
        click(*find("menuitem", "Preview window"))
        until(lambda: "Show-preview = 1" in open(os.path.join(FOLDER, "config.ini")).read(),
              "the preview setting was not written")
        click(*find("row", "pic.qel"))
        expect("viewer " + os.path.join(FOLDER, "pic.qel"))
        find("tag", "Shown by the demo's viewer")
        key("Return")
        expect("handler " + os.path.join(FOLDER, "pic.qel"))

        click(*find("button", "Select"))
        find("window", "SAVE PCX IMAGE")
        key("o", "u", "t", "Return")
        expect("selected " + os.path.join(FOLDER, "out"))
        gone("window", "SAVE PCX IMAGE")
        click(*find("button", "Select"))
        find("window", "SAVE PCX IMAGE")
        key("Escape")
        expect("selected ")
        subprocess.run(["import", "-window", "root", os.path.join(WORK, "end.png")], check=True)

        click(*find("button", "Quit"))
        expect("bye ")
        assert demo.wait(timeout=10) == 0, "the demo did not end with status 0"
    finally:
        if demo.poll() is None:
            demo.kill()
    print("1 passed, 0 failed")


main()
