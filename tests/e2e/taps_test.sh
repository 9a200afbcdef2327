#!/usr/bin/env bash
# Clicks whose press and release arrive together (xdotool click: both sent back to back, as a touchpad tap or a
# remote desktop sends them) each act once; a held click acts once, at its press.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2
start_x

d="$WORK/taps"; mkdir -p "$d"; cp "$SRC/skin_data.txt" "$d/"
start_app "$d"

# 1. Five quick clicks over the first preview, a few hundred milliseconds apart: each rejects whichever variant
#    has moved into its place.
xdotool mousemove 367 122; sleep 0.3
for _ in 1 2 3 4 5; do xdotool click 1; sleep 0.3; done
sleep 0.3
want="${HEADER}0 0  Chronovore Clock
0 1  Chronovore Sands
0 2  Chronovore Metrnm
0 3  Chronovore Watch
0 4  Chronovore Day31
"
[ "$(cat "$d/bad_skins.txt")
" = "$want" ] && pass "five quick clicks reject five variants in order" || { fail "after five clicks:"; cat -A "$d/bad_skins.txt"; }

# 2. A click held for a second acts once.
xdotool mousedown 1; sleep 1.0; xdotool mouseup 1; sleep 0.4
want="${want}0 5  Chronovore Sundial
"
[ "$(cat "$d/bad_skins.txt")
" = "$want" ] && pass "a held click rejects one variant" || { fail "after a held click:"; cat -A "$d/bad_skins.txt"; }

# 3. A quick click on a chip restores it: at the bottom of the content the first chip sits at (367, 740).
wheel_down 60
xdotool mousemove 367 740; sleep 0.3; xdotool click 1; sleep 0.4
want="${HEADER}0 1  Chronovore Sands
0 2  Chronovore Metrnm
0 3  Chronovore Watch
0 4  Chronovore Day31
0 5  Chronovore Sundial
"
[ "$(cat "$d/bad_skins.txt")
" = "$want" ] && pass "a quick click on a chip restores it" || { fail "after a chip click:"; cat -A "$d/bad_skins.txt"; }

press_key Escape
wait_app; [ "$APP_STATUS" = "0" ] && pass "Escape ends with status 0" || fail "the picker did not end with status 0"
finish
