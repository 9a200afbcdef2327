#!/usr/bin/env bash
# Paths that are no files, and output that cannot be written, met by the real program: every mode refuses at
# once with one line naming the file and status 1, nothing waits on a FIFO, nothing that is no file is replaced,
# and a window refused this way takes no hold. Then a window started with its standard output closed.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2

# Puts the hostile thing $1 at path $2.
plant() {
    rm -rf "$2"
    case "$1" in
    fifo) mkfifo "$2" ;;
    dev-zero) ln -s /dev/zero "$2" ;;
    folder) mkdir "$2" ;;
    device)  # a device node of our own where we may make one (as root), else a link to the system's
        mknod "$2" c 1 3 2>/dev/null || ln -s /dev/null "$2" ;;
    esac
}

# What sits at $1, without following a link, and where a link leads.
kind() { stat -c '%F' "$1" 2>/dev/null; readlink "$1"; }

# Each row: what is planted, the file it is planted at, and the command line (in a folder holding the shipped
# names file, two reviewers' folders and a log). Every row must end within 10 seconds, status 1, one line on
# stderr naming the file, nothing on stdout, the planted thing as it was, no lock or temporary file beside it and
# no merged log written.
ROWS=(
    "fifo       bad_skins.txt        window"
    "dev-zero   bad_skins.txt        window"
    "folder     bad_skins.txt        window"
    "fifo       skin_data.txt        window"
    "dev-zero   skin_data.txt        window"
    "fifo       bad_skins.txt        --list rejected"
    "dev-zero   bad_skins.txt        --list kept"
    "fifo       skin_data.txt        --list kept"
    "fifo       bad_skins.txt        --sheet out.png"
    "fifo       ann/bad_skins.txt    --tally ann bo"
    "dev-zero   ann/bad_skins.txt    --tally ann bo"
    "fifo       skin_data.txt        --tally ann bo"
    "fifo       merged.txt           --merge any --tally ann bo --out merged.txt"
    "device     merged.txt           --merge any --tally ann bo --out merged.txt"
    "folder     lead/bad_skins.txt   --merge any --tally ann bo --out lead"
    "fifo       out.png              --sheet out.png"
    "device     out.png              --sheet out.png"
    "fifo       bad_skins.seen.txt        --list changed"
    "fifo       bo/bad_skins.seen.txt     --list changed bo"
    "dev-zero   ann/bad_skins.seen.txt    --tally ann bo"
    "fifo       lead/bad_skins.seen.txt   --merge any --tally ann bo --out lead"
    "folder     lead/bad_skins.seen.txt   --merge any --tally ann bo --out lead"
    "fifo       bad_skins.notes.txt  window"
    "dev-zero   bad_skins.notes.txt  window"
    "folder     bad_skins.notes.txt  window"
    "fifo       bad_skins.notes.txt  --list notes"
    "dev-zero   bad_skins.notes.txt  --list notes"
    "fifo       ann/bad_skins.notes.txt   --tally ann bo"
    "dev-zero   bo/bad_skins.notes.txt    --tally ann bo"
    "fifo       ann/bad_skins.notes.txt   --merge any --tally ann bo --out lead"
    "fifo       lead/bad_skins.notes.txt  --merge any --tally ann bo --out lead"
    "dev-zero   lead/bad_skins.notes.txt  --merge any --tally ann bo --out lead"
)
for row in "${ROWS[@]}"; do
    read -r what at args <<<"$row"
    d="$WORK/case"; rm -rf "$d"; mkdir -p "$d/ann" "$d/bo" "$d/lead"
    cp "$SRC/skin_data.txt" "$d/"
    printf '%s2 6  Midas Regent\n' "$HEADER" | tee "$d/bad_skins.txt" "$d/ann/bad_skins.txt" >"$d/bo/bad_skins.txt"
    plant "$what" "$d/$at"
    before=$(kind "$d/$at")
    [ "$args" = window ] && args=""
    # shellcheck disable=SC2086
    (cd "$d" && exec timeout 10 "$EXE" $args >"$WORK/out" 2>"$WORK/err" </dev/null); status=$?
    name="$what as $at, ${args:-the window}"
    lines=$(wc -l <"$WORK/err")
    if [ "$status" = 1 ] && [ "$lines" = 1 ] && grep -q "${at##*/}" "$WORK/err" && [ ! -s "$WORK/out" ] \
        && [ "$(kind "$d/$at")" = "$before" ] && [ ! -e "$d/bad_skins.txt.lock" ] && [ ! -e "$d/$at.tmp" ] \
        && [ ! -f "$d/lead/bad_skins.txt" ]; then
        pass "$name: $(cat "$WORK/err")"
    else
        fail "$name: status $status (124: it hung), $lines line(s) on stderr, now $(kind "$d/$at")"
        cat "$WORK/err"
    fi
done

# A log or notes file that is there but cannot be read: each mode says so instead of showing nothing (a list of
# all 59 as kept, no notes) or, for a merge, writing anything. As a user without rights when the tests run as root
# (root reads any file): root's power over permissions is dropped for the run.
as_user=("${NO_OVERRIDE[@]}")
UNREADABLE=(
    "bad_skins.txt            --list kept"
    "bad_skins.notes.txt      --list notes"
    "bad_skins.notes.txt      window"
    "ann/bad_skins.notes.txt  --tally ann bo"
    "ann/bad_skins.notes.txt  --merge any --tally ann bo --out lead"
    "ann/bad_skins.seen.txt   --tally ann bo"
)
for row in "${UNREADABLE[@]}"; do
    read -r at args <<<"$row"
    d="$WORK/unreadable"; rm -rf "$d"; mkdir -p "$d/ann" "$d/bo" "$d/lead"; cp "$SRC/skin_data.txt" "$d/"
    printf '%s2 6  Midas Regent\n' "$HEADER" | tee "$d/bad_skins.txt" "$d/ann/bad_skins.txt" >"$d/bo/bad_skins.txt"
    [ -e "$d/$at" ] || printf '2 6\tnote\n' >"$d/$at"
    chmod 000 "$d/$at"
    [ "$args" = window ] && args=""
    # shellcheck disable=SC2086
    (cd "$d" && exec timeout 10 "${as_user[@]}" "$EXE" $args >"$WORK/out" 2>"$WORK/err"); status=$?
    [ "$status" = 1 ] && [ ! -s "$WORK/out" ] && [ "$(wc -l <"$WORK/err")" = 1 ] && grep -q "${at##*/}" "$WORK/err" \
        && [ ! -f "$d/lead/bad_skins.txt" ] && [ ! -e "$d/bad_skins.txt.lock" ] \
        && pass "unreadable $at, ${args:-the window}: $(cat "$WORK/err")" \
        || fail "unreadable $at, ${args:-the window}: status $status, $(wc -l <"$WORK/out") line(s) out," \
                "$(cat "$WORK/err")"
done

# Output that cannot be written: status 1 and one line on stderr, whatever the mode.
d="$WORK/full"; rm -rf "$d"; mkdir -p "$d/ann" "$d/bo"; cp "$SRC/skin_data.txt" "$d/"
printf '%s2 6  Midas Regent\n' "$HEADER" | tee "$d/ann/bad_skins.txt" >"$d/bo/bad_skins.txt"
for args in "--help" "--version" "--list kept" "--tally ann bo" "--merge any --tally ann bo --out merged.txt"; do
    # shellcheck disable=SC2086
    (cd "$d" && exec "$EXE" $args >/dev/full 2>"$WORK/err"); status=$?
    [ "$status" = 1 ] && [ "$(wc -l <"$WORK/err")" = 1 ] && pass "$args onto a full disk: $(cat "$WORK/err")" \
        || fail "$args onto a full disk: status $status, $(cat "$WORK/err")"
done

# Started with its standard output closed: the lock file holds the picker's process id and nothing else (its
# log lines went to the null device, not into the first file it opened).
start_x
d="$WORK/closed"; rm -rf "$d"; mkdir -p "$d"; cp "$SRC/skin_data.txt" "$d/"
start_app "$d" bash -c 'exec "$0" >&-'
[ "$(cat "$d/bad_skins.txt.lock")" = "$APP_PID" ] && pass "stdout closed: the lock file holds only the id" \
    || { fail "stdout closed: the lock file holds $(wc -c <"$d/bad_skins.txt.lock") bytes"
         head -c 300 "$d/bad_skins.txt.lock"; }
press_key Escape; wait_app
[ "$APP_STATUS" = 0 ] && pass "stdout closed: ends with status 0" || fail "stdout closed: status $APP_STATUS"
finish
