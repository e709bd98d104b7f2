"""What a demo program prints, read line by line on a thread of its own while a test drives it."""
import queue
import threading
import time


class DemoOutput:
    def __init__(self, stream, on_line=None):
        self.lines = queue.Queue()
        self.on_line = on_line
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            self.lines.put(line.rstrip("\n"))

    def expect(self, wanted, timeout=10.0):
        """Waits for the line wanted; every line read on the way goes to on_line."""
        end = time.time() + timeout
        while time.time() < end:
            try:
                line = self.lines.get(timeout=0.1)
            except queue.Empty:
                continue
            print("demo:", line)
            if self.on_line:
                self.on_line(line)
            if line == wanted:
                return
        raise AssertionError(f"the demo did not print {wanted!r}")
