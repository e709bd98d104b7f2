"""Runs the real viewer in a fresh folder on a private Xvfb server, driven as xdrive drives a program,
with the ways through its menus that the tests take."""
import os
import shutil
import tempfile

from xdrive import Program

ZORPA = os.environ.get("ZORPA", "zorpa")
DATA = os.environ.get("ZORPA_DATA", "data")
SAMPLES = os.environ.get("ZORPA_SAMPLES", "")


class Viewer(Program):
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
        # What the test keeps for itself (the trace, the output) stays out of the viewer's folder, so its
        # file list is the data's.
        super().__init__([ZORPA], cwd=self.folder)

    def path(self, name):
        return os.path.join(self.folder, name)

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

    @staticmethod
    def small_screen_origin(width, height, shot):
        """Allegro's X11 full-screen driver shows a smaller mode centred on the X screen."""
        return (shot.width - width) // 2, (shot.height - height) // 2

    def close(self):
        super().close()
        if os.environ.get("ZORPA_KEEP") is None:
            shutil.rmtree(self.folder, ignore_errors=True)
