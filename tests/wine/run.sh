#!/usr/bin/env bash
# Runs a Windows program under Wine: run.sh PREFIX PROGRAM [ARGS...]. PREFIX is a scratch Wine prefix,
# created on first use (without the .NET and HTML runtimes, so nothing waits for a download).
#
# Wine's server and its background services start with the first program and would hold that program's
# output open for as long as they live, so a test runner reading it would wait for them. They are started
# here first, away from the caller's output, and the server stays up for 60 s after its last program, which
# spares each following start a second or more. `wineserver -k` with the same WINEPREFIX stops it sooner.
set -u
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$(dirname "$prefix")"
    # One creator at a time; the others wait for it.
    flock "$prefix.lock" bash -c '[ -f "$WINEPREFIX/system.reg" ] || wineboot -i' </dev/null >/dev/null 2>&1
fi
wineserver -p60 </dev/null >/dev/null 2>&1           # returns at once; refused quietly when one runs already
wine cmd /c exit 0 </dev/null >/dev/null 2>&1         # the services come up here
exec wine "$@"
