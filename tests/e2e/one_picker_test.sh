#!/usr/bin/env bash
# One picker per log: a second start in the same directory is refused while the first runs (and keeps saving),
# a first picker killed outright blocks nothing, a read-only directory still starts, and links planted at the
# names beside the log lead nowhere.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2
start_x

windows() { xdotool search --name "Skin Design Picker" 2>/dev/null | wc -l; }

# 1. A second start while the first runs: one line on stderr naming the directory and the first picker, a
#    non-zero status, no window, the log untouched.
d="$WORK/shared"; mkdir -p "$d"; cp "$SRC/skin_data.txt" "$d/"
start_app "$d"
first=$APP_PID
click_at 367 122
before=$(md5sum <"$d/bad_skins.txt")
err=$(cd "$d" && timeout 20 "$EXE" 2>&1 >/dev/null); status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ]; then pass "second start ends with status $status"; else fail "second start: status $status"; fi
[ "$(printf '%s\n' "$err" | wc -l)" = "1" ] && grep -qF "$d" <<<"$err" && grep -qF "process $first" <<<"$err" \
    && pass "second start says which directory and which picker: $err" || fail "second start said: $err"
[ "$(windows)" = "1" ] && pass "second start opened no window" || fail "$(windows) windows"
[ "$(md5sum <"$d/bad_skins.txt")" = "$before" ] && pass "second start left the log alone" || fail "the log changed"

# The first picker keeps saving as before.
click_at 367 122
want="${HEADER}0 0  Chronovore Clock
0 1  Chronovore Sands
"
[ "$(cat "$d/bad_skins.txt")
" = "$want" ] && pass "the first picker still saves" || { fail "log after the first picker's second click:"; cat -A "$d/bad_skins.txt"; }

# 2. The first picker killed outright: the next start opens its window and saves.
kill -KILL "$first"; wait "$first" 2>/dev/null; APP_PID=""
start_app "$d"
click_at 367 122
want="${want}0 2  Chronovore Metrnm
"
[ "$(cat "$d/bad_skins.txt")
" = "$want" ] && pass "after kill -9 a new start works" || { fail "log after a new start:"; cat -A "$d/bad_skins.txt"; }
press_key Escape; wait_app; [ "$APP_STATUS" = "0" ] || fail "the new start did not end with status 0"

# 3. A read-only directory (as a user without rights when the tests run as root): the picker starts as before.
d="$WORK/readonly"; mkdir -p "$d"; cp "$SRC/skin_data.txt" "$d/"; printf '%s0 1  x y\n' "$HEADER" >"$d/bad_skins.txt"
start_app_readonly "$d"
app_alive && pass "read-only directory: the picker starts" || fail "read-only directory: no picker"
[ ! -e "$d/bad_skins.txt.lock" ] && pass "read-only directory: no lock file" || fail "a lock file appeared"
press_key Escape; wait_app; [ "$APP_STATUS" = "0" ] && pass "read-only directory: ends with status 0" || fail "read-only: status"
chmod 755 "$d"

# 4. Links planted at the temporary name and at the lock file's name: their targets stay as they were, and the
#    log is saved all the same.
d="$WORK/planted"; mkdir -p "$d"; cp "$SRC/skin_data.txt" "$d/"
printf 'precious\n' >"$WORK/victim"
ln -s "$WORK/victim" "$d/bad_skins.txt.tmp"
ln -s "$WORK/created" "$d/bad_skins.txt.lock"
start_app "$d"
click_at 367 122
[ "$(cat "$WORK/victim")" = "precious" ] && pass "planted links: target untouched" || fail "planted links: target now: $(cat "$WORK/victim")"
[ ! -e "$WORK/created" ] && pass "planted links: nothing created through them" || fail "a file was created through a link"
[ "$(cat "$d/bad_skins.txt")
" = "${HEADER}0 0  Chronovore Clock
" ] && [ ! -L "$d/bad_skins.txt" ] && pass "planted links: the log saved as a file of its own" \
    || { fail "planted links: the log:"; ls -l "$d"; cat -A "$d/bad_skins.txt"; }
press_key Escape; wait_app
finish
