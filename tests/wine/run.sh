#!/usr/bin/env bash
# Runs a Windows program under Wine: run.sh PREFIX PROGRAM [ARGS...]. PREFIX is a scratch Wine prefix,
# created on first use (without the .NET and HTML runtimes, so nothing waits for a download).
set -u
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$(dirname "$prefix")"
    # One creator at a time; the others wait for it.
    flock "$prefix.lock" bash -c '[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1'
fi
exec wine "$@"
