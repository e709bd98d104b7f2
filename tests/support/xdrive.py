"""Runs a program on a private Xvfb server and drives it with real X input (xdotool).

Where things are on the screen is read from the toolkit's trace: with ZORPA_UI_TRACE set to a file name,
the toolkit writes there, after every frame it puts on the screen, one line per visible window and
object: kind, x, y, width, height and text, separated by tabs (an edit box adds the text being edited).
Everything else is checked by screenshots, by what the program prints and by the files it writes.

For shell scripts, the command

    xdrive.py xvfb [GEOMETRY]

starts a server that outlives it and prints the server's display and process id: ":N PID".
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass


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


def read_trace(path):
    """What the trace file at path says is on the screen; nothing while there is no such file."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    found = []
    for line in lines:
        parts = line.split("\t")
        if len(parts) >= 6:
            found.append(Thing(parts[0], *map(int, parts[1:5]), parts[5], "\t".join(parts[6:])))
    return found


class Xvfb:
    """A private X server; Xvfb picks a free display itself, so servers started side by side never clash.
    A detached server is left running when this process ends."""

    def __init__(self, geometry="800x600x24", detached=False):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", geometry,
                                      "-nolisten", "tcp"], pass_fds=(write_end,), start_new_session=detached,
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


class Program:
    """One run of a program on an X server of its own, with the toolkit's trace on; what it prints, on
    either stream, goes to a log. Its scratch folder (trace, log, screenshots) stays when ZORPA_KEEP is
    set."""

    def __init__(self, command, cwd):
        self.scratch = tempfile.mkdtemp(prefix="zorpa-e2e-scratch-")
        self.trace = os.path.join(self.scratch, "ui-trace")
        self.x = Xvfb()
        self.env = dict(os.environ, DISPLAY=self.x.display, ZORPA_UI_TRACE=self.trace)
        self.log = open(os.path.join(self.scratch, "output"), "w+")
        self.proc = subprocess.Popen(command, cwd=cwd, env=self.env, stdout=self.log,
                                     stderr=subprocess.STDOUT)
        self.printed = open(self.log.name, "rb")
        self.unread = b""

    # What is on the screen

    def things(self):
        return read_trace(self.trace)

    def find_all(self, text=None, kind=None):
        return [t for t in self.things() if (text is None or t.text == text) and (kind is None or t.kind == kind)]

    def wait_for(self, text, kind=None, timeout=10.0, count=1):
        found = wait_until(lambda: len(self.find_all(text, kind)) >= count and self.find_all(text, kind),
                           timeout, what=f"{kind or 'anything'} {text!r} on screen")
        return found[0]

    def wait_gone(self, text, kind=None, timeout=10.0):
        wait_until(lambda: not self.find_all(text, kind), timeout, what=f"{text!r} to go")

    def screenshot(self, name="shot.png"):
        from PIL import Image  # only here, so that shell scripts starting a server need no PIL

        png = subprocess.run(["import", "-display", self.x.display, "-window", "root", "png:-"],
                             check=True, capture_output=True).stdout
        path = os.path.join(self.scratch, name)
        with open(path, "wb") as f:
            f.write(png)
        return Image.open(path).convert("RGB")

    def region(self, thing, image=None):
        image = image or self.screenshot()
        return image.crop((thing.x, thing.y, thing.x + thing.w, thing.y + thing.h))

    # Real X input

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def move(self, x, y):
        # Allegro's X11 driver now and then misses a single jump of the pointer; a second, small move
        # after it makes sure the program sees where the pointer is before a button goes down.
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

    # The process

    def expect(self, wanted, timeout=10.0):
        """Waits until the program prints the line wanted; the lines before it are shown and passed over."""
        def printed():
            self.unread += self.printed.read()
            while b"\n" in self.unread:
                line, self.unread = self.unread.split(b"\n", 1)
                line = line.decode(errors="replace")
                print("printed:", line, flush=True)
                if line == wanted:
                    return True
            return False

        try:
            wait_until(printed, timeout, what=f"the line {wanted!r}")
        except AssertionError:
            output = self.output()
            raise AssertionError(f"the program did not print {wanted!r}; all it printed:\n{output}") from None

    def exit_status(self, timeout=10.0):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def expect_exit(self, status=0, timeout=10.0):
        """Waits until the program ends with the status given."""
        ended = self.exit_status(timeout)
        assert ended == status, f"the program ended with status {ended}; all it printed:\n{self.output()}"

    def output(self):
        self.log.flush()
        with open(self.log.name) as f:
            return f.read()

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log.close()
        self.printed.close()
        self.x.stop()
        if os.environ.get("ZORPA_KEEP") is None:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def main(arguments):
    if len(arguments) not in (1, 2) or arguments[0] != "xvfb":
        sys.exit("usage: xdrive.py xvfb [GEOMETRY]")
    server = Xvfb(*arguments[1:], detached=True)
    print(server.display, server.proc.pid)


if __name__ == "__main__":
    main(sys.argv[1:])
