#!/usr/bin/env bash
# End-to-end test of the file browser: the demo program on a private Xvfb at 800x600, driven with
# real X input. Arguments: the demo program, a work folder (emptied) where it runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xvfb.sh"
start_xvfb 800x600x24
rm -rf "$2"
mkdir -p "$2"
/usr/bin/python3 "$here/e2e_browser.py" "$1" "$2"
