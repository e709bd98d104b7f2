#!/usr/bin/python3
"""Idle CPU of the event loop with three windows open, over 10 s on a private Xvfb, next to the floor
that Allegro's mouse and 1 ms tick cost alone: the CPU time the idle program spends once it has printed
"ready".

    bench/gui/idle_cpu.py [BUILD]      # BUILD: a build folder with the benchmarks (default build)
"""
import os
import subprocess
import sys
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build"))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))
from xdrive import Xvfb  # noqa: E402

PROGRAM = os.path.join(BUILD, "bench", "gui", "gui_idle")
SECONDS = 10.0
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS   # utime + stime


def idle_share(mode, display):
    proc = subprocess.Popen([PROGRAM, mode], stdout=subprocess.PIPE, text=True,
                            env=dict(os.environ, DISPLAY=display))
    try:
        if proc.stdout.readline().strip() != "ready":
            raise SystemExit(f"{mode}: the program did not start")
        time.sleep(1.0)
        start_cpu, start = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(SECONDS)
        used, spent = cpu_seconds(proc.pid) - start_cpu, time.monotonic() - start
        return 100.0 * used / spent
    finally:
        proc.kill()
        proc.wait()


x = Xvfb()
try:
    floor = idle_share("floor", x.display)
    toolkit = idle_share("toolkit", x.display)
finally:
    x.stop()
print(f"idle CPU over {SECONDS:.0f} s, share of one core:")
print(f"  mouse and 1 ms tick alone (floor): {floor:5.2f} %")
print(f"  event loop with three windows:     {toolkit:5.2f} %")
print(f"  the loop's own part:               {toolkit - floor:5.2f} %")
