# Shared pieces of the end-to-end tests: a private X server, the picker in a scratch directory, clicks.
# Usage: source lib.sh; the test script gets $EXE (the picker) from its first argument.

set -u
EXE=$(readlink -f "$1")
WORK=$(mktemp -d /tmp/picker-e2e-XXXXXX)
XVFB_PID=""
APP_PID=""
FAILS=0

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }

# A private X server, its screen $1 (default 1920x1080: room for the 1500 x 860 window, which then opens 1:1), any
# further arguments the server's own options; returns once it answers. The server picks a free display number
# itself and reports it, so tests started at the same moment never end up sharing one.
start_x() {
    local size=${1:-1920x1080}
    shift $(($# > 0))
    Xvfb -displayfd 7 -screen 0 "${size}x24" -nolisten tcp "$@" >/dev/null 2>&1 7>"$WORK/display" &
    XVFB_PID=$!
    # A loaded machine may take many seconds to start a server: the bound is generous, the wait ends at the answer.
    wait_for 60 "Xvfb to report its display" test -s "$WORK/display" || exit 1
    export DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
    wait_for 60 "Xvfb to answer on $DISPLAY" eval 'xdpyinfo >/dev/null 2>&1' || exit 1
}

# Starts the picker in directory $1, its output in $1/out.log, and waits for its window to show (the picker shows
# it once it is sized to the monitor), up to $START_WAIT seconds (30 by default); any further arguments are a
# command that runs the picker (it gets the picker's path as its last argument). A start whose window could not be
# opened (the picker says so and ends) is tried again, up to three times, for a loaded machine.
start_app() {
    local try dir=$1
    shift
    for try in 1 2 3; do
        (cd "$dir" && exec "$@" "$EXE" >"$dir/out.log" 2>&1) &
        APP_PID=$!
        WIN=""
        for _ in $(seq $((${START_WAIT:-30} * 10))); do
            WIN=$(xdotool search --onlyvisible --name "Skin Design Picker" 2>/dev/null | head -n 1)
            [ -n "$WIN" ] && break
            kill -0 "$APP_PID" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$WIN" ] && break
        if grep -q "could not open a window" "$dir/out.log"; then
            wait "$APP_PID" 2>/dev/null; APP_PID=""
            echo "note: the window could not be opened (try $try), starting again"
            continue
        fi
        break
    done
    [ -n "$WIN" ] || { fail "the window did not open"; cat "$dir/out.log"; exit 1; }
    # Where the picker placed itself (WIN_X, WIN_Y, WIN_W, WIN_H); then its corner goes to the screen's, so the
    # tests' screen coordinates are the window's.
    eval "$(xdotool getwindowgeometry --shell "$WIN" | sed -E 's/^(X|Y|WIDTH|HEIGHT)=/WIN_\1=/;t;d')"
    WIN_W=$WIN_WIDTH; WIN_H=$WIN_HEIGHT
    xdotool windowmove "$WIN" 0 0
    # A frame drawn where the window now stands: its corner is no longer the black of a window never drawn.
    wait_for 15 "the window's first frame" eval '[ "$(pixel 1 1)" != "0,0,0" ]' || exit 1
}

# Waits until the command given after a limit of $1 seconds and a description $2 succeeds, trying every 0.05 s;
# at the limit it fails the test naming what it waited for, and returns 1.
wait_for() {
    local limit=$1 what=$2 end
    shift 2
    end=$(($(date +%s%N) + limit * 1000000000))
    until "$@"; do
        if [ "$(date +%s%N)" -ge "$end" ]; then fail "waited ${limit} s for $what"; return 1; fi
        sleep 0.05
    done
}

# A command prefix under which permissions hold as for any user: root (the usual user of a fresh container) writes
# and reads anywhere, so for root it drops the capabilities that pass over permissions for the command it runs. The
# command stays root's own, so it reaches the build folder wherever the project is cloned (a 0700 home, a folder
# made by mktemp -d), which another user could not. Empty for any other user.
NO_OVERRIDE=()
if [ "$(id -u)" = 0 ]; then
    if setpriv --inh-caps=-all --bounding-set=-all true 2>/dev/null; then
        NO_OVERRIDE=(setpriv --inh-caps=-all --bounding-set=-all)
    else
        echo "note: setpriv cannot drop root's capabilities here: the tests of read-only files will see them written"
    fi
fi

# Starts the picker in directory $1 made read-only, where it may not write.
start_app_readonly() {
    local d=$1
    chmod 555 "$d"
    start_app "$d" "${NO_OVERRIDE[@]}"
}

# Waits for the picker to end, up to 30 s; its status in APP_STATUS ("running" when it did not end). Call it in
# this shell, not inside $(...): a subshell cannot collect the status of a picker that ends while it waits.
APP_STATUS=""
wait_app() {
    APP_STATUS=running
    for _ in $(seq 300); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID"; APP_STATUS=$?; APP_PID=""; return
        fi
        sleep 0.1
    done
}

# A click held for a few frames, so the frame loop sees the press.
click_at() {
    xdotool mousemove "$1" "$2"; sleep 0.2
    xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.3
}

# Wheel clicks toward the user (down), each one unit.
wheel_down() {
    xdotool mousemove 750 400
    for _ in $(seq "$1"); do xdotool click 5; sleep 0.03; done
    sleep 0.3
}

press_key() {  # $1: the key, held $2 seconds (0.15 unless given), then a pause of $3 seconds (none unless given)
    xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
    sleep 0.1
    xdotool keydown "$1"; sleep "${2:-0.15}"; xdotool keyup "$1"
    if [ -n "${3:-}" ]; then sleep "$3"; fi
}

# One quick press of each key given, in order, the window focused first.
tap_keys() {
    xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
    xdotool key --delay 80 "$@"; sleep 0.3
}

# The colour of one screen pixel as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# The colour of pixel (x, y) of a picture as "r,g,b".
png_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | tail -n 1 \
        | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# The centres of the cells of a radius-30 sheet with these counts per family, "x y", one a line.
cell_centres_r30() {
    local y=60 cols=1 c k
    for c in "$@"; do [ "$c" -gt "$cols" ] && cols=$c; done
    [ "$cols" -gt 8 ] && cols=8
    for c in "$@"; do
        if [ "$c" -gt 0 ]; then
            local grid=$((y + 24))
            for ((k = 0; k < c; k++)); do echo "$((20 + 158 * (k % cols) + 79)) $((grid + 180 * (k / cols) + 81))"; done
            y=$((grid + 180 * ((c + cols - 1) / cols) + 8))
        fi
    done
}

finish() {
    if [ "$FAILS" -ne 0 ]; then echo "$FAILS check(s) failed"; exit 1; fi
    echo "all checks passed"; exit 0
}

HEADER=$'# bad_skins.txt \xE2\x80\x94 rejected skin-idea picks (auto-generated by tallyloom.exe)\n# skin_index variant_index  skin_name  variant_label\n'

# True when file $1 is a whole log: both header lines, then lines that start with two integers, each ending
# in a line feed.
whole_log() {
    local f=$1
    [ "$(head -n 2 "$f")" = "${HEADER%$'\n'}" ] || return 1
    [ -z "$(tail -c 1 "$f")" ] || return 1            # ends in a line feed
    tail -n +3 "$f" | grep -v -E '^[0-9]+ [0-9]+  ' | grep -q . && return 1
    return 0
}

app_alive() { kill -0 "$APP_PID" 2>/dev/null; }

# Whether the preview centred at ($1, $2) on the screen wears the changed mark: an orange triangle on its rim, down
# and to the left.
marked() {
    local r g b
    IFS=, read -r r g b <<<"$(pixel $(($1 - 34)) $(($2 + 34)))"
    [ "$r" -ge 200 ] && [ "$g" -ge 100 ] && [ "$g" -le 165 ] && [ "$b" -le 100 ]
}

# True once the command given succeeds, tried every 0.1 s for up to 10 s (a loaded machine draws a key's effect
# late); false after that. `not` turns a check round: `soon not marked X Y`.
soon() {
    local end=$((SECONDS + 10))
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.1
    done
}
not() { ! "$@"; }

# Whether the focus ring (amber, just outside a preview's disc) stands around the preview centred at ($1, $2).
ringed() { [ "$(pixel "$1" $(($2 - 52)))" = "250,215,120" ]; }

# Window position of picture point ($1, $2) in a window of $3 x $4: the picture scaled uniformly to fit, centred.
to_window() {
    awk -v px="$1" -v py="$2" -v w="$3" -v h="$4" 'BEGIN {
        s = w / 1500; if (h / 860 < s) s = h / 860
        ox = int((w - 1500 * s) / 2); oy = int((h - 860 * s) / 2)
        printf "%d %d\n", ox + px * s + 0.5, oy + py * s + 0.5 }'
}
