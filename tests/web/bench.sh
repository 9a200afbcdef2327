#!/usr/bin/env bash
# The page's frames per second at bench_frame's heaviest scroll position, beside the program's there with the
# 60 fps cap (the page draws at the browser's frame rate, 60 in headless Chromium). Run by bench/run.sh.
# Arguments: bench_frame's output, seconds to count.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
echo "== the page in headless Chromium (software WebGL; then WebGL off) against the program (Mesa's software renderer)"
if [ ! -f "$root/dist/web/skin_picker.wasm" ] || [ ! -d "$here/node_modules" ] || [ ! -x /usr/bin/chromium ]; then
    echo "  no page to time: run make test-web first"
    exit 0
fi
read -r heavy native < <(awk '/\(heaviest\)/ {print $1, $2}' "$1")
if [ -z "${heavy:-}" ]; then
    echo "  bench_frame timed no capped frames: give it seconds at each position"
    exit 0
fi
# The variants bench_frame rejects before it looks for the heaviest position.
rejected="0 0,1 0,2 0,3 0,4 0,5 0,3 8,4 8"
web=$(PICKER_PAGE_QUERY="?renderer=webgl" node "$here/fps.mjs" "$root/dist/web" "$heavy" "$2" "$rejected")
web=${web#fps }
awk -v y="$heavy" -v n="$native" -v w="$web" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    printf "  scrollY %d: program %.1f fps, page %.1f fps, page / program %.2f (load average %s)\n", y, n, w, w / n, load }'
# The page in a browser without WebGL (its software build), at the top of the grid and at the same position.
for y in 0 "$heavy"; do
    soft=$(PICKER_NO_WEBGL=1 node "$here/fps.mjs" "$root/dist/web" "$y" "$2" "$rejected")
    printf '  without WebGL (software build), scrollY %d: %.1f fps (load average %s)\n' "$y" "${soft#fps }" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
done
printf '  skin_picker.wasm %d bytes\n' "$(stat -c %s "$root/dist/web/skin_picker.wasm")"
