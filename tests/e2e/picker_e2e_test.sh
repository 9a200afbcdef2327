#!/usr/bin/env bash
# The real picker in a real window: reject by a click, restore from the chip, Escape, the names warning.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2



# 0. Without a display the picker says so and ends at once.
out=$(cd "$WORK" && DISPLAY= WAYLAND_DISPLAY= timeout 20 "$EXE" 2>&1); status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && grep -q "could not open a window" <<<"$out"; then
    pass "no display: exits $status with a message"
else
    fail "no display: status $status"
fi

start_x

# 1. A crafted names file and a log with a flag on an empty slot (kept and written back).
D1="$WORK/one"; mkdir -p "$D1"
printf 'SKIN|0|Chronovore|Clockwork\nVARIANT|0|0|Dial|A clock face\n' >"$D1/skin_data.txt"
printf '%s0 9  Chronovore \n' "$HEADER" >"$D1/bad_skins.txt"
start_app "$D1"
import -window root "$WORK/start.png"
shot_dir=${E2E_SHOTS:-}
[ -n "$shot_dir" ] && cp "$WORK/start.png" "$shot_dir/start.png"
[ "$(pixel 700 20)" = "14,12,20" ] && pass "background colour" || fail "background is $(pixel 700 20)"

click_at 367 122   # the first preview of the first section
want="${HEADER}0 0  Chronovore Dial
0 9  Chronovore 
"
[ "$(cat "$D1/bad_skins.txt")
" = "$want" ] && pass "click rejects: log rewritten" || { fail "log after reject:"; cat -A "$D1/bad_skins.txt"; }

# 2. Scroll to the bottom: the rejected section ends at the bottom of the view and its first chip sits at
#    (367, 740); click it to restore.
wheel_down 60
import -window root "$WORK/rejected.png"
[ -n "$shot_dir" ] && cp "$WORK/rejected.png" "$shot_dir/rejected.png"
click_at 367 740
want="${HEADER}0 9  Chronovore 
"
[ "$(cat "$D1/bad_skins.txt")
" = "$want" ] && pass "chip click restores: log rewritten" || { fail "log after restore:"; cat -A "$D1/bad_skins.txt"; }
[ ! -e "$D1/bad_skins.txt.tmp" ] && pass "no temporary file left" || fail "temporary file left behind"

# 3. Escape ends the program with status 0 and writes nothing.
before=$(md5sum <"$D1/bad_skins.txt"); mtime=$(stat -c %Y.%N "$D1/bad_skins.txt")
press_key Escape
wait_app; status=$APP_STATUS
[ "$status" = "0" ] && pass "Escape ends with status 0" || fail "after Escape: $status"
[ "$(md5sum <"$D1/bad_skins.txt")" = "$before" ] && [ "$(stat -c %Y.%N "$D1/bad_skins.txt")" = "$mtime" ] \
    && pass "nothing written at exit" || fail "the log changed at exit"

# 4. No names file: the warning is logged once, the window opens all the same.
D2="$WORK/two"; mkdir -p "$D2"
start_app "$D2"
press_key Escape
wait_app; status=$APP_STATUS
n=$(grep -c "skin_data.txt not found next to the exe — names will be blank" "$D2/out.log")
[ "$n" = "1" ] && pass "names warning logged once" || fail "names warning logged $n times"
grep -q "WARNING: skin_data.txt not found" "$D2/out.log" && pass "at warning level" || fail "not at warning level"
[ "$status" = "0" ] && pass "runs without a names file" || fail "without names file: $status"
[ ! -e "$D2/bad_skins.txt" ] && pass "no log written without a click" || fail "a log appeared"

# 5. The shipped names file is found from the source tree's root, where the run command starts the picker.
[ -f "$SRC/skin_data.txt" ] && pass "skin_data.txt ships at the root" || fail "no skin_data.txt at the root"

finish
