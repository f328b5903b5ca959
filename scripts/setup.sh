#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and benchmarks with.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  qt6-l10n-tools qt6-tools-dev
  libjpeg62-turbo-dev libpng-dev libtiff-dev
  libexiv2-dev libmagick++-6.q16-dev liblcms2-dev
  libheif-dev libwebp-dev libxxhash-dev
  cmark-gfm shared-mime-info locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests run the program under a German and an English locale, as its users do.
if ! locale -a | grep -qix 'de_DE.utf8' || ! locale -a | grep -qix 'en_US.utf8'; then
  echo "Generating the locales de_DE.UTF-8 and en_US.UTF-8" >&2
  "${sudo_cmd[@]}" sed -i -E 's/^# *((de_DE|en_US)\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
