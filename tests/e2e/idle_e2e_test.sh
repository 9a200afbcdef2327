#!/usr/bin/env bash
# Paused and still, the picker waits for input instead of drawing: it uses almost no processor time, yet a
# click rejects at once, Up held scrolls, and P lets the drawings move on.
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

# Processor time the picker has used so far, all its threads, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$APP_PID/stat" | awk '{print $12 + $13}'; }
shot() { import -window root "$WORK/$1.png"; }
# Number of pixels that differ between two screenshots in the area $3 (WxH+X+Y).
differ() {
    convert "$WORK/$1.png" -crop "$3" +repage "$WORK/a.png"
    convert "$WORK/$2.png" -crop "$3" +repage "$WORK/b.png"
    compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1 | sed 's/ .*//'
}
PREVIEWS=1300x700+100+60  # the scroll band's previews, clear of the scrollbar
BAR=8x804+1488+56         # the scrollbar

start_x
D="$WORK/idle"; mkdir -p "$D"
cp "$2/skin_data.txt" "$D/"
start_app "$D"
hz=$(getconf CLK_TCK)

# 1. Paused, the pointer still over the title band: under 0.1 s of processor time in 3 s.
xdotool mousemove 750 20; sleep 0.2
press_key p; sleep 0.5
before=$(cpu_ticks); sleep 3; after=$(cpu_ticks)
used=$(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.3f", t / hz}')
if awk -v u="$used" 'BEGIN {exit !(u < 0.1)}'; then pass "paused and still: ${used} s of processor time in 3 s"
else fail "paused and still used ${used} s of processor time in 3 s"; fi
shot still1; sleep 0.4; shot still2
[ "$(differ still1 still2 $PREVIEWS)" = 0 ] && pass "paused: the picture holds still" ||
    fail "paused, the picture changed"

# 2. Up held while paused scrolls: first to the bottom, then up for a second; the thumb moves.
press_key End; sleep 0.3; shot bottom
xdotool keydown Up; sleep 1.0; xdotool keyup Up; sleep 0.3; shot up
[ "$(differ bottom up $BAR)" != 0 ] && pass "Up held while paused scrolls (the thumb moved)" ||
    fail "Up held while paused did not scroll"
press_key Home; sleep 0.3

# 3. A click while paused and still rejects at once, and the preview leaves its section in the same instant.
shot before_click
xdotool mousemove 367 122; sleep 0.3
before=$(cpu_ticks)
xdotool click 1; sleep 0.3
if [ "$(cat "$D/bad_skins.txt" 2>/dev/null | tail -n +3)" = "0 0  Chronovore Clock" ]; then pass "a click while paused rejects"
else fail "a click while paused: the log holds"; cat -A "$D/bad_skins.txt"; fi
xdotool mousemove 750 20; sleep 0.3; shot after_click
[ "$(differ before_click after_click 300x100+217+72)" != 0 ] && pass "the rejected preview left its place" ||
    fail "the first row did not change after the click"

# 4. P again: the drawings move on.
press_key p; sleep 0.3
shot run1; sleep 0.4; shot run2
[ "$(differ run1 run2 $PREVIEWS)" != 0 ] && pass "resumed, the drawings move" || fail "resumed, the picture holds still"

finish
