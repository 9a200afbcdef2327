#!/bin/sh
# Runs a command with its standard output going to a file: the page's link, whose map the linker prints there
# (emcc passes no map file option on to it).
out=$1
shift
exec "$@" >"$out"
