#!/usr/bin/env bash
# A team's picks together from the real program: the tally and the merge of three reviewers' folders, the
# logs that cannot be read, --list on a known log, the tally's sheet with its badges where the counts say, and a
# merge onto the log of a running picker refused with that log untouched.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2

T="$WORK/team"; mkdir -p "$T/ann" "$T/bo" "$T/cy lee" "$T/empty" "$T/lead"
cp "$SRC/skin_data.txt" "$T/"
# ann: Midas Regent, Chronovore Clock, BladeLegend Neon; bo: Regent twice and Clock; cy lee (CR LF): Regent
printf '%s2 6  Midas Regent\n0 0  Chronovore Clock\n3 15  BladeLegend Neon\n' "$HEADER" >"$T/ann/bad_skins.txt"
printf '%s2 6  Midas Regent\n2 6\n0 0  Chronovore Clock\n' "$HEADER" >"$T/bo/bad_skins.txt"
printf '%s2 6  Midas Regent\n' "$HEADER" | sed 's/$/\r/' >"$T/cy lee/bad_skins.txt"

# Runs the program in the team's folder; status in $status, stdout in $WORK/out, stderr in $WORK/err.
run() { (cd "$T" && timeout 120 "$EXE" "$@" >"$WORK/out" 2>"$WORK/err"); status=$?; }

# 1. The tally: most rejected first, the reviewers by their folders' names.
run --tally ann bo/bad_skins.txt "cy lee/"
want="3/3  2 6  Midas Regent        ann bo cy lee
2/3  0 0  Chronovore Clock    ann bo
1/3  3 15  BladeLegend Neon   ann"
[ "$status" = 0 ] && [ "$(cat "$WORK/out")" = "$want" ] && [ ! -s "$WORK/err" ] && pass "tally of three folders" \
    || { fail "tally: status $status"; cat "$WORK/out" "$WORK/err"; }

# 2. Logs that cannot be read: one line naming each, status 1, nothing on stdout; one log alone is a usage error.
for args in "ann nobody" "ann empty" "ann bo/missing.txt"; do
    # shellcheck disable=SC2086
    run --tally $args
    [ "$status" = 1 ] && [ ! -s "$WORK/out" ] && [ "$(wc -l <"$WORK/err")" = 1 ] && grep -q "${args#* }" "$WORK/err" \
        && pass "--tally $args: $(cat "$WORK/err")" || fail "--tally $args: status $status, $(cat "$WORK/err")"
done
run --tally ann
[ "$status" = 2 ] && [ ! -s "$WORK/out" ] && grep -q -- '--help' "$WORK/err" && pass "one log: $(cat "$WORK/err")" \
    || fail "one log: status $status"

# 3. The merge by majority into the lead's folder: the picker's exact format, nothing else left there.
run --merge majority --tally ann bo "cy lee" --out lead
[ "$status" = 0 ] && [ "$(cat "$T/lead/bad_skins.txt")" = "${HEADER}0 0  Chronovore Clock
2 6  Midas Regent" ] && whole_log "$T/lead/bad_skins.txt" && [ ! -e "$T/lead/bad_skins.txt.tmp" ] \
    && pass "merge by majority: $(cat "$WORK/out")" || { fail "merge: status $status $(cat "$WORK/err")"; cat -A "$T/lead/bad_skins.txt"; }
run --merge all --tally ann bo "cy lee" --out everyone.txt
[ "$status" = 0 ] && [ "$(tail -n +3 "$T/everyone.txt")" = "2 6  Midas Regent" ] && pass "merge by all" \
    || fail "merge by all: status $status"
# onto one of its own logs: refused as a usage error, the log untouched
before=$(md5sum <"$T/bo/bad_skins.txt")
run --merge any --tally ann bo "cy lee" --out bo/
[ "$status" = 2 ] && [ "$(md5sum <"$T/bo/bad_skins.txt")" = "$before" ] && pass "merge onto a log merged: $(cat "$WORK/err")" \
    || fail "merge onto its own log: status $status"

# 4. --list on a known log, in catalogue order, tab-separated, with the names of the folder it works in (blank
#    without a names file there, which it says on stderr only).
run -C ann --list rejected
[ "$status" = 0 ] && [ "$(cat "$WORK/out")" = $'0\t0\t\t\n2\t6\t\t\n3\t15\t\t' ] && grep -q "skin_data.txt" "$WORK/err" \
    && pass "--list rejected without names" || { fail "--list without names: status $status"; cat -A "$WORK/out"; }
cp "$T/skin_data.txt" "$T/ann/"
run -C ann --list rejected
[ "$status" = 0 ] && [ "$(cat "$WORK/out")" = $'0\t0\tChronovore\tClock\n2\t6\tMidas\tRegent\n3\t15\tBladeLegend\tNeon' ] \
    && [ ! -s "$WORK/err" ] && pass "--list rejected" || { fail "--list rejected: status $status"; cat -A "$WORK/out"; }
run -C ann --list kept
[ "$status" = 0 ] && [ "$(wc -l <"$WORK/out")" = 56 ] && pass "--list kept: 56 lines" || fail "--list kept: $(wc -l <"$WORK/out")"

start_x

# 5. The tally's sheet: every variant, a red badge in the top right corner of each cell that someone rejected,
#    the cross where everyone did.
run --tally ann bo "cy lee" --sheet tally.png
[ "$status" = 0 ] && [ "$(identify -format '%w %h' "$T/tally.png")" = "1304 1892" ] && pass "tally sheet written" \
    || fail "tally sheet: status $status $(cat "$WORK/err")"
# For each cell "x y": the pixel inside the badge's corner (2 px left of its right edge at x + 75, 1 px below its
# top at y - 81) and the strike's pixel 25 px up and left of the centre.
args=()
while read -r x y; do
    args+=(\( +clone -print "$x $y %[fx:p{$((x + 73)),$((y - 80))}.r*255==200 && p{$((x + 73)),$((y - 80))}.g*255==30] "
           +delete \) \( +clone -print "%[fx:p{$((x - 25)),$((y - 25))}.r*255 >= 180 && p{$((x - 25)),$((y - 25))}.g*255 <= 90]\n" +delete \))
done < <(cell_centres_r30 8 8 8 16 10 9)
badges=""; crossed=""
while read -r x y badge cross; do
    [ "$badge" = 1 ] && badges="$badges $x,$y"
    [ "$cross" = 1 ] && crossed="$crossed $x,$y"
done < <(convert "$T/tally.png" "${args[@]}" null: 2>/dev/null)
# Chronovore's first cell (2/3), Midas's seventh (3/3), BladeLegend's sixteenth (1/3)
[ "$badges" = " 99,165 1047,589 1205,981" ] && pass "badges where the counts say:$badges" || fail "badges at$badges"
[ "$crossed" = " 1047,589" ] && pass "crossed where everyone rejected:$crossed" || fail "crossed at$crossed"

# 5b. The same three votes on Midas Regent, each cast on an earlier drawing (the seen file beside each log names
#     another fingerprint): the table counts them apart (0/3 and a line each), and so does its picture: Regent keeps
#     a badge but is not crossed out, and the title's "by all" drops to 0.
for who in ann bo "cy lee"; do
    printf '# build: linux-x86_64 recipe 2\n2 6\t0000000000000001\n' >"$T/$who/bad_skins.seen.txt"
done
run --tally ann bo "cy lee"
grep -q '^0/3  2 6  Midas Regent' "$WORK/out" && [ "$(grep -c 'rejected, on an earlier drawing' "$WORK/out")" = 3 ] \
    && pass "the table: Regent 0/3, three votes on an earlier drawing" || { fail "the table with earlier votes"; cat "$WORK/out"; }
run --tally ann bo "cy lee" --sheet earlier.png
crossed_at=$(convert "$T/earlier.png" -print "%[fx:p{1022,564}.r*255 >= 180 && p{1022,564}.g*255 <= 90]" null: 2>/dev/null)
badge_at=$(convert "$T/earlier.png" -print "%[fx:p{1120,509}.r*255==200 && p{1120,509}.g*255==30]" null: 2>/dev/null)
[ "$status" = 0 ] && [ "$crossed_at" = 0 ] && [ "$badge_at" = 1 ] && ! cmp -s "$T/tally.png" "$T/earlier.png" \
    && pass "the sheet: Regent's earlier votes neither cross it out nor count as current, its badge kept" \
    || fail "the sheet with earlier votes: status $status, crossed $crossed_at, badge $badge_at"
rm -f "$T"/*/bad_skins.seen.txt

# 6. A merge onto the log of a picker running on it: refused, and the picker's log untouched; the picker opened
#    on the merged log shows it and keeps saving.
start_app "$T/lead"
before=$(md5sum <"$T/lead/bad_skins.txt")
run --merge any --tally ann bo "cy lee" --out lead/bad_skins.txt
[ "$status" = 1 ] && [ "$(wc -l <"$WORK/err")" = 1 ] && grep -q "process $APP_PID" "$WORK/err" \
    && [ "$(md5sum <"$T/lead/bad_skins.txt")" = "$before" ] && [ ! -e "$T/lead/bad_skins.txt.tmp" ] \
    && pass "merge onto a running picker's log refused: $(cat "$WORK/err")" || fail "merge onto a held log: status $status, $(cat "$WORK/err")"
app_alive && pass "the picker runs on" || fail "the picker ended"
press_key Escape; wait_app
[ "$APP_STATUS" = 0 ] && [ "$(md5sum <"$T/lead/bad_skins.txt")" = "$before" ] && pass "the picker's log as the merge left it" \
    || fail "picker: status $APP_STATUS"
finish
