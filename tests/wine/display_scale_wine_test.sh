#!/usr/bin/env bash
# The Windows program under Wine set to 144 DPI (150 %) on a 4K screen: it opens at 1.5 times 1500 x 860, centred,
# and a click on the scaled first preview rejects it. Arguments: skin_picker.exe, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"

START_WAIT=60  # Wine starts slowly on a loaded machine
export WINEPREFIX="$WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() { wineserver -k 2>/dev/null; }
trap 'stop_wine; cleanup' EXIT

start_x 3840x2160
wineboot -i </dev/null >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f </dev/null >/dev/null 2>&1 \
    || { echo "could not set Wine's DPI"; exit 1; }
wineserver -w

D="$WORK/scaled"; mkdir -p "$D"
printf 'SKIN|0|Chronovore|Clockwork\nVARIANT|0|0|Dial|A clock face\n' >"$D/skin_data.txt"
start_app "$D" wine
[ "${WIN_W}x${WIN_H}" = 2250x1290 ] && pass "opens at 2250 x 1290" || fail "opened at ${WIN_W} x ${WIN_H}"
[ "$WIN_X" = 795 ] && [ "$WIN_Y" = 435 ] && pass "centred" || fail "not centred: at ($WIN_X, $WIN_Y)"

# The first preview's centre, (367, 122) in the picture, at 1.5 times.
click_at 551 183
want="${HEADER//$'\n'/$'\r\n'}0 0  Chronovore Dial"$'\r'
for _ in $(seq 100); do [ "$(cat "$D/bad_skins.txt" 2>/dev/null)" = "$want" ] && break; sleep 0.1; done
[ "$(cat "$D/bad_skins.txt" 2>/dev/null)" = "$want" ] && pass "a click on the scaled preview rejects 0 0" \
    || { fail "log after the click:"; cat -A "$D/bad_skins.txt"; }
press_key Escape
for _ in $(seq 300); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "still running after Escape" || pass "Escape ends it"
APP_PID=""
finish
