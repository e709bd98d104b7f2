"""Measures the CPU time a program spends over 10 s once it has printed "ready"."""
import os
import subprocess
import sys
import time

PROGRAM = os.path.abspath(sys.argv[1])
SECONDS = 10.0
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS   # utime + stime


def idle_share(mode):
    proc = subprocess.Popen([PROGRAM, mode], stdout=subprocess.PIPE, text=True)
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


floor = idle_share("floor")
toolkit = idle_share("toolkit")
print(f"idle CPU over {SECONDS:.0f} s, share of one core:")
print(f"  mouse and 1 ms tick alone (floor): {floor:5.2f} %")
print(f"  event loop with three windows:     {toolkit:5.2f} %")
print(f"  the loop's own part:               {toolkit - floor:5.2f} %")
