"""Drives the toolkit's demo program with xdotool and checks what it prints and what the screen shows,
finding its window, menus and button in the toolkit's trace. Arguments: the demo program, a work folder
it runs in."""
import os
import sys
import time

from xdrive import Program

DEMO, WORK = os.path.abspath(sys.argv[1]), sys.argv[2]
TITLE_ACTIVE = (10, 36, 106)
DESKTOP = (58, 110, 165)
FACE = (212, 208, 200)


def screenshot(demo, name):
    time.sleep(0.3)
    return demo.screenshot(name)


def check_window(demo, shot, what):
    """The window's title bar, its body and the desktop around it show where the trace says they are."""
    title, button = demo.wait_for("Demo window", "window"), demo.wait_for("~Ask", "button")
    right, middle = title.x + title.w, title.centre[1]
    assert shot.getpixel((right - 4, middle)) == TITLE_ACTIVE, f"{what}: no title bar at {title.x},{title.y}"
    assert shot.getpixel((right - 4, button.y + button.h + 1)) == FACE, f"{what}: no window body"
    assert shot.getpixel((right + 5, middle)) == DESKTOP, f"{what}: window wider than said"
    assert shot.getpixel((title.x + 5, title.y - 5)) == DESKTOP, f"{what}: window higher than said"


def choose(demo, item):
    demo.click(demo.wait_for("File", "menubar"))
    demo.click(demo.wait_for(item, "menuitem"))


def main():
    os.makedirs(WORK, exist_ok=True)
    with Program([DEMO], cwd=WORK) as demo:
        demo.expect("ready")
        bx, by = demo.wait_for("~Ask", "button").centre
        demo.move(bx, by + 60)   # into the screen first: the keyboard follows the pointer
        check_window(demo, screenshot(demo, "start.png"), "start")

        demo.click((bx, by))
        question = demo.wait_for("Question", "window")
        shot = screenshot(demo, "requester.png")
        # The requester opens centred on the pointer, with its own title bar above the button.
        assert question.x < bx < question.x + question.w and question.y < by, "no requester over the button"
        assert shot.getpixel((question.x + question.w - 4, question.centre[1])) == TITLE_ACTIVE, \
            "the requester's title bar is not shown"
        demo.key("Escape")   # does not close it
        demo.key("n")
        demo.expect("req: 1")
        demo.click((bx, by))
        demo.key("y")
        demo.expect("req: 0")

        choose(demo, "Hello")
        demo.expect("menu: Hello")

        choose(demo, "Restart")
        demo.expect("waiting for a key")
        demo.key("k")
        demo.expect("key: k")
        demo.expect("ready")
        check_window(demo, screenshot(demo, "restarted.png"), "after the restart")

        choose(demo, "Quit")
        demo.expect("loop ended")
        demo.expect_exit(0)
    print("1 passed, 0 failed")


main()
