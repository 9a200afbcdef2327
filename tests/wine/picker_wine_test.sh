#!/usr/bin/env bash
# The Windows program under Wine in a real window: reject and restore by clicks, the log's bytes (CR LF), many
# saves over one log, a kill in a storm of saves, a second start refused, Escape, nothing written at exit; a
# team's tally and merge; a contact sheet; clips from the command line and from S in the window.
# Arguments: skin_picker.exe, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"
SRC=$2

start_wine 1920x1080   # room for the whole window
# Wine's server stays up for the whole test.
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit 0 </dev/null >/dev/null 2>&1

CRLF_HEADER=${HEADER//$'\n'/$'\r\n'}

# Starts the picker in $1 under Wine. A window that came up at the wrong size (Wine still settling on a busy
# machine) is closed and the start tried again.
start_wine_app() {
    local try
    for try in 1 2 3; do
        start_app "$1" wine
        [ "$WIN_W" = 1500 ] && [ "$WIN_H" = 860 ] && return 0
        echo "note: the window came up at ${WIN_W} x ${WIN_H} (try $try), starting again"
        kill -KILL "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null; APP_PID=""
        sleep 2
    done
    fail "the window never came up at 1500 x 860"; exit 1
}

# Waits up to 30 s for the picker to end (a window closes slowly under Wine without a window manager);
# sets STATUS to its exit status, or "running".
wait_wine_app() {
    STATUS=running
    for _ in $(seq 300); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID"; STATUS=$?; APP_PID=""; return
        fi
        sleep 0.1
    done
}

# True when $1 is a whole log as Windows writes it: every line ends in CR LF, and with those turned into line
# feeds it is a whole log.
whole_crlf_log() {
    local f=$1
    [ -z "$(tr -d '\r' <"$f" | tail -c 1)" ] || return 1
    [ "$(grep -c $'\r$' "$f")" = "$(wc -l <"$f")" ] || return 1   # each line ends in CR LF
    [ "$(tr -cd '\r' <"$f" | wc -c)" = "$(wc -l <"$f")" ] || return 1  # and holds no other CR
    tr -d '\r' <"$f" >"$f.lf"
    whole_log "$f.lf"
}

# Waits up to 10 s (a frame can be slow on a loaded machine) for file $1 to hold exactly the bytes $2.
log_becomes() {
    for _ in $(seq 100); do
        [ "$(od -An -c "$1" 2>/dev/null)" = "$(printf '%s' "$2" | od -An -c)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 10 s for the log $1 to hold $2 entries; true when it does and is whole.
log_reaches() {
    for _ in $(seq 100); do
        [ "$(($(wc -l <"$1") - 2))" = "$2" ] && break
        sleep 0.1
    done
    [ "$(($(wc -l <"$1") - 2))" = "$2" ] && whole_crlf_log "$1"
}

# 1. Reject two variants by clicks: the log holds them in CR LF lines, byte for byte.
D1="$WORK/one"; mkdir -p "$D1"
cp "$SRC/skin_data.txt" "$D1/"
start_wine_app "$D1"
import -window root "$WORK/start.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$WORK/start.png" "$E2E_SHOTS/wine-start.png"
[ "$(pixel 700 20)" = "14,12,20" ] && pass "background colour" || fail "background is $(pixel 700 20)"
click_at 367 122   # Chronovore slot 0
click_at 682 122   # slot 2, which moved into the second place
want="${CRLF_HEADER}0 0  Chronovore Clock"$'\r\n'"0 2  Chronovore Metrnm"$'\r\n'
log_becomes "$D1/bad_skins.txt" "$want" \
    && pass "two clicks reject two: log in CR LF lines" || { fail "log after two rejects:"; cat -A "$D1/bad_skins.txt"; }

# 2. Scroll to the bottom and restore the first chip.
wheel_down 60
click_at 367 740
want="${CRLF_HEADER}0 2  Chronovore Metrnm"$'\r\n'
log_becomes "$D1/bad_skins.txt" "$want" \
    && pass "chip click restores: log rewritten" || { fail "log after restore:"; cat -A "$D1/bad_skins.txt"; }
[ ! -e "$D1/bad_skins.txt.tmp" ] && pass "no temporary file left" || fail "temporary file left behind"

# 3. A second start on the same log is refused at once, while the first runs on; the log is untouched.
before=$(md5sum <"$D1/bad_skins.txt")
out=$(cd "$D1" && timeout 60 wine "$EXE" 2>&1); status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && grep -q "only one picker may run per log" <<<"$out"; then
    pass "second start refused (status $status)"
else
    fail "second start: status $status, said: $out"
fi
app_alive && pass "the first picker runs on" || fail "the first picker ended"
[ "$(md5sum <"$D1/bad_skins.txt")" = "$before" ] && pass "refused start left the log alone" || fail "log changed"

# 4. Escape ends the program with status 0 and writes nothing. (On a loaded machine Wine can drop a key pressed
#    while its window is still busy with the refused start's aftermath: the key is pressed once more then.)
mtime=$(stat -c %Y.%N "$D1/bad_skins.txt")
press_key Escape
wait_wine_app
if [ "$STATUS" = running ]; then
    echo "note: the window missed Escape, pressing it again"
    press_key Escape
    wait_wine_app
fi
[ "$STATUS" = "0" ] && pass "Escape ends with status 0" || fail "after Escape: $STATUS"
[ "$(md5sum <"$D1/bad_skins.txt")" = "$before" ] && [ "$(stat -c %Y.%N "$D1/bad_skins.txt")" = "$mtime" ] \
    && pass "nothing written at exit" || fail "the log changed at exit"

# 5. Many saves over one log: each click on a section's first preview rejects whichever variant moved into its
#    place, eight in Chronovore, then eight in Cartographer (whose section moves up once Chronovore's is
#    empty); after every one the log on disk holds exactly the rejections so far.
D2="$WORK/many"; mkdir -p "$D2"
cp "$SRC/skin_data.txt" "$D2/"
OLD_LOG="${CRLF_HEADER}5 15  Old entry"$'\r\n'
printf '%s' "$OLD_LOG" >"$D2/bad_skins.txt"
start_wine_app "$D2"
ok=1
for i in $(seq 1 16); do
    if [ "$i" -le 8 ]; then click_at 367 122; else click_at 367 308; fi
    if ! log_reaches "$D2/bad_skins.txt" $((i + 1)); then
        ok=0; fail "save $i over the log: $(($(wc -l <"$D2/bad_skins.txt") - 2)) entries"; cat -A "$D2/bad_skins.txt"
        break
    fi
done
[ "$ok" = 1 ] && pass "16 saves over one log, each one landed"
press_key Escape
wait_wine_app
[ "$STATUS" = "0" ] || fail "after the saves, Escape: $STATUS"

# 6. Killed in a storm of saves: the log on disk is the old one or a newer one, whole, never torn; the next
#    start is not blocked by the killed one.
for round in 1 2 3; do
    printf '%s' "$OLD_LOG" >"$D2/bad_skins.txt"
    start_wine_app "$D2"
    xdotool mousemove 367 122
    for _ in $(seq $((3 + round * 2))); do xdotool mousedown 1; sleep 0.04; xdotool mouseup 1; sleep 0.03; done
    kill -KILL "$APP_PID"; wait "$APP_PID" 2>/dev/null; APP_PID=""
    whole_crlf_log "$D2/bad_skins.txt" \
        && pass "storm $round: log whole ($(($(wc -l <"$D2/bad_skins.txt") - 2)) entries)" \
        || { fail "storm $round: torn log"; cat -A "$D2/bad_skins.txt"; }
done
start_wine_app "$D2"
pass "a start after kill -9 opens the window"
press_key Escape
wait_wine_app
[ "$STATUS" = "0" ] || fail "after the storm, Escape: $STATUS"

# 7. A team's logs: the tally on stdout, the merge in CR LF as the picker saves, a Windows path spelling.
T="$WORK/team"; mkdir -p "$T/ann" "$T/bo"; cp "$SRC/skin_data.txt" "$T/"
printf '%s2 6  Midas Regent\r\n0 0  Chronovore Clock\r\n' "$CRLF_HEADER" >"$T/ann/bad_skins.txt"
printf '2 6\n' >"$T/bo/bad_skins.txt"
(cd "$T" && timeout 120 wine "$EXE" --tally ann 'bo\' >"$WORK/out" 2>"$WORK/err"); status=$?
out=$(tr -d '\r' <"$WORK/out")
[ "$status" = 0 ] && [ "$out" = "2/2  2 6  Midas Regent        ann bo
1/2  0 0  Chronovore Clock    ann" ] && pass "tally under Windows" || fail "tally: status $status, '$out' $(cat "$WORK/err")"
(cd "$T" && timeout 120 wine "$EXE" --merge all --tally ann bo --out 'merged.txt' >/dev/null 2>"$WORK/err"); status=$?
[ "$status" = 0 ] && whole_crlf_log "$T/merged.txt" && [ "$(tail -n +3 "$T/merged.txt")" = $'2 6  Midas Regent\r' ] \
    && pass "merge under Windows: CR LF" || { fail "merge: status $status $(cat "$WORK/err")"; cat -A "$T/merged.txt"; }

# 8. A contact sheet of all 59 at radius 30: an 8-bit RGB PNG (its header's bit depth and colour type) of the
#    layout's size, on the picker's background, and nothing temporary left.
(cd "$D2" && timeout 120 wine "$EXE" --sheet all.png --which all >"$WORK/out" 2>&1); status=$?
header=$(od -An -tu1 -j24 -N2 "$D2/all.png" 2>/dev/null | tr -s ' ' | sed 's/^ //')
size=$(identify -format '%w %h' "$D2/all.png" 2>/dev/null)
if [ "$status" = 0 ] && [ "$header" = "8 2" ] && [ "$size" = "1304 1892" ] && [ ! -e "$D2/all.png.tmp" ] \
    && [ "$(convert "$D2/all.png" -crop 1x1+5+5 -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}')" = "#0E0C14" ]; then
    pass "sheet: 8-bit RGB, $size, the picker's background"
else
    fail "sheet: status $status, header '$header', size '$size': $(cat "$WORK/out")"
fi


# 9. Clips: a WebP and a GIF of two picked variants from the command line (their kind, frame count and length,
#    nothing temporary left), then S over a preview in the window, saved into clips/ beside the log.
C="$WORK/clips"; mkdir -p "$C"; cp "$SRC/skin_data.txt" "$C/"
(cd "$C" && timeout 180 wine "$EXE" --clip two.webp --only 0:1,2:3 --seconds 0.5 --fps 10 >"$WORK/out" 2>&1); status=$?
frames=$(identify "$C/two.webp" 2>/dev/null | wc -l)
[ "$status" = 0 ] && [ "$(head -c 4 "$C/two.webp")" = RIFF ] && [ "$frames" = 5 ] \
    && pass "WebP clip under Windows: $frames frames" || fail "WebP clip: status $status, $frames frames: $(cat "$WORK/out")"
(cd "$C" && timeout 180 wine "$EXE" --clip two.gif --only 0:1,2:3 --seconds 0.5 --fps 10 >"$WORK/out" 2>&1); status=$?
delays=$(identify -format '%T\n' "$C/two.gif" 2>/dev/null | awk '{ s += $1 } END { print s }')
[ "$status" = 0 ] && [ "$(head -c 6 "$C/two.gif")" = GIF89a ] && [ "$delays" = 50 ] && grep -q NETSCAPE2.0 "$C/two.gif" \
    && pass "GIF clip under Windows: GIF89a, looping, $delays hundredths" \
    || fail "GIF clip: status $status, $delays cs: $(cat "$WORK/out")"
ls "$C" | grep -q '\.tmp$' && fail "a clip's temporary file was left"
start_wine_app "$C"
# The pointer comes in from beside the preview, so the window sees it move onto Chronovore Clock; S is pressed again
# if no clip was begun (a key or a move lost while Wine settles).
for try in 1 2; do
    xdotool mousemove 300 122; sleep 0.5; xdotool mousemove 367 122; sleep 1
    press_key s
    for _ in $(seq 100); do [ -d "$C/clips" ] && break; sleep 0.1; done
    [ -d "$C/clips" ] && break
    echo "note: no clip begun after S (try $try)"
done
want="$C/clips/Chronovore-Clock.webp"
for _ in $(seq 360); do [ -e "$want" ] && break; sleep 0.5; done  # three minutes: Wine on a loaded machine is slow
frames=$(identify "$want" 2>/dev/null | wc -l)
[ "$frames" = 90 ] && ! ls "$C/clips" | grep -q '\.tmp$' \
    && pass "S in the window saved clips/Chronovore-Clock.webp: $frames frames" \
    || fail "S in the window: $(ls "$C/clips" 2>&1), $frames frames"
press_key Escape
wait_wine_app
[ "$STATUS" = 0 ] || fail "after S, Escape: $STATUS"

finish
