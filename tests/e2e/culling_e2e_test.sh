#!/usr/bin/env bash
# The culling keys in the real window: reject, undo and redo with the log checked after each, X over a preview,
# End then U over the first chip, the loupe on Space, pause and resume, the help panel and Escape.
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
shot_dir=${E2E_SHOTS:-}

# Keys held together for a few frames, e.g. "ctrl+shift+z".
chord() { press_key "$1" 0.15 0.3; }
log_is() {  # $1: what, $2: the entry lines expected after the header
    if [ "$(cat "$D/bad_skins.txt" 2>/dev/null; echo .)" = "$HEADER$2." ]; then pass "$1"
    else fail "$1: the log holds"; cat -A "$D/bad_skins.txt"; fi
}
shot() { import -window root "$WORK/$1.png"; [ -n "$shot_dir" ] && cp "$WORK/$1.png" "$shot_dir/$1.png"; }
# Number of pixels that differ between two screenshots in the area $3 (WxH+X+Y).
differ() {
    convert "$WORK/$1.png" -crop "$3" +repage "$WORK/a.png"
    convert "$WORK/$2.png" -crop "$3" +repage "$WORK/b.png"
    compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1 | sed 's/ .*//'
}

start_x
D="$WORK/cull"; mkdir -p "$D"
printf 'SKIN|0|Chronovore|Clockwork\nVARIANT|0|0|Dial|A clock face\nVARIANT|0|1|Sands|An hourglass\nVARIANT|0|2|Bell|A bell\n' \
    >"$D/skin_data.txt"
start_app "$D"

# 1. Reject by a click, undo it, redo it.
click_at 367 122
log_is "a click rejects" "0 0  Chronovore Dial
"
chord ctrl+z
log_is "Ctrl+Z undoes it" ""
chord ctrl+shift+z
log_is "Ctrl+Shift+Z redoes it" "0 0  Chronovore Dial
"

# 2. X over a preview: the first row now holds slots 1 to 4, slot 2 second.
xdotool mousemove 682 122; sleep 0.2
chord x
log_is "X rejects the preview under the pointer" "0 0  Chronovore Dial
0 2  Chronovore Bell
"

# 3. End, then U over the first chip (Chronovore slot 0, at (367, 740) at the bottom).
chord End
xdotool mousemove 367 740; sleep 0.2
shot end
chord u
log_is "End, then U over the first chip restores it" "0 2  Chronovore Bell
"
chord Home

# 4. Space held over a preview: the variant drawn large in the middle, the rest dimmed.
xdotool mousemove 367 122; sleep 0.3
shot plain
xdotool windowfocus --sync "$WIN" 2>/dev/null; xdotool keydown space; sleep 0.4
shot loupe
xdotool keyup space; sleep 0.3
# Bright pixels in the middle of the band: a few of the small previews without it, a drawing 326 px across with it.
bright() { convert "$WORK/$1.png" -crop 320x320+590+298 -colorspace gray -threshold 35% -format '%[fx:round(mean*w*h)]' info:; }
n_plain=$(bright plain); n_loupe=$(bright loupe)
[ "${n_loupe:-0}" -gt 20000 ] && [ "${n_loupe:-0}" -gt $((10 * ${n_plain:-0})) ] \
    && pass "Space shows the large drawing ($n_loupe bright pixels in the middle against $n_plain)" \
    || fail "the loupe did not show: $n_loupe bright pixels in the middle against $n_plain"
title_plain=$(convert "$WORK/plain.png" -crop 600x20+40+8 -colorspace gray -format '%[fx:mean]' info:)
title_loupe=$(convert "$WORK/loupe.png" -crop 600x20+40+8 -colorspace gray -format '%[fx:mean]' info:)
awk -v a="$title_loupe" -v b="$title_plain" 'BEGIN { exit !(a < b * 0.6) }' && pass "the rest is dimmed" \
    || fail "title band not dimmed: $title_loupe against $title_plain"
log_is "the loupe changes nothing" "0 2  Chronovore Bell
"

# 5. P freezes the picture; P again lets it move.
xdotool mousemove 100 500; sleep 0.2
chord p
shot paused1; sleep 0.7; shot paused2
n=$(differ paused1 paused2 1500x860+0+0)
[ "$n" = "0" ] && pass "P freezes the picture" || fail "paused, yet $n pixels changed"
chord p
shot running1; sleep 0.7; shot running2
n=$(differ running1 running2 1500x804+0+56)
[ "${n:-0}" -gt 100 ] && pass "P again sets it moving ($n pixels changed)" || fail "resumed, but $n pixels changed"
n=$(differ paused1 running1 200x30+1300+22)
[ "${n:-0}" -gt 0 ] && pass "the paused marker goes with the pause" || fail "the paused marker stayed"

# 6. F1 opens the help panel; Escape closes only the panel; Escape again quits and writes nothing.
chord F1
shot help
before=$(md5sum <"$D/bad_skins.txt"); mtime=$(stat -c %Y.%N "$D/bad_skins.txt")
chord Escape
sleep 0.5
app_alive && pass "Escape with the panel open closes only the panel" || fail "Escape with the panel open quit"
chord Escape
wait_app; status=$APP_STATUS
[ "$status" = "0" ] && pass "Escape with the panel closed quits" || fail "after the second Escape: $status"
[ "$(md5sum <"$D/bad_skins.txt")" = "$before" ] && [ "$(stat -c %Y.%N "$D/bad_skins.txt")" = "$mtime" ] \
    && pass "nothing written at exit" || fail "the log changed at exit"

finish
