#!/usr/bin/env bash
# End-to-end smoke test of the toolkit: runs the demo program on a private Xvfb at 800x600 and drives
# it with real X input. Arguments: the demo program, a work folder for its output and screenshots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xvfb.sh"
start_xvfb 800x600x24
mkdir -p "$2"
/usr/bin/python3 "$here/e2e_smoke.py" "$1" "$2"
