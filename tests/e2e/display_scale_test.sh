#!/usr/bin/env bash
# The window opens at the display's scale: Xft.dpi 96, 144 and 192 on full HD and 4K screens, and --scale by hand.
# Each start: the window's size, the picture drawn at that scale (the scrollbar's thumb where the scaled picture
# has it), a click on the scaled first preview rejects it. Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

shot_dir=${E2E_SHOTS:-}
D="$WORK/scaled"; mkdir -p "$D"
printf 'SKIN|0|Chronovore|Clockwork\nVARIANT|0|0|Dial|A clock face\n' >"$D/skin_data.txt"

# screen, Xft.dpi, options, the window's size
cases=(
    "1920x1080  96 -         1500x860"
    "1920x1080 144 -         1695x972"
    "3840x2160  96 -         1500x860"
    "3840x2160 144 -         2250x1290"
    "3840x2160 192 -         3000x1720"
    "3840x2160 192 --scale=1 1500x860"
    "1920x1080  96 --scale=0.75 1125x645"
)
for c in "${cases[@]}"; do
    read -r screen dpi opt want <<<"$c"
    what="$screen at Xft.dpi $dpi"
    if [ "$opt" = - ]; then opt=""; else what="$what with $opt"; fi
    start_x "$screen" -noreset  # the resources set below stay when xrdb leaves
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    rm -f "$D/bad_skins.txt"
    if [ -n "$opt" ]; then start_app "$D" bash -c "exec \"\$0\" $opt"; else start_app "$D"; fi
    [ "${WIN_W}x${WIN_H}" = "$want" ] && pass "$what: opens at $want" || fail "$what: opened at ${WIN_W}x${WIN_H}, not $want"
    red=$(pixel $(to_window 1492 60 "$WIN_W" "$WIN_H")); red=${red%%,*}
    [ "$red" -gt 100 ] && pass "$what: the scrollbar's thumb where the scaled picture has it" \
        || fail "$what: no thumb at the scaled top of the track (red $red)"
    if [ "$screen $dpi $opt" = "3840x2160 192 " ]; then
        import -window root "$WORK/at-200.png"
        [ -n "$shot_dir" ] && cp "$WORK/at-200.png" "$shot_dir/at-200.png"
    fi
    click_at $(to_window 367 122 "$WIN_W" "$WIN_H")
    [ "$(cat "$D/bad_skins.txt" 2>/dev/null)
" = "${HEADER}0 0  Chronovore Dial
" ] && pass "$what: a click on the scaled preview rejects 0 0" || fail "$what: log after the click: $(cat -A "$D/bad_skins.txt" 2>&1)"
    press_key Escape
    wait_app
    [ "$APP_STATUS" = 0 ] && pass "$what: Escape ends with status 0" || fail "$what: after Escape: $APP_STATUS"
    kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=""
done

finish
