# Sourced by the bench scripts: `median` and `measure`. Needs $runs, $out (a scratch folder) and $me (the script's
# name, for its error line).

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Runs "$@" $runs times; sets t and c to the median wall and processor seconds, m to the largest peak in KiB.
measure() {
    local i
    : >"$out/times"
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f '%e %U %S %M' -a -o "$out/times" "$@" >/dev/null 2>"$out/err" \
            || { echo "$me: $* failed: $(cat "$out/err")" >&2; exit 1; }
    done
    t=$(awk '{print $1}' "$out/times" | median)
    c=$(awk '{print $2 + $3}' "$out/times" | median)
    m=$(awk '$4 > m {m = $4} END {print m}' "$out/times")
}
