#!/usr/bin/env bash
# The suite on Linux, as `make test` runs it: run.sh PLAIN_BUILD SANITIZED_BUILD [--all]
# 1. The plain build's tests, several at a time (most of the end-to-end scripts wait on their window), while the
#    sanitized build is compiled beside them at a lower priority.
# 2. The sanitized build's tests (AddressSanitizer and UndefinedBehaviorSanitizer): every one but the scripts
#    labelled `ci_sanitized`, whose instrumented lines the others already run there; with --all every one.
# Each phase's time is printed at the end. Set CTEST_JOBS to run more or fewer tests at a time.
set -u
plain=$1 sanitized=$2
all=0
[ "${3:-}" = --all ] && all=1
jobs=${CTEST_JOBS:-$(($(nproc) * 2))}
started=$(date +%s)
times=""
phase() { times="$times$(printf '  %-44s %4d s' "$1" $(($(date +%s) - $2)))"$'\n'; }

# The sanitized build, compiled beside the plain tests; its output kept for when it fails.
mkdir -p "$sanitized"
t=$(date +%s)
( nice -n 10 cmake --build "$sanitized" -j "$(nproc)" >"$sanitized/build.log" 2>&1
  echo $? >"$sanitized/build.status" ) &
builder=$!

t1=$(date +%s)
(cd "$plain" && ctest -j "$jobs" --output-on-failure)
plain_status=$?
phase "plain tests (ctest -j $jobs)" "$t1"

wait "$builder"
phase "sanitized build (beside the plain tests)" "$t"
if [ "$(cat "$sanitized/build.status" 2>/dev/null)" != 0 ]; then
    tail -n 60 "$sanitized/build.log"
    echo "run.sh: the sanitized build failed (the whole log: $sanitized/build.log)"
    exit 1
fi

t2=$(date +%s)
select=(-LE ci_sanitized)
[ "$all" = 1 ] && select=()
(cd "$sanitized" && ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest -j "$jobs" --output-on-failure "${select[@]}")
sanitized_status=$?
phase "sanitized tests${select[*]:+ (${select[*]})}" "$t2"

printf 'Times:\n%s  %-44s %4d s\n' "$times" "in all" $(($(date +%s) - started))
[ "$plain_status" = 0 ] && [ "$sanitized_status" = 0 ]
