#!/usr/bin/env bash
# Makes the Debian package of Lumivo: sets up the machine, builds the programs without the tests
# into build-package/ (or the folder given as $1), checks the desktop files (menu entry, AppStream entry, file type),
# packs the .deb with CPack and checks it with lintian. Prints the path of the .deb as its last
# line; exits non-zero when a check fails or lintian reports an error.
#
#   bash scripts/package.sh
#   sudo apt-get install ./build-package/package/deb/lumivo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The tools that only packaging needs.
tools=(appstream desktop-file-utils shared-mime-info lintian dpkg-dev)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

dir=${1:-build-package}
# A new build folder leaves the tests out; one that exists keeps its options.
options=()
[ -f "$dir/CMakeCache.txt" ] || options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVO_BUILD_TESTS=OFF)
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir"

echo "== desktop-file-validate" >&2
desktop-file-validate data/lumivo.desktop
echo "== appstreamcli validate" >&2
appstreamcli validate --no-net --pedantic "$dir"/data/*.metainfo.xml
# update-mime-database refuses a definition that does not follow the shared-mime-info format.
echo "== update-mime-database" >&2
mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp data/mime/lumivo.xml "$mime/packages/"
update-mime-database "$mime"
grep -qx 'application/x-lumivo-gallery' "$mime/types"

echo "== cpack" >&2
rm -rf "$dir/package/deb"
(cd "$dir" && cpack -G DEB -B "$PWD/package/deb" >/dev/null)
deb=$(find "$dir/package/deb" -maxdepth 1 -name 'lumivo_*.deb' -print -quit)
[ -n "$deb" ] || {
  echo "package.sh: cpack made no .deb" >&2
  exit 1
}

echo "== lintian" >&2
lintian --fail-on error --info "$deb" >&2 || {
  echo "package.sh: lintian reports errors" >&2
  exit 1
}
realpath "$deb"
