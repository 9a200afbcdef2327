#!/usr/bin/env bash
# The page's tests: puppeteer-core as pinned by package-lock.json (it fetches no browser; Debian's Chromium runs
# the page), then the checks against dist/web, which make web builds: the page's own, then S's clip.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cd "$here"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --ignore-scripts --no-audit --no-fund >/dev/null
fi
[ -f "$root/dist/web/skin_picker.wasm" ] || { echo "run.sh: no page in dist/web; run make web first" >&2; exit 1; }
# The page's notices, in dist/web and in the zip: exactly those of the libraries its linker's map names.
web_build="$root/${WEBBUILD:-build-web}"
notices=(-DTABLE="$web_build/notices_table.txt" -DNOTICES="$root/packaging/notices" -DBUILD="$web_build"
         -DMAP="$web_build/skin_picker.map" -P "$root/cmake/notices.cmake")
version=$(sed -nE 's/^project\(.* VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
cmake -DCHECK="$root/dist/web/THIRD_PARTY_NOTICES.txt" "${notices[@]}"
cmake -DZIP="$root/dist/skin_picker-$version-web.zip" "${notices[@]}"
# The page without WebGL links the same libraries: the same notices hold for it.
cmake -DCHECK="$root/dist/web/THIRD_PARTY_NOTICES.txt" "${notices[@]}" -DMAP="$web_build/skin_picker_software.map"
# The WebGL build (asked for: the tests' WebGL is a software one, which the page would pass over), then the page
# with WebGL switched off in the browser, where it draws with its own software renderer.
PICKER_PAGE_QUERY="?renderer=webgl" node page_test.mjs "$root/dist/web"
PICKER_PAGE_QUERY="?renderer=webgl" node clip_test.mjs "$root/dist/web"
PICKER_PAGE_QUERY="?renderer=webgl" node font_test.mjs "$root/dist/web"
# The software build's picture against the WebGL build's, side by side in the browser that offers both.
node picture_test.mjs "$root/dist/web"
PICKER_NO_WEBGL=1 node page_test.mjs "$root/dist/web"
PICKER_NO_WEBGL=1 node clip_test.mjs "$root/dist/web"
PICKER_NO_WEBGL=1 node font_test.mjs "$root/dist/web"
