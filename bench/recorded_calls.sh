#!/usr/bin/env bash
# Every raylib drawing call of the picker and the drawings must pass the recorder of bench_frame, or the replayed
# floor would leave it out. Checks the calls the libraries of a build with the timing programs leave to raylib
# against the ones bench_frame wraps (DRAWING_CALLS in bench/CMakeLists.txt, written into the build as
# bench/recorded_calls.txt). The scaled view's camera and text (BeginMode2D, EndMode2D, DrawTextEx) are not
# recorded: the measured frame is at the picture's own size, and bench_frame stops if one of them is made while it
# records. ClearWindowState changes the window, not the picture.
# Usage: bench/recorded_calls.sh BUILD_DIR  (run by bench/run.sh, and by the suite when it builds the timing programs)
set -euo pipefail

build=$1
wrapped=" $(cat "$build/bench/recorded_calls.txt") "
status=0
for sym in $(nm -u "$build"/libpicker_{app,window,sheet,catalogue,platform,skins}.a | awk '$1 == "U" {print $2}' |
             grep -E '^(Draw|Begin|End|Clear)' | grep -v -x ClearWindowState | sort -u); do
    case $wrapped in
        *" $sym "*) ;;
        *) echo "recorded_calls.sh: $sym is called but not recorded by bench_frame; add it to its recorder" \
                "(bench/frame_recorder.cpp) and to DRAWING_CALLS in bench/CMakeLists.txt" >&2
           status=1 ;;
    esac
done
exit $status
