#!/usr/bin/env bash
# The picker on a 1366 x 768 screen: it opens smaller, scaled to fit; clicks, the wheel and a resize land where
# the picture shows. Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

# Red channel of the screen pixel at picture point ($1, $2) in a window of $3 x $4 at the screen's corner.
red_at() { local p; p=$(pixel $(to_window "$@")); echo "${p%%,*}"; }

start_x 1366x768
shot_dir=${E2E_SHOTS:-}

D="$WORK/small"; mkdir -p "$D"
printf 'SKIN|0|Chronovore|Clockwork\nVARIANT|0|0|Dial|A clock face\n' >"$D/skin_data.txt"
start_app "$D"

# 1. The window opened at the largest 1500 x 860 shape inside 95 % x 90 % of the screen, centred on it.
[ "$WIN_W" = 1205 ] && [ "$WIN_H" = 691 ] && pass "opens at 1205 x 691" || fail "opened at ${WIN_W} x ${WIN_H}"
[ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $((WIN_X + WIN_W)) -le 1366 ] && [ $((WIN_Y + WIN_H)) -le 768 ] \
    && pass "fits the screen at ($WIN_X, $WIN_Y)" || fail "does not fit: at ($WIN_X, $WIN_Y)"
[ "$WIN_X" = 80 ] && [ "$WIN_Y" = 38 ] && pass "centred" || fail "not centred: at ($WIN_X, $WIN_Y)"
import -window root "$WORK/small-start.png"
[ -n "$shot_dir" ] && cp "$WORK/small-start.png" "$shot_dir/small-start.png"
[ "$(pixel $(to_window 1400 20 1205 691))" = "14,12,20" ] && pass "background colour" \
    || fail "background is $(pixel $(to_window 1400 20 1205 691))"

# 2. A click at the scaled centre of the first preview rejects it.
click_at $(to_window 367 122 1205 691)
want="${HEADER}0 0  Chronovore Dial
"
[ "$(cat "$D/bad_skins.txt")
" = "$want" ] && pass "click at the scaled preview rejects 0 0" || { fail "log after reject:"; cat -A "$D/bad_skins.txt"; }

# 3. The wheel scrolls: the scrollbar's thumb goes from the top of its track to the bottom.
top=$(red_at 1492 60 1205 691)
wheel_down 60
bottom=$(red_at 1492 60 1205 691); low=$(red_at 1492 850 1205 691)
[ "$top" -gt 100 ] && [ "$bottom" -lt 60 ] && [ "$low" -gt 100 ] && pass "the wheel scrolls to the bottom" \
    || fail "thumb's red at the top before $top, after $bottom; at the bottom after $low"

# 4. Resized to 1000 x 700 (the picture 2/3 of its size, bars of 63 pixels above and below): the picture and
#    the pointer follow. The thumb sits at the bottom of the new track, and a click on the first chip, at
#    (367, 740) in the picture, restores it.
xdotool windowsize "$WIN" 1000 700; sleep 1.0
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$WIDTH" = 1000 ] && [ "$HEIGHT" = 700 ] && pass "resized to 1000 x 700" || fail "resized to $WIDTH x $HEIGHT"
import -window root "$WORK/resized.png"
[ -n "$shot_dir" ] && cp "$WORK/resized.png" "$shot_dir/resized.png"
[ "$(red_at 1492 850 1000 700)" -gt 100 ] && pass "the scrollbar follows the new size" \
    || fail "no thumb at the scaled bottom of the track: red $(red_at 1492 850 1000 700)"
[ "$(pixel 500 690)" = "14,12,20" ] && pass "the bar below the picture is the background" \
    || fail "the bar below is $(pixel 500 690)"
click_at $(to_window 367 740 1000 700)
[ "$(cat "$D/bad_skins.txt")" = "${HEADER%$'\n'}" ] && pass "click at the scaled chip restores it" \
    || { fail "log after restore:"; cat -A "$D/bad_skins.txt"; }

press_key Escape
wait_app; status=$APP_STATUS
[ "$status" = "0" ] && pass "Escape ends with status 0" || fail "after Escape: $status"

finish
