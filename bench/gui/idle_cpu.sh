#!/usr/bin/env bash
# Idle CPU of the event loop with three windows open, over 10 s on a private Xvfb, next to the floor
# that Allegro's mouse and 1 ms tick cost alone. Argument: the build folder (default build).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
. "$top/scripts/lib/xvfb.sh"
start_xvfb 800x600x24
/usr/bin/python3 "$top/bench/gui/idle_cpu.py" "$build/bench/gui/gui_idle"
