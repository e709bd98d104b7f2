"""Drives the toolkit's demo program with xdotool and checks what it prints and what the screen shows."""
import os
import subprocess
import sys
import time

from PIL import Image

from demo_output import DemoOutput

DEMO, WORK = os.path.abspath(sys.argv[1]), sys.argv[2]
TITLE_ACTIVE = (10, 36, 106)
DESKTOP = (58, 110, 165)
FACE = (212, 208, 200)

places = {}


def keep_place(line):
    """The demo prints where things are as "place WHAT X Y W H"."""
    if line.startswith("place "):
        _, what, *numbers = line.split()
        places[what] = tuple(int(n) for n in numbers)


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def click(x, y):
    xdo("mousemove", x, y)
    time.sleep(0.1)
    xdo("mousedown", 1)
    time.sleep(0.05)
    xdo("mouseup", 1)
    time.sleep(0.2)


def key(name):
    xdo("key", name)
    time.sleep(0.2)


def centre(what):
    x, y, w, h = places[what]
    return x + w // 2, y + h // 2


def screenshot(name):
    path = os.path.join(WORK, name)
    time.sleep(0.3)
    subprocess.run(["import", "-window", "root", path], check=True)
    return Image.open(path).convert("RGB")


def check_window(shot, what):
    """The window's title bar, its body and the desktop around it show where the demo says they are."""
    x, y, w, h = places["window"]
    assert shot.getpixel((x + w - 6, y + 8)) == TITLE_ACTIVE, f"{what}: no title bar at {x},{y}"
    assert shot.getpixel((x + w - 6, y + h - 5)) == FACE, f"{what}: no window body"
    assert shot.getpixel((x + w + 5, y + 8)) == DESKTOP, f"{what}: window wider than said"
    assert shot.getpixel((x + 5, y - 3)) == DESKTOP, f"{what}: window higher than said"


def menu_entry(n, grooves=0):
    """Centre of the n-th entry (from 0) of the File drop-down."""
    x, y, w, h = places["file"]
    entry_h, groove_h, edge = 8 + 2 * 3, 6, 2
    return x + 12, y + h + edge + n * entry_h + grooves * groove_h + entry_h // 2


def main():
    demo = subprocess.Popen([DEMO], cwd=WORK, stdout=subprocess.PIPE, text=True)
    output = DemoOutput(demo.stdout, keep_place)
    expect = output.expect
    try:
        expect("ready")
        bx, by = centre("button")
        xdo("mousemove", bx, by + 60)   # into the screen first: the keyboard follows the pointer
        check_window(screenshot("start.png"), "start")

        click(bx, by)
        shot = screenshot("requester.png")
        # The requester opens centred on the pointer, with its own title bar above the button.
        assert any(shot.getpixel((bx + dx, by - 25)) == TITLE_ACTIVE for dx in range(-30, 30, 5)), \
            "no requester over the button"
        key("Escape")   # does not close it
        key("n")
        expect("req: 1")
        click(bx, by)
        key("y")
        expect("req: 0")

        click(*centre("file"))
        click(*menu_entry(0))
        expect("menu: Hello")

        click(*centre("file"))
        click(*menu_entry(1))
        expect("waiting for a key")
        key("k")
        expect("key: k")
        expect("ready")
        check_window(screenshot("restarted.png"), "after the restart")

        click(*centre("file"))
        click(*menu_entry(2, grooves=1))
        expect("loop ended")
        assert demo.wait(timeout=10) == 0, "the demo did not end with status 0"
    finally:
        if demo.poll() is None:
            demo.kill()
    print("1 passed, 0 failed")


main()
