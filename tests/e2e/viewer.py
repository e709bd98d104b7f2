"""Runs the real viewer on a private Xvfb server and drives it with real X input (xdotool).

Where things are on the screen is read from the toolkit's trace: with ZORPA_UI_TRACE set to a file name,
the toolkit writes there, after every frame it puts on the screen, one line per visible window and
object: kind, x, y, width, height and text, separated by tabs. Everything else is checked by
screenshots and by the files the viewer writes.
"""
import os
import shutil
import subprocess
import tempfile
import time
from dataclasses import dataclass

from PIL import Image

ZORPA = os.environ.get("ZORPA", "zorpa")
DATA = os.environ.get("ZORPA_DATA", "data")
SAMPLES = os.environ.get("ZORPA_SAMPLES", "")


@dataclass
class Thing:
    kind: str
    x: int
    y: int
    w: int
    h: int
    text: str
    value: str = ""  # an edit box's text

    @property
    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2


def wait_until(predicate, timeout=10.0, step=0.05, what="condition"):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(step)


class Xvfb:
    """A private X server; Xvfb picks a free display itself, so servers started side by side never clash."""

    def __init__(self, geometry="800x600x24"):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", geometry,
                                      "-nolisten", "tcp"], pass_fds=(write_end,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.proc.kill()
            raise RuntimeError("could not start Xvfb")
        self.display = f":{number}"

    def stop(self):
        self.proc.kill()
        self.proc.wait()


class Viewer:
    """One run of zorpa in a fresh folder filled from data/, with files and FIFOs of the names given."""

    def __init__(self, files=None, config=None, without=(), fifos=()):
        self.folder = tempfile.mkdtemp(prefix="zorpa-e2e-")
        shutil.copytree(DATA, self.folder, dirs_exist_ok=True)
        for name in without:
            path = os.path.join(self.folder, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
        for name, content in (files or {}).items():
            path = os.path.join(self.folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(content if isinstance(content, bytes) else content.encode())
        for name in fifos:
            path = os.path.join(self.folder, name)
            if os.path.exists(path):
                os.remove(path)
            os.mkfifo(path)
        if config is not None:
            with open(os.path.join(self.folder, "config.ini"), "w") as f:
                f.write(config)
        # What the test keeps for itself stays out of the viewer's folder, so its file list is the data's.
        self.scratch = tempfile.mkdtemp(prefix="zorpa-e2e-scratch-")
        self.trace = os.path.join(self.scratch, "ui-trace")
        self.x = Xvfb()
        self.env = dict(os.environ, DISPLAY=self.x.display, ZORPA_UI_TRACE=self.trace)
        self.log = open(os.path.join(self.scratch, "output"), "w+")
        self.proc = subprocess.Popen([ZORPA], cwd=self.folder, env=self.env, stdout=self.log,
                                     stderr=subprocess.STDOUT)

    def path(self, name):
        return os.path.join(self.folder, name)

    # What is on the screen

    def things(self):
        try:
            with open(self.trace, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        found = []
        for line in lines:
            parts = line.split("\t")
            if len(parts) >= 6:
                found.append(Thing(parts[0], *map(int, parts[1:5]), parts[5], "\t".join(parts[6:])))
        return found

    def find_all(self, text=None, kind=None):
        return [t for t in self.things() if (text is None or t.text == text) and (kind is None or t.kind == kind)]

    def wait_for(self, text, kind=None, timeout=10.0, count=1):
        found = wait_until(lambda: len(self.find_all(text, kind)) >= count and self.find_all(text, kind),
                           timeout, what=f"{kind or 'anything'} {text!r} on screen")
        return found[0]

    def wait_gone(self, text, kind=None, timeout=10.0):
        wait_until(lambda: not self.find_all(text, kind), timeout, what=f"{text!r} to go")

    def screenshot(self):
        png = subprocess.run(["import", "-display", self.x.display, "-window", "root", "png:-"],
                             check=True, capture_output=True).stdout
        path = os.path.join(self.scratch, "shot.png")
        with open(path, "wb") as f:
            f.write(png)
        return Image.open(path).convert("RGB")

    # Real X input

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def move(self, x, y):
        # Allegro's X11 driver now and then misses a single jump of the pointer; a second, small move
        # after it makes sure the viewer sees where the pointer is before a button goes down.
        self.xdotool("mousemove", x + 1, y)
        time.sleep(0.03)
        self.xdotool("mousemove", x, y)
        time.sleep(0.08)

    def click(self, target, button=1, double=False):
        x, y = target.centre if isinstance(target, Thing) else target
        self.move(x, y)
        for _ in range(2 if double else 1):
            self.xdotool("mousedown", button)
            time.sleep(0.05)
            self.xdotool("mouseup", button)
            time.sleep(0.05)

    def drag(self, target, x, y):
        """Drags a window by its title bar so that the grabbed point lands on (x, y)."""
        sx, sy = target.centre if isinstance(target, Thing) else target
        self.move(sx, sy)
        self.xdotool("mousedown", 1)
        time.sleep(0.05)
        for step in range(1, 6):
            self.move(sx + (x - sx) * step // 5, sy + (y - sy) * step // 5)
        self.xdotool("mouseup", 1)
        time.sleep(0.1)

    def key(self, *names):
        self.xdotool("key", "--delay", 60, *names)
        time.sleep(0.05)

    def type(self, text):
        self.xdotool("type", "--delay", 60, text)
        time.sleep(0.05)

    def choose(self, menu, item):
        """Opens a menu bar item and chooses one of its entries."""
        self.click(self.wait_for(menu, "menubar"))
        self.click(self.wait_for(item, "menuitem"))

    def open_file_manager(self):
        """Opens a file manager and drags it off the main panel."""
        count = len(self.find_all("FILE MANAGER", "window"))
        self.choose("File", "Show file selector")
        self.wait_for("FILE MANAGER", "window", count=count + 1)
        title = self.find_all("FILE MANAGER", "window")[-1]
        self.drag((title.x + 40, title.y + 5), 40 + 20 * count, 60 + 20 * count)
        return self.find_all("FILE MANAGER", "window")[-1]

    def select_row(self, name):
        """Clicks the row of a list that shows name."""
        self.click(self.wait_for(name, "row"))

    def preview(self, name):
        """Opens a file manager (its preview window must be on) and selects the picture name."""
        self.open_file_manager()
        self.select_row(name)
        return self.wait_for("#preview", "tag")

    def region(self, thing, image=None):
        image = image or self.screenshot()
        return image.crop((thing.x, thing.y, thing.x + thing.w, thing.y + thing.h))

    @staticmethod
    def small_screen_origin(width, height, shot):
        """Allegro's X11 full-screen driver shows a smaller mode centred on the X screen."""
        return (shot.width - width) // 2, (shot.height - height) // 2

    # The process

    def exit_status(self, timeout=10.0):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def output(self):
        self.log.flush()
        with open(self.log.name) as f:
            return f.read()

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log.close()
        self.x.stop()
        if os.environ.get("ZORPA_KEEP") is None:
            shutil.rmtree(self.folder, ignore_errors=True)
            shutil.rmtree(self.scratch, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
