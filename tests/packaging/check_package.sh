#!/usr/bin/env bash
# Installs the build into a scratch root and builds the Debian package, then
# checks that every file a desktop installation needs is where it belongs.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expected=(
  usr/bin/hexwright
  usr/bin/hexwright-cli
  usr/share/applications/hexwright.desktop
  usr/share/mime/packages/hexwright.xml
  usr/share/metainfo/io.github.hexwright.Hexwright.metainfo.xml
  usr/share/man/man1/hexwright-cli.1
  usr/share/icons/hicolor/16x16/apps/hexwright.png
  usr/share/icons/hicolor/256x256/apps/hexwright.png
)

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
for file in "${expected[@]}"; do
  [ -f "$scratch/root/$file" ] || { echo "install lacks $file"; exit 1; }
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$scratch/root/usr/share/applications/hexwright.desktop"
fi
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$scratch/root/usr/share/man/man1/hexwright-cli.1" 2>&1)
  [ -z "$warnings" ] || { echo "man page: $warnings"; exit 1; }
fi
"$scratch/root/usr/bin/hexwright-cli" --version | grep -q '^hexwright-cli 1\.3$'

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
package=$(ls "$scratch"/package/*.deb)
contents=$(dpkg-deb -c "$package")
for file in "${expected[@]}"; do
  grep -q "\./$file\$" <<<"$contents" || { echo "package lacks $file"; exit 1; }
done
dpkg-deb -f "$package" Depends | grep -q 'libqt6widgets6' || { echo "package does not depend on Qt"; exit 1; }
echo "installation and package are complete"
