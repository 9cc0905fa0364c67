#!/usr/bin/env bash
# Installs the build into a scratch root and builds the Debian package, then
# checks that every file a desktop installation needs is where it belongs, that
# every version shown comes from the project's, and that Debian's package
# checker finds no error and no warning.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
shown=${version%.*}  # major.minor

expected=(
  usr/games/hexwright
  usr/games/hexwright-cli
  "usr/lib/$(gcc -print-multiarch)/hexwright/hexwright-cli-images.so"
  usr/share/applications/hexwright.desktop
  usr/share/mime/packages/hexwright.xml
  usr/share/metainfo/io.github.hexwright.Hexwright.metainfo.xml
  usr/share/man/man6/hexwright.6.gz
  usr/share/man/man6/hexwright-cli.6.gz
  usr/share/icons/hicolor/16x16/apps/hexwright.png
  usr/share/icons/hicolor/256x256/apps/hexwright.png
  usr/share/doc/hexwright/copyright
  usr/share/doc/hexwright/changelog.gz
)

cmake --build "$build" --target hexwright_docs >/dev/null
root=$scratch/root
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || { echo "install lacks $file"; exit 1; }
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/hexwright.desktop"
fi
metainfo=$root/usr/share/metainfo/io.github.hexwright.Hexwright.metainfo.xml
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
    { appstreamcli validate --no-net --pedantic "$metainfo"; exit 1; }
fi
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  { echo "metainfo does not name the licence"; exit 1; }
grep -q "<release version=\"$version\"" "$metainfo" ||
  { echo "metainfo's release is not $version"; exit 1; }
for page in hexwright hexwright-cli; do
  text=$(gzip -dc "$root/usr/share/man/man6/$page.6.gz")
  grep -q "\"Hexwright $shown\"" <<<"$text" || { echo "$page.6 is not for $shown"; exit 1; }
  grep -q "GNU General Public License" <<<"$text" || { echo "$page.6 lacks the licence"; exit 1; }
  if command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z <<<"$text" 2>&1)
    [ -z "$warnings" ] || { echo "$page.6: $warnings"; exit 1; }
  fi
done
"$root/usr/games/hexwright-cli" --version | grep -qx "hexwright-cli $shown"
# The installed tool finds its drawing module.
"$root/usr/games/hexwright-cli" build --seed 1 --image "$scratch/world.png" >/dev/null
[ -s "$scratch/world.png" ] || { echo "the installed hexwright-cli draws no image"; exit 1; }
if command -v dpkg-parsechangelog >/dev/null; then
  gzip -dc "$root/usr/share/doc/hexwright/changelog.gz" >"$scratch/changelog"
  newest=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
  [ "$newest" = "$version" ] || { echo "changelog's newest entry is $newest, not $version"; exit 1; }
fi

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
package=$(ls "$scratch"/package/*.deb)
contents=$(dpkg-deb -c "$package")
for file in "${expected[@]}"; do
  grep -q "\./$file\$" <<<"$contents" || { echo "package lacks $file"; exit 1; }
done
dpkg-deb -f "$package" Depends | grep -q 'libqt6widgets6' || { echo "package does not depend on Qt"; exit 1; }
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || { echo "package version is not $version"; exit 1; }

if command -v lintian >/dev/null; then
  # Info tags are advice; an error or a warning fails the package.
  lintian --fail-on error,warning --tag-display-limit 0 "$package"
fi
echo "installation and package are complete"
