#!/usr/bin/env bash
# Builds the demo gallery "Natur im Detail" from a fresh clone:
#   1. sets up the machine and builds lumivo-cli (into build/, or $LUMIVO_BUILD_DIR),
#   2. puts twelve photographs from Debian's mate-backgrounds package into build/demo-pictures/,
#   3. writes the gallery file build/demo/natur-im-detail.gdf from examples/demo.gdf.in with this
#      clone's absolute paths (a gallery file names its pictures, templates and folders by path),
#   4. builds the gallery completely ("/B") into build/demo/galerie/ (or the folder given as $1)
#      and prints the path of its index page.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
build_dir=${LUMIVO_BUILD_DIR:-build}
out=$(realpath -m "${1:-$root/build/demo/galerie}")

bash scripts/setup.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target lumivo-cli
cli=$(find "$build_dir" -type f -name lumivo-cli -perm -u+x -print -quit)
if [ -z "$cli" ]; then
  echo "lumivo-cli wurde nicht gebaut." >&2
  exit 1
fi

pictures=$root/build/demo-pictures
bash scripts/demo-pictures.sh "$pictures" >/dev/null

# A path goes into the XML text of the gallery file, and through sed's replacement text.
xml_path() {
  printf '%s' "$1" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' \
                         -e 's/"/\&quot;/g' -e "s/'/\\&apos;/g" \
                         -e 's/[\\|&]/\\&/g'
}
gallery=$root/build/demo/natur-im-detail.gdf
mkdir -p "$(dirname "$gallery")" "$out/thumbs" "$out/bilder"
sed -e "s|@LUMIVO@|$(xml_path "$root")|g" \
    -e "s|@PICTURES@|$(xml_path "$pictures")|g" \
    -e "s|@OUT@|$(xml_path "$out")|g" \
    examples/demo.gdf.in > "$gallery"

# --yes answers the closing "Änderungen speichern?", so the gallery file keeps the build records
# and a later "/M" or "/H" run finds them.
"$cli" --yes "$gallery" /B
echo "$out/index.html"
