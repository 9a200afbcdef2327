#!/usr/bin/env bash
# Live designs in a copy of the project with its own live build: --live starts, a reject before any edit, a colour
# changed in a family's source shows in its preview with the log and the scroll kept, a syntax error shows the
# banner and leaves the old drawing animating, the fix takes the banner away, a null write in one variant is caught
# by the check, a new variant in an empty slot shows, and a label changed in skin_data.txt shows; a drawing that
# aborts at the compare view's size is caught by the check, and one that aborts there only at moments past the
# check's is caught in the picker: C, C, Enter, and the picker stays, the banner names the variant, the picks and
# undo kept. A swap marks exactly the variants whose drawings it changed, B shows one before and now, M takes its
# mark away. The picker's own timing lines (save to swap) are printed at the end.
# Arguments: the picker executable (only its build's settings are read), the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$(cd "$2" && pwd)
shot_dir=${E2E_SHOTS:-}

# 0. The ordinary program has no modules to load: it says where to get them and ends.
mkdir -p "$WORK/plain"
said=$(cd "$WORK/plain" && "$EXE" --live 2>&1 >/dev/null); status=$?
if [ "$status" = 1 ] && grep -q "^skin_picker: --live needs the live build.*make live" <<<"$said"; then
    pass "the ordinary build's --live points to make live"
else fail "the ordinary build's --live: status $status, said: $said"; fi

if grep -q '^PICKER_SANITIZE:BOOL=ON' "$(dirname "$EXE")/CMakeCache.txt" 2>/dev/null; then
    echo "note: the live build this test makes is the same in every suite; it runs in the plain one only"; exit 0
fi
command -v ninja >/dev/null || { fail "ninja is missing (scripts/setup.sh --test installs it)"; finish; }

# 1. The project copied, the live build prepared as make live does. The copy and its live build are kept in the
# picker's build tree: on a later run only the files that differ from the source tree are copied again (a copied
# file gets a new time, an unchanged one keeps its own), so Ninja rebuilds only what changed since, this test's own
# edits of the run before included; what the picker wrote beside its log last time is removed.
P="$(dirname "$EXE")/e2e-live"
sync_copy() {  # the project's sources from $SRC into $P, file by file
    local rel
    mkdir -p "$P"
    (cd "$SRC" && find CMakeLists.txt cmake src skin_data.txt -type f) | while IFS= read -r rel; do
        cmp -s "$SRC/$rel" "$P/$rel" || { mkdir -p "$(dirname "$P/$rel")"; cp "$SRC/$rel" "$P/$rel"; }
    done
    (cd "$P" && find cmake src -type f) | while IFS= read -r rel; do [ -e "$SRC/$rel" ] || rm -f "$P/$rel"; done
    find "$P" -maxdepth 1 -type f ! -name CMakeLists.txt ! -name skin_data.txt -delete
}
sync_copy
[ -e "$SRC/.deps" ] && ln -sfn "$(readlink -f "$SRC/.deps")" "$P/.deps"
t0=$(date +%s)
if ! { cmake -S "$P" -B "$P/build-live" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICKER_LIVE=ON \
         -DPICKER_BUILD_TESTS=OFF >/dev/null && cmake --build "$P/build-live" -j 2 >"$WORK/build.log" 2>&1; }; then
    cat "$WORK/build.log"; fail "the live build"; finish
fi
echo "note: the live build took $(($(date +%s) - t0)) s"
EXE="$P/build-live/skin_picker"
printf '#!/bin/sh\nexec "$1" --live\n' >"$WORK/live"; chmod +x "$WORK/live"

shot() { import -window root "$WORK/$1.png"; [ -n "$shot_dir" ] && cp "$WORK/$1.png" "$shot_dir/live-$1.png"; }
# Number of pixels that differ between two screenshots in the area $3 (WxH+X+Y).
differ() {
    convert "$WORK/$1.png" -crop "$3" +repage "$WORK/a.png"
    convert "$WORK/$2.png" -crop "$3" +repage "$WORK/b.png"
    compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1 | sed 's/ .*//'
}
# Builds on a busy machine may take long: the waits below are generous, and the picker's own lines tell the times.
# Waits up to $2 seconds for the picker's output to hold the text $1 at least $3 times (default once).
wait_log() {
    for _ in $(seq $(($2 * 10))); do [ "$(grep -c -- "$1" "$P/out.log")" -ge "${3:-1}" ] && return 0; sleep 0.1; done
    return 1
}
# Waits up to $4 seconds (default 10) for pixel ($1, $2) to be $3 ("r,g,b"); the colour seen last in SEEN.
wait_pixel() {
    local end=$((SECONDS + ${4:-10}))
    while :; do SEEN=$(pixel "$1" "$2"); [ "$SEEN" = "$3" ] && return 0; [ $SECONDS -ge $end ] && return 1; sleep 0.3; done
}
SWAPS=0
wait_swap() {  # the next swap of Chronovore's module
    SWAPS=$((SWAPS + 1))
    wait_log "Chronovore swapped in" 240 "$SWAPS"
}
CHRONO="$P/src/skins/chronovore/chronovore.cpp"
CAP='DrawCircleV({cx, cy}, 0.07f \* r, {255, 235, 180, 255});'
cap_colour() { sed -i "s/DrawCircleV({cx, cy}, 0.07f \* r, {[0-9, ]*});/DrawCircleV({cx, cy}, 0.07f * r, {$1, 255});/" "$CHRONO"; }
grep -q "$CAP" "$CHRONO" || { fail "Chronovore_V1's centre cap is not where this test looks for it"; finish; }

start_x
launched=$SECONDS  # the drawings' clock starts a little after this
START_WAIT=60 start_app "$P" "$WORK/live"
if wait_log "drawn from its module" 240 6; then pass "--live starts and draws every family from its module"
else fail "--live did not load the modules"; cat "$P/out.log"; finish; fi

# 2. A reject before any edit (Chronovore slot 3, the fourth preview), then one wheel unit down: the first row of
# previews at y = 72, Chronovore_V1's centre cap at (367, 72).
click_at 1312 122
cp "$P/bad_skins.txt" "$WORK/log.before"
grep -q '^0 3  Chronovore ' "$WORK/log.before" && pass "a reject in live mode is logged" || fail "the reject"
wheel_down 1
SEEN=$(pixel 367 72)
[ "$SEEN" = "255,235,180" ] && pass "the cap before any edit" || fail "the cap before any edit is $SEEN"

if ! marked 367 72 && ! marked 682 72 && ! grep -q "drawings* changed" "$P/out.log"; then
    pass "the modules draw what the program drew: nothing marked before any edit"
else fail "marks before any edit: $(grep "drawings* changed" "$P/out.log")"; fi

# 3. One colour changed, three times over: the preview shows each, the scroll and the log as they were; the one
# variant whose drawing the edit changed, Clock, wears the mark, its neighbours do not.
n=0
for colour in "10, 250, 10" "250, 10, 250" "10, 250, 10"; do
    n=$((n + 1))
    cap_colour "$colour"
    if wait_swap && wait_pixel 367 72 "${colour//, /,}"; then pass "edit $n: the preview shows {$colour}"
    else fail "edit $n: the cap shows $SEEN, not {$colour}"; cat "$P/out.log"; fi
    if [ "$(grep -c "drawings* changed" "$P/out.log")" = "$n" ] &&
       [ "$(grep -c "live: Chronovore: 1 drawing changed (Clock)$" "$P/out.log")" = "$n" ]; then
        pass "edit $n: exactly Clock's drawing changed"
    else fail "edit $n: the changed drawings said: $(grep "drawings* changed" "$P/out.log")"; fi
done
marked 367 72 && pass "Clock wears the changed mark" || fail "Clock has no changed mark"
if marked 682 72 || marked 997 72; then fail "a neighbour wears the changed mark"; else pass "its neighbours wear none"; fi
cmp -s "$WORK/log.before" "$P/bad_skins.txt" && pass "the log is unchanged by the swaps" || fail "the log changed"

# B over Clock: the compare view shows the drawing before the last swap (the cap {250, 10, 250}) on the left and
# the drawing now ({10, 250, 10}) on the right; Escape goes back. M then takes the mark away.
xdotool mousemove 367 72; sleep 0.2; press_key b 0.15 0.6
before_cap=$(pixel 379 410); now_cap=$(pixel 1121 410)
shot before_now
if [ "$before_cap" = "250,10,250" ] && [ "$now_cap" = "10,250,10" ]; then pass "B: before beside now"
else fail "B: the caps are $before_cap and $now_cap"; fi
press_key Escape 0.15 0.5
wait_pixel 367 72 "10,250,10" 5 && pass "Escape: back to the grid" || fail "Escape: the grid shows $SEEN"
xdotool mousemove 367 72; sleep 0.2; press_key m 0.15 0.5
if marked 367 72; then fail "M left the mark"; else pass "M takes the mark away"; fi
xdotool mousemove 750 400; sleep 0.3  # off the previews: no tooltip over the title band

# 4. A syntax error: the banner, the compiler's message on stderr, the old drawing still animating.
cp "$CHRONO" "$WORK/chronovore.good"
sed -i 's/^void Chronovore_V2(/int broken = ;\nvoid Chronovore_V2(/' "$CHRONO"
if wait_log "the live build failed" 240 && grep -q "chronovore.cpp:[0-9]*:[0-9]*: error:" "$P/out.log"; then
    pass "a syntax error: the compiler's message on stderr"
else fail "a syntax error: no compiler message on stderr"; fi
sleep 1
shot broken1; sleep 0.5; shot broken2
banner=$(pixel 300 8)
IFS=, read -r br bg bb <<<"$banner"
[ "$br" -ge 100 ] && [ "$bg" -le 60 ] && pass "the banner shows ($banner)" || fail "no banner: ($banner)"
[ "$(differ broken1 broken2 100x100+317+22)" -gt 0 ] && pass "the old drawing still animates" \
    || fail "the clock stood still while the banner showed"
[ "$(pixel 367 72)" = "10,250,10" ] && pass "the old drawing stays" || fail "the old drawing went"

# 5. Fixed, with a new colour: the banner goes, the drawing updates.
cp "$WORK/chronovore.good" "$CHRONO"; cap_colour "250, 250, 10"
wait_swap && wait_pixel 367 72 "250,250,10" && pass "fixed: the drawing updates" || fail "fixed: the cap is $SEEN"
sleep 0.5
banner=$(pixel 300 8)
IFS=, read -r br bg bb <<<"$banner"
[ "$br" -lt 60 ] && pass "fixed: the banner is gone ($banner)" || fail "fixed: the banner stays ($banner)"

# 6. A null write in Chronovore_V2: the check catches it, the picker goes on with the old drawings.
sed -i 's/^void Chronovore_V2(float cx, float cy, float r, float t) {/&\n    *(volatile int *)(unsigned long)(r < 0.0f) = 1;/' "$CHRONO"
if wait_log "Chronovore: the new drawings crashed (signal [0-9]*) in slot 1 (Sands)" 240; then
    pass "a null write: the check fails and says where"
else fail "a null write: no failed check"; fi
sleep 1
app_alive && pass "the picker keeps running" || fail "the picker died"
[ "$(pixel 367 72)" = "250,250,10" ] && pass "the old drawings stay" || fail "the drawings changed"
banner=$(pixel 300 8)
IFS=, read -r br bg bb <<<"$banner"
[ "$br" -ge 100 ] && [ "$bg" -le 60 ] && pass "the banner says so ($banner)" || fail "no banner: ($banner)"
cp "$WORK/chronovore.good" "$CHRONO"; cap_colour "250, 250, 10"
wait_swap || fail "the module without the null write was not swapped in"

# 7. A new variant in the empty slot 8: it shows as the seventh kept preview, and the counter's total changes.
shot before_new
cat >>"$CHRONO" <<'CPP'

// A plain teal disc.
void Chronovore_V9(float cx, float cy, float r, float t) {
    DrawCircleV({cx, cy}, 0.8f * r, {20, 200, 220, 255 - (int)(0.0f * t)});
}
CPP
sed -i 's/^void Chronovore_V8(float cx, float cy, float r, float t);/&\nvoid Chronovore_V9(float cx, float cy, float r, float t);/; s/Chronovore_V8$/Chronovore_V8, Chronovore_V9/' \
    "$P/src/skins/chronovore/chronovore.h"
grep -q "Chronovore_V8, Chronovore_V9" "$P/src/skins/chronovore/chronovore.h" || fail "the row did not take the new slot"
if wait_pixel 1312 172 "20,200,220" 240; then pass "a new variant in slot 8 shows"; else fail "slot 8 shows $SEEN"; fi
shot after_new
[ "$(differ before_new after_new 120x16+40+28)" -gt 0 ] && pass "the counter changed" || fail "the counter stayed"

# 8. A label changed in skin_data.txt, no build.
sed -i 's/^VARIANT|0|0|Clock|/VARIANT|0|0|Tick|/' "$P/skin_data.txt"
relabelled=0
for _ in $(seq 20); do
    shot relabel
    [ "$(differ after_new relabel 100x14+317+122)" -gt 0 ] && { relabelled=1; break; }
    sleep 0.5
done
[ "$relabelled" = 1 ] && pass "the label changed" || fail "the label stayed"
cmp -s "$WORK/log.before" "$P/bad_skins.txt" && pass "the log is as it was after the reject" || fail "the log changed"

# 9. Clock (slot 0) aborts at the compare view's size for two members (radius 125): the check draws that size and
# catches it.
key() { press_key "$1" 0.4 0.3; }
cp "$CHRONO" "$WORK/chronovore.now"  # with the new variant of step 7
abort_when() {  # Chronovore_V1 aborts when $1 holds
    cp "$WORK/chronovore.now" "$CHRONO"
    sed -i "s/^void Chronovore_V1(float cx, float cy, float r, float t) {/&\n    if ($1) abort();/" "$CHRONO"
    grep -q '#include <stdlib.h>' "$CHRONO" || sed -i '1i #include <stdlib.h>' "$CHRONO"
}
abort_when 'r > 100.0f \&\& r < 150.0f'
if wait_log "Chronovore: the new drawings crashed (signal 6) in slot 0 (Tick)" 240; then
    pass "an abort at the compare view's size only: the check catches it"
else fail "an abort at the compare view's size only: not caught by the check"; fi

# 10. The same abort, only at moments past what the check draws (it draws up to a quarter minute past the picker's
# moment; the build and check may take a minute on a busy machine): swapped in, then C over two of Chronovore's
# previews and Enter. A reject just before, to undo after.
late=$((SECONDS - launched + 100))
abort_when "r > 100.0f \&\& r < 150.0f \&\& t > ${late}.0f"
if wait_swap; then pass "the late abort passes the check"
else fail "the late abort was not swapped in"; grep "crashed" "$P/out.log"; fi
click_at 997 72  # Chronovore slot 2
sleep 0.5
cp "$P/bad_skins.txt" "$WORK/log.crash"
grep -q '^0 2 ' "$WORK/log.crash" && pass "a reject before the crash" || fail "the reject before the crash"
left=$((late + 5 - (SECONDS - launched)))
[ "$left" -gt 0 ] && sleep "$left"
xdotool mousemove 367 72; sleep 0.2; key c
xdotool mousemove 682 72; sleep 0.2; key c
key Return
if wait_log "Chronovore: slot 0 (Tick) crashed (an abort) at [0-9.]* s, radius 125; its last good drawings are back" 20
then pass "the crash in the picker is caught and said: variant, moment and size"
else fail "no crash caught in the picker"; tail -5 "$P/out.log"; fi
sleep 1
app_alive && pass "the picker stays" || { fail "the picker died"; tail -20 "$P/out.log"; finish; }
banner=$(pixel 300 8)
IFS=, read -r br bg bb <<<"$banner"
[ "$br" -ge 100 ] && [ "$bg" -le 60 ] && pass "the banner shows ($banner)" || fail "no banner: ($banner)"
shot crashed
[ "$(pixel 1491 700)" = "14,12,20" ] && pass "the compare view is still open" || fail "the compare view closed"
cmp -s "$WORK/log.crash" "$P/bad_skins.txt" && pass "the picks are kept" || fail "the picks changed"
key Return
xdotool windowfocus "$WIN"; sleep 0.1; xdotool keydown ctrl+z; sleep 0.15; xdotool keyup ctrl+z; sleep 0.3
sleep 0.5
if ! grep -q '^0 2 ' "$P/bad_skins.txt" && grep -q '^0 3 ' "$P/bad_skins.txt"; then pass "undo still takes the reject back"
else fail "undo after the crash: $(cat "$P/bad_skins.txt")"; fi
cp "$WORK/chronovore.now" "$CHRONO"

echo "== save to swap (the picker's own lines; the next frame follows within one frame)"
grep "swapped in" "$P/out.log"
grep "swapped in" "$P/out.log" | sed -E 's/.* in ([0-9.]+) s after.*/\1/' | sort -n |
    awk '{a[NR] = $1} END {if (NR) print "median " a[int((NR + 1) / 2)] " s of " NR " swaps"}'
[ "$FAILS" -ne 0 ] && cat "$P/out.log"
finish
