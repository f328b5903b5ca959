#!/usr/bin/env bash
# Puts twelve real photographs into build/demo-pictures/ (or the folder given as $1) for the demo
# gallery. They come from Debian's mate-backgrounds package (nature photographs, GPL-2+), which is
# only downloaded and unpacked, never installed, so no desktop comes along. Nothing of it belongs
# in the repository. Quick and quiet when the pictures are already there.
set -euo pipefail
cd "$(dirname "$0")/.."

dest=${1:-build/demo-pictures}
package=mate-backgrounds
photos=(Aqua Blinds Dune FreshFlower Garden GreenMeadow LadyBird RainDrops Storm TwoWings Wood YellowFlower)

complete() {
  local name
  for name in "${photos[@]}"; do
    [ -s "$1/$name.jpg" ] || return 1
  done
}

if complete "$dest"; then
  echo "$dest"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt's download user must be able to write here.
chmod 0777 "$work"

installed=/usr/share/backgrounds/mate/nature
if complete "$installed"; then
  source_dir=$installed
else
  echo "Lade $package herunter (nur die Fotos werden ausgepackt) ..." >&2
  if ! (cd "$work" && apt-get download -q "$package" >/dev/null 2>&1); then
    "${sudo_cmd[@]}" apt-get update -qq
    (cd "$work" && apt-get download -q "$package" >/dev/null)
  fi
  dpkg-deb -x "$work"/"$package"_*.deb "$work/root"
  source_dir=$work/root/usr/share/backgrounds/mate/nature
  if ! complete "$source_dir"; then
    echo "Das Paket $package enthält nicht alle erwarteten Fotos." >&2
    exit 1
  fi
fi

# Copy into a sibling folder first, so that an interrupted run never leaves half a set behind.
mkdir -p "$(dirname "$dest")"
staging=$(mktemp -d "$(dirname "$dest")/.demo-pictures.XXXXXX")
for name in "${photos[@]}"; do
  cp "$source_dir/$name.jpg" "$staging/"
done
copyright=${source_dir%/backgrounds/mate/nature}/doc/$package/copyright
if [ -f "$copyright" ]; then cp "$copyright" "$staging/COPYRIGHT-$package"; fi
chmod 0755 "$staging"
rm -rf "$dest"
mv "$staging" "$dest"
echo "$dest"
