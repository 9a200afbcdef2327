# The Wine tests' common start. Source it after lib.sh; then start_wine SIZE.
#   start_wine SIZE   the X server at SIZE and a Wine prefix of the test's own made under it (so Wine sees this
#                     screen); both are stopped when the test ends
# Wine starts slowly on a loaded machine.
START_WAIT=60
export WINEPREFIX="$WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

stop_wine() { wineserver -k 2>/dev/null; }
trap 'stop_wine; cleanup' EXIT

start_wine() {
    start_x "$1"
    wineboot -i </dev/null >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
}

# click_logs X Y DIR LINE WHAT: a click at (X, Y) on the screen leaves DIR's log as the header and LINE, both with
# Windows' line ends (within 10 s); WHAT names the check.
click_logs() {
    click_at "$1" "$2"
    local want="${HEADER//$'\n'/$'\r\n'}$4"$'\r'
    for _ in $(seq 100); do [ "$(cat "$3/bad_skins.txt" 2>/dev/null)" = "$want" ] && break; sleep 0.1; done
    [ "$(cat "$3/bad_skins.txt" 2>/dev/null)" = "$want" ] && pass "$5" \
        || { fail "log after the click:"; cat -A "$3/bad_skins.txt"; }
}

# Escape ends the picker start_app started (within 30 s).
escape_ends() {
    press_key Escape
    for _ in $(seq 300); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fail "still running after Escape" || pass "Escape ends it"
    APP_PID=""
}
