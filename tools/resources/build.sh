#!/usr/bin/env bash
# Rebuilds the viewer's resource files in data/ from the text-art sources beside this script:
# cguiicon.pcx (the picture type's icon), tukicons.dat (the file browser's six icons, by object name)
# and fonts.dat (whose second object is the About window's logo). Needs python3-pil and Allegro's dat.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/../../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for art in "$here"/*.txt; do
  /usr/bin/python3 "$here/art2pcx.py" "$art" "$work/$(basename "$art" .txt).pcx"
done

cp "$work/cguiicon.pcx" "$data/cguiicon.pcx"

# Objects are named after their files without the extension; -n0 keeps the order in which they are added.
rm -f "$data/tukicons.dat" "$data/fonts.dat"
add_object() {  # datafile type file name
  (cd "$work" && dat -a -n0 -bpp 32 -t "$2" "$1" "$3" >/dev/null)
  local grabbed
  grabbed=$(basename "$3" | tr 'a-z.' 'A-Z_')
  dat -n0 "$1" "$grabbed" "NAME=$4" >/dev/null
}
for icon in mkdatadir datadir makedir updir uparrow isdirectory; do
  add_object "$data/tukicons.dat" BMP "$icon.pcx" "$icon"
done
printf 'ZORPA resources\n' > "$work/about.txt"
add_object "$data/fonts.dat" DATA about.txt about
add_object "$data/fonts.dat" BMP logo.pcx logo
# The grabber's own properties (the source files' paths among them) are left out.
dat -s1 "$data/tukicons.dat" >/dev/null
dat -s1 "$data/fonts.dat" >/dev/null
dat -l "$data/tukicons.dat"
dat -l "$data/fonts.dat"
