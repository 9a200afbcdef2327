#!/usr/bin/env bash
# Keys whose press and release arrive together (xdotool key: both sent back to back, as remote desktops, macro pads
# and automation send them) each act once, with the modifiers they were sent with: X over a preview rejects it every
# time, and Ctrl+Z / Ctrl+Shift+Z chords undo and redo with the log byte for byte after each.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2
start_x

D="$WORK/chords"; mkdir -p "$D"; cp "$SRC/skin_data.txt" "$D/"
start_app "$D"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 0.2

# Sends one key or chord at once, then waits a few frames.
burst() { xdotool key "$1"; sleep 0.3; }
log() { cat "$D/bad_skins.txt" 2>/dev/null; echo .; }  # the log's bytes (the dot keeps a final line feed)

# 1. Ten rejections by X sent at once: the eight of Chronovore at its first place, then two of Cartographer, whose
#    first preview sits at (367, 308) once Chronovore's section is empty. Each takes exactly the variant under the
#    pointer; the log after each is kept for the undo and redo below.
declare -a snap
snap[0]="$HEADER."
want_lines=""
for k in $(seq 1 10); do
    if [ "$k" -le 8 ]; then xdotool mousemove 367 122; want="0 $((k - 1))"
    else xdotool mousemove 367 308; want="1 $((k - 9))"; fi
    sleep 0.15
    burst x
    snap[$k]=$(log)
    want_lines="$want_lines$want|"
    got=$(tail -n +3 "$D/bad_skins.txt" 2>/dev/null | cut -d' ' -f1,2 | tr '\n' '|')
    [ "$got" = "$want_lines" ] || { fail "X sent at once, rejection $k: the log holds"; cat -A "$D/bad_skins.txt"; }
done
[ "$FAILS" -eq 0 ] && pass "ten X sent at once over previews reject ten variants, each the one under the pointer"
xdotool mousemove 750 30; sleep 0.2  # over the title band: no key below acts on a variant

# 2. Ctrl+Z and Ctrl+Shift+Z alternating, then ten undos and ten redos: the log byte for byte after each.
at=10
step() {  # $1: chord, $2: the snapshot the log must then equal, $3: what
    burst "$1"
    if [ "$(log)" = "${snap[$2]}" ]; then return 0; fi
    fail "$3: the log holds"; cat -A "$D/bad_skins.txt"; return 1
}
ok=1
for i in $(seq 1 10); do
    if [ $((i % 2)) = 1 ]; then step ctrl+z 9 "alternating chord $i (Ctrl+Z)" || ok=0
    else step ctrl+shift+z 10 "alternating chord $i (Ctrl+Shift+Z)" || ok=0; fi
done
[ $ok = 1 ] && pass "ten chords alternating Ctrl+Z and Ctrl+Shift+Z undo and redo, log exact after each"
ok=1
for i in $(seq 9 -1 0); do step ctrl+z "$i" "Ctrl+Z back to $i rejections" || ok=0; done
[ $ok = 1 ] && pass "ten Ctrl+Z chords undo all ten rejections, log exact after each"
ok=1
for i in $(seq 1 10); do step ctrl+shift+z "$i" "Ctrl+Shift+Z forward to $i rejections" || ok=0; done
[ $ok = 1 ] && pass "ten Ctrl+Shift+Z chords redo all ten, log exact after each"

burst Escape
wait_app; [ "$APP_STATUS" = "0" ] && pass "Escape ends with status 0" || fail "the picker did not end with status 0"
finish
