#!/usr/bin/env bash
# Changed drawings across a restart: a first run leaves the seen file beside the log with every drawing as it is
# now; the same file with an older drawing named for two variants (written by hand, as a designer's change leaves
# it) marks those two at the next start; D walks the focus ring onto each in turn and round again; M marks each seen
# and the file follows at once; after the quit the next start marks nothing.
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
src=$2
shot_dir=${E2E_SHOTS:-}

shot() { import -window root "$WORK/$1.png"; [ -n "$shot_dir" ] && cp "$WORK/$1.png" "$shot_dir/seen-$1.png"; }
OLD=0123456789abcdef  # a drawing no variant draws now
SEEN_LINE='^[0-9]+ [0-9]+	[0-9a-f]{16}$'

start_x
D="$WORK/seen"; mkdir -p "$D"
cp "$src/skin_data.txt" "$D/"
F="$D/bad_skins.seen.txt"

# 1. A first run: nothing marked; the quit leaves every variant seen at its drawing now, for this kind of build.
start_app "$D"
if ! marked 367 122 && ! marked 682 122; then pass "a first run marks nothing"; else fail "a first run shows marks"; fi
press_key Escape; wait_app
[ "$APP_STATUS" = 0 ] && pass "the first run quits" || fail "the first run ended with $APP_STATUS"
[ "$(grep -c -E "$SEEN_LINE" "$F" 2>/dev/null)" = 59 ] && pass "the seen file holds all 59 drawings" \
    || fail "the seen file reads: $(cat "$F" 2>/dev/null | head -5)"
grep -q '^# build: linux-x86_64 recipe 2$' "$F" && pass "it names its kind of build" || fail "no build kind in the seen file"

# 2. Two drawings changed since they were seen: Chronovore's second (0 1) and Cartographer's first (1 0).
sed -i -E "s/^(0 1|1 0)	[0-9a-f]{16}$/\1	$OLD/" "$F"
[ "$(grep -c "	$OLD$" "$F")" = 2 ] || fail "the seen file was not edited as meant"
start_app "$D"
shot marked
marked 682 122 && pass "0 1 wears the changed mark" || fail "0 1 has no mark"
marked 367 408 && pass "1 0 wears the changed mark" || fail "1 0 has no mark"
if marked 367 122 || marked 997 122 || marked 682 408; then fail "an unchanged variant wears the mark"
else pass "no other variant is marked"; fi

# 3. D walks the ring: 0 1, 1 0, and round to 0 1.
xdotool mousemove 60 300; sleep 0.3
press_key d 0.15 0.4
soon ringed 682 122 && pass "D: the ring on 0 1" || fail "D: no ring on 0 1"
press_key d 0.15 0.4
soon ringed 367 408 && pass "D again: the ring on 1 0" || fail "D again: no ring on 1 0"
press_key d 0.15 0.4
soon ringed 682 122 && pass "D round again to 0 1" || fail "D did not wrap to 0 1"

# 4. M on the ring's variant: its mark goes and the seen file holds its drawing now; then the other.
press_key m 0.15 0.4
if soon not marked 682 122; then pass "M: 0 1 is seen"; else fail "M left the mark on 0 1"; fi
if soon eval 'grep -q -E "^0 1	[0-9a-f]{16}$" "$F" && ! grep -q "^0 1	$OLD$" "$F"'; then pass "the seen file follows M"
else fail "the seen file does not hold 0 1's drawing now: $(grep "^0 1	" "$F" 2>&1)"; fi
press_key d 0.15 0.4
soon ringed 367 408 && pass "D: the one left, 1 0" || fail "D: no ring on 1 0"
press_key m 0.15 0.4
if soon not marked 367 408; then pass "M: 1 0 is seen"; else fail "M left the mark on 1 0"; fi
[ -f "$D/bad_skins.txt" ] && fail "M wrote the log" || pass "M decides nothing: no log written"
press_key Escape; wait_app
[ "$APP_STATUS" = 0 ] && pass "the quit" || fail "the picker ended with $APP_STATUS"
if [ "$(grep -c -E "$SEEN_LINE" "$F" 2>/dev/null)" = 59 ] && ! grep -q "	$OLD$" "$F"; then
    pass "the seen file holds the drawings now"
else fail "after the quit the seen file reads: $(grep "	$OLD$" "$F" 2>&1)"; fi

# 5. The next start marks nothing.
start_app "$D"
if marked 682 122 || marked 367 408; then fail "marks after the restart"; else pass "the next start marks nothing"; fi
press_key Escape; wait_app
finish
