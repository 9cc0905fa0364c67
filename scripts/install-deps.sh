#!/usr/bin/env bash
# Installs the Debian packages Hexwright needs to build, test and run, when missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
  fonts-dejavu-core fonts-liberation2
  xvfb xauth poppler-utils valgrind
  dpkg-dev file desktop-file-utils groff-base shared-mime-info lintian appstream
  libqrencode-dev zlib1g-dev
  emscripten node-acorn chromium zbar-tools webp zopfli
  g++-mingw-w64-x86-64-posix wine64
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

# node and npm may come from elsewhere than Debian (whose npm would clash).
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
