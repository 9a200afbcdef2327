#!/usr/bin/env bash
# Runs a command under a private X server of its own: with_x.sh WxH COMMAND ARGS...
# The server picks a free display number itself and reports it (-displayfd), so any number of these may run side
# by side; it is stopped when the command ends, and the command's status is returned.
set -u
size=$1
shift
dir=$(mktemp -d /tmp/with-x-XXXXXX)
Xvfb -displayfd 7 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 7>"$dir/display" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 300); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "with_x.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -dc 0-9 <"$dir/display")"
"$@"
