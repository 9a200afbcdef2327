#!/usr/bin/env bash
# The Windows program under Wine set to 144 DPI (150 %) on a 4K screen: it opens at 1.5 times 1500 x 860, centred,
# and a click on the scaled first preview rejects it. Arguments: skin_picker.exe, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"

start_wine 3840x2160
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f </dev/null >/dev/null 2>&1 \
    || { echo "could not set Wine's DPI"; exit 1; }
wineserver -w

D="$WORK/scaled"; mkdir -p "$D"
printf 'SKIN|0|Chronovore|Clockwork\nVARIANT|0|0|Dial|A clock face\n' >"$D/skin_data.txt"
start_app "$D" wine
[ "${WIN_W}x${WIN_H}" = 2250x1290 ] && pass "opens at 2250 x 1290" || fail "opened at ${WIN_W} x ${WIN_H}"
[ "$WIN_X" = 795 ] && [ "$WIN_Y" = 435 ] && pass "centred" || fail "not centred: at ($WIN_X, $WIN_Y)"

# The first preview's centre, (367, 122) in the picture, at 1.5 times.
click_logs 551 183 "$D" "0 0  Chronovore Dial" "a click on the scaled preview rejects 0 0"
escape_ends
finish
