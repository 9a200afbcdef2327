#!/usr/bin/env bash
# Culling from the keyboard in the real window: Tab shows the focus ring on the first preview and X eight times culls
# the whole first family with the log after each, the pointer never moving, the focus moving on to the next family;
# at the end of the previews X leaves the focus on the new last one; Tab goes on to the chips and U restores; after a
# pointer move X acts under the pointer again.
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
src=$2
shot_dir=${E2E_SHOTS:-}

key() { tap_keys "$@"; }
entries() { tail -n +3 "$D/bad_skins.txt" 2>/dev/null | cut -d ' ' -f 1,2 | tr '\n' ',' ; }
entries_are() {  # $1: what, $2: "skin slot," of each entry, in the log's order
    local got; got=$(entries)
    [ "$got" = "$2" ] && pass "$1" || fail "$1: the log holds \"$got\", expected \"$2\""
}
shot() { import -window root "$WORK/$1.png"; [ -n "$shot_dir" ] && cp "$WORK/$1.png" "$shot_dir/$1.png"; }
amber() {  # true when pixel ($2, $3) of screenshot $1 is the focus ring's colour
    [ "$(png_pixel "$WORK/$1.png" "$2" "$3")" = "250,215,120" ]
}

start_x
D="$WORK/focus"; mkdir -p "$D"
cp "$src/skin_data.txt" "$D/"
start_app "$D"
xdotool mousemove 60 500; sleep 0.3  # left of the previews, over nothing; it stays there

# 1. Tab: the ring on the first preview, over nothing else.
key Tab
shot first
amber first 367 70 && pass "Tab shows the ring on the first preview" \
    || fail "no ring above the first preview: $(png_pixel "$WORK/first.png" 367 70)"
amber first 682 70 && fail "a ring on the second preview too" || pass "one ring"

# 2. X, eight times: the whole first family, one variant after another.
want=""
for v in 0 1 2 3 4 5 6 7; do
    key x
    want="${want}0 $v,"
    entries_are "X number $((v + 1)) rejects 0 $v" "$want"
done
whole_log "$D/bad_skins.txt" && pass "a whole log" || fail "not a whole log"
# The family's section is empty (186 tall): the next family's first preview is at y 242 + 66.
shot family
amber family 367 256 && pass "the focus moved on to the next family's first preview" \
    || fail "no ring on the next family's first preview: $(png_pixel "$WORK/family.png" 367 256)"

[ "$(xdotool getmouselocation --shell | sed -n 's/^X=//p')" = 60 ] && pass "the pointer never moved" \
    || fail "the pointer moved"

# 3. The end of the previews. End, then Tab with the pointer over the last preview (Ascendant's ninth, alone on its
#    family's third row: the content is 2232 tall with the first family empty and one row of chips, so at the
#    bottom it is at content y 1686 + 266 - 1392 on screen). X rejects it and the focus rests on the new last one,
#    which the next X rejects although the pointer has not moved off the empty place.
key End
xdotool mousemove 367 560; sleep 0.3
key Tab
key x
want="${want}5 8,"
entries_are "X on the focused last preview rejects it" "$want"
key x
entries_are "and the focus rests on the new last one" "${want%5 8,}5 7,5 8,"
shot end

# 4. Tab on to the chips: the first chip (0 0); U restores it and the focus moves to the chip in its place (0 1).
key Tab
key u
entries_are "Tab onto the first chip, U restores it" "0 1,0 2,0 3,0 4,0 5,0 6,0 7,5 7,5 8,"
key u
entries_are "U again restores the chip that took its place" "0 2,0 3,0 4,0 5,0 6,0 7,5 7,5 8,"

# 5. The pointer moved over a preview: X acts under the pointer, not on the focused chip.
xdotool mousemove 367 122; sleep 0.3
key Home
key x
entries_are "after a pointer move X acts under the pointer" "0 0,0 2,0 3,0 4,0 5,0 6,0 7,5 7,5 8,"

finish
