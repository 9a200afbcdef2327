#!/usr/bin/env bash
# Hostile names files and logs: the picker starts, opens its window, takes a click and ends normally.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
start_x

garbage() { awk -v seed="$1" 'BEGIN { srand(seed); for (i = 0; i < 65536; i++) printf "%c", int(rand() * 256) }'; }

make_case() {  # $1 case name, $2 directory
    local d=$2
    case "$1" in
    garbage)
        garbage 7 >"$d/skin_data.txt"; garbage 8 >"$d/bad_skins.txt" ;;
    nul-bytes)
        printf 'SKIN|0|Na\0me|Sub\0title\nVARIANT|0|0|La\0bel|De\0sc\n\0\0\0\n' >"$d/skin_data.txt"
        printf '%s0\0 1\n\0 0 2\n1 1\0\n' "$HEADER" >"$d/bad_skins.txt" ;;
    10mb-line)
        { printf 'VARIANT|0|0|'; head -c 10485760 /dev/zero | tr '\0' 'A'; printf '\n'; } >"$d/skin_data.txt"
        { printf '1 2'; head -c 10485760 /dev/zero | tr '\0' ' '; printf '3 4\n'; } >"$d/bad_skins.txt" ;;
    100k-lines)
        seq 100000 | sed 's/.*/VARIANT|0|&|Label|Description &/' >"$d/skin_data.txt"
        seq 100000 | sed 's/.*/& &/' >"$d/bad_skins.txt" ;;
    cr-only)
        printf 'SKIN|0|Chrono|Time\rVARIANT|0|0|Dial|Clock\rVARIANT|0|1|Sand|Glass\r' >"$d/skin_data.txt"
        printf '0 1\r0 2\r0 3\r' >"$d/bad_skins.txt" ;;
    utf8-cut)
        printf 'SKIN|0|%s|%s\nVARIANT|0|0|\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9|%s\n' \
            "$(printf 'é%.0s' $(seq 30))" "$(printf '—%.0s' $(seq 40))" "$(printf '€%.0s' $(seq 60))" >"$d/skin_data.txt"
        printf '%s0 1  \xe2\x80\n' "$HEADER" >"$d/bad_skins.txt" ;;
    esac
}

for c in garbage nul-bytes 10mb-line 100k-lines cr-only utf8-cut; do
    d="$WORK/$c"; mkdir -p "$d"
    make_case "$c" "$d"
    start_app "$d"
    click_at 367 122
    app_alive && pass "$c: running after a click" || fail "$c: the picker died"
    whole_log "$d/bad_skins.txt" && pass "$c: the log was rewritten whole" || fail "$c: log not whole"
    press_key Escape
    wait_app; status=$APP_STATUS
    [ "$status" = "0" ] && pass "$c: ends with status 0" || fail "$c: status $status"
done
finish
