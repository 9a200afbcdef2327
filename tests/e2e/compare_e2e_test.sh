#!/usr/bin/env bash
# The compare view in the real window: C over three previews, Enter shows the three large side by side with the grid
# hidden, a click on the second rejects it (the log byte for byte) and it shows crossed out, Escape closes the view
# and Escape again quits with status 0, writing nothing at exit.
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
src=$(readlink -f "$2")
shot_dir=${E2E_SHOTS:-}

# A key held for 0.4 s: a frame of the sanitized build on a loaded machine can take longer than lib.sh's 0.15 s, and
# a press that falls between two frames is not seen.
key() { press_key "$1" 0.4 0.3; }
# Waits up to 10 s for the pixel at ($1, $2) to satisfy the awk condition $3 on its r, g, b.
wait_pixel() {
    for _ in $(seq 20); do
        pixel "$1" "$2" | awk -F, "{ exit !($3) }" && return 0
        sleep 0.5
    done
    return 1
}
shot() { import -window root -crop 1500x860+0+0 +repage "$WORK/$1.png"; [ -n "$shot_dir" ] && cp "$WORK/$1.png" "$shot_dir/$1.png"; }
# Pixels of screenshot $1 in the area $2 (WxH+X+Y) brighter than $3 % grey: 35 finds text, 15 any drawing, dark
# bronze included, but not the background or a backdrop disc.
bright() { convert "$WORK/$1.png" -crop "$2" -colorspace gray -threshold "${3:-35}%" -format '%[fx:round(mean*w*h)]' info:; }
# Pixels of screenshot $1 in the area $2 that are plainly red, as the strike is.
red() {
    convert "$WORK/$1.png" -crop "$2" -fx 'r > 0.7 && g < 0.45 && b < 0.45 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}

start_x
D="$WORK/compare"; mkdir -p "$D"
cp "$src/skin_data.txt" "$D/"
start_app "$D"
shot grid

# 1. C over Chronovore's Clock, Cartographer's Gauge and Midas's Crown, then Enter.
# Each shows its numbered badge (blue) on its disc's rim, up and to the right of the preview's centre.
for at in "367 122" "682 408" "997 694"; do
    set -- $at
    xdotool mousemove "$1" "$2"; sleep 0.2
    key c
    wait_pixel $(($1 + 40)) $(($2 - 34)) '$3 > 180 && $1 < 120' && pass "C over the preview at $1,$2 marks it" \
        || fail "no badge on the preview at $1,$2: $(pixel $(($1 + 40)) $(($2 - 34)))"
done
[ ! -e "$D/bad_skins.txt" ] && pass "C writes nothing" || fail "C wrote the log"
key Return
xdotool mousemove 749 30  # the pointer on the title band, over no member
wait_pixel 1491 700 '$1 == 14 && $2 == 12 && $3 == 20' && pass "Enter opens the view: the scrollbar is gone" \
    || fail "the view did not open: the scrollbar still shows"
sleep 0.5
shot view

# Three cells of 478 x 772 from x = 16, 494 apart: the drawings at (255, 408), (749, 408) and (1243, 408), radius 92.
for cx in 255 749 1243; do
    box="184x184+$((cx - 92))+316"
    n_grid=$(bright grid "$box" 15); n_view=$(bright view "$box" 15)
    [ "${n_view:-0}" -gt 15000 ] && [ "${n_view:-0}" -gt $((3 * ${n_grid:-0})) ] \
        && pass "a large drawing at x $cx ($n_view drawn pixels in its middle against $n_grid in the grid)" \
        || fail "no large drawing at x $cx: $n_view drawn pixels against $n_grid in the grid"
done
n_grid=$(bright grid 300x24+40+64); n_view=$(bright view 300x24+40+64)
[ "${n_grid:-0}" -gt 200 ] && [ "${n_view:-1}" -eq 0 ] && pass "the grid is hidden: no section header" \
    || fail "section header: $n_grid bright pixels in the grid, $n_view in the view"

# 2. A click on the second rejects it, logged as a click in the grid would be, and it shows crossed out.
click_at 749 408
for _ in $(seq 20); do [ -e "$D/bad_skins.txt" ] && break; sleep 0.5; done
sleep 0.5
shot struck
if [ "$(cat "$D/bad_skins.txt" 2>/dev/null; echo .)" = "${HEADER}1 1  Cartographer Gauge
." ]; then pass "a click on the second member rejects it"
else fail "the log after the click holds"; cat -A "$D/bad_skins.txt"; fi
box="220x220+639+298"
n_before=$(red view "$box"); n_after=$(red struck "$box")
[ "${n_after:-0}" -gt 1500 ] && [ "${n_after:-0}" -gt $((5 * ${n_before:-0} + 100)) ] \
    && pass "the rejected member shows crossed out ($n_after red pixels against $n_before)" \
    || fail "no strike over the second member: $n_after red pixels against $n_before"
for cx in 255 1243; do
    n=$(red struck "184x184+$((cx - 92))+316"); m=$(red view "184x184+$((cx - 92))+316")
    [ "$n" = "$m" ] || [ "${n:-0}" -lt 200 ] && pass "the member at x $cx is not struck" \
        || fail "the member at x $cx shows $n red pixels against $m"
done

# 3. Escape closes the view (the grid is back), and Escape again quits with status 0, writing nothing.
before=$(md5sum <"$D/bad_skins.txt"); mtime=$(stat -c %Y.%N "$D/bad_skins.txt")
key Escape
wait_pixel 1491 700 '$1 > 20'  # the scrollbar's track again
app_alive && pass "Escape with the view open closes only the view" || fail "Escape with the view open quit"
shot back
n_back=$(bright back 300x24+40+64)
[ "${n_back:-0}" -gt 200 ] && pass "the grid is back" || fail "the grid did not come back: $n_back bright pixels"
key Escape
wait_app
[ "$APP_STATUS" = "0" ] && pass "Escape with the view closed quits with status 0" || fail "after the second Escape: $APP_STATUS"
[ "$(md5sum <"$D/bad_skins.txt")" = "$before" ] && [ "$(stat -c %Y.%N "$D/bad_skins.txt")" = "$mtime" ] \
    && pass "nothing written at exit" || fail "the log changed at exit"

finish
