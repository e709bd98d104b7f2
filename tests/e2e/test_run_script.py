"""Building a copy of the checkout as a newcomer does: a failure shows why and stops."""
import os
import shutil
import subprocess
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def outside_the_tree(folder, names):
    """What a plain clone lacks: the history, build folders and run folders at the top."""
    if os.path.abspath(folder) != TOP:
        return []
    return [name for name in names if name == ".git" or name.startswith("build") or name == "run"]


def copy_checkout(scratch):
    checkout = os.path.join(scratch, "checkout")
    shutil.copytree(TOP, checkout, ignore=outside_the_tree)
    return checkout


class Build(unittest.TestCase):
    def test_run_shows_the_compilers_error_with_a_failing_status(self):
        with tempfile.TemporaryDirectory(prefix="zorpa-run-") as scratch:
            checkout = copy_checkout(scratch)
            # Every source includes a header that is not there, so every compile stops at once.
            top_list = os.path.join(checkout, "CMakeLists.txt")
            with open(top_list) as f:
                text = f.read()
            with open(top_list, "w") as f:
                f.write(text.replace("project(zorpa CXX)\n",
                                     "project(zorpa CXX)\nadd_compile_options(-include broken_on_purpose.h)\n"))
            run = subprocess.run([os.path.join(checkout, "scripts", "run"), os.path.join(scratch, "folder")],
                                 capture_output=True, text=True, timeout=500)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("broken_on_purpose.h: No such file or directory", run.stderr)
            self.assertFalse(os.path.exists(os.path.join(scratch, "folder")), "nothing is started")

    def test_a_missing_part_of_the_tree_fails_the_configuration(self):
        for part in ("src/shell", "examples", "tests/e2e", "bench/gui", "tools/soak"):
            with self.subTest(part=part), tempfile.TemporaryDirectory(prefix="zorpa-run-") as scratch:
                checkout = copy_checkout(scratch)
                shutil.rmtree(os.path.join(checkout, part))
                configure = subprocess.run(["cmake", "-S", checkout, "-B", os.path.join(checkout, "build")],
                                           capture_output=True, text=True, timeout=300)
                self.assertNotEqual(configure.returncode, 0, configure.stdout)
                self.assertIn(part.split("/")[-1], configure.stderr)


if __name__ == "__main__":
    unittest.main()
