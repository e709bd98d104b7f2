#!/usr/bin/env bash
# The soak run: 10,000 previews, 1,000 openings and closings of every window, 1,000 full-screen views,
# on a private Xvfb, in a fresh working folder laid out as the viewer's. Prints the process's memory and
# stack at the start and the end of each phase.
# Arguments: the build folder (default build), then any options of zorpa_soak (e.g. --previews 100).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
shift || true

work=$(mktemp -d "${TMPDIR:-/tmp}/zorpa-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The pictures are named 0-*.qel, so their rows follow one another and the focus moves over pictures only.
cp -r "$top/data/." "$work/"
for picture in "$work"/*.qel; do
  mv "$picture" "$work/0-$(basename "$picture")"
done
for picture in "$top"/tests/fixtures/*; do
  case $picture in *.ppm|*/LICENSE|*/README.md) continue ;; esac
  name=$(basename "$picture")
  ln -s "$picture" "$work/0-${name%.*}.qel"
done

started=$(/usr/bin/python3 "$top/tests/support/xdrive.py" xvfb 800x600x24)
read -r DISPLAY xvfb <<<"$started"
export DISPLAY
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
"$build/tools/soak/zorpa_soak" "$@"
