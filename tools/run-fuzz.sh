#!/usr/bin/env bash
# Runs every libFuzzer target of the test tree (build/test/fuzz) side by side, FUZZ_JOBS at a time, each
# for FUZZ_RUNS inputs from FUZZ_SEED (FUZZ_SECONDS caps a target). A target's output goes to
# build/test/fuzz/logs/<target>.log and its summary is printed when it ends; fails if any target failed.
set -uo pipefail
cd "$(dirname "$0")/.."
: "${FUZZ_JOBS:=$(nproc)}" "${FUZZ_SECONDS:=120}" "${FUZZ_RUNS:=100000}" "${FUZZ_SEED:=1}"
[ "$FUZZ_JOBS" -ge 1 ] || FUZZ_JOBS=1
out=build/test/fuzz
targets=("$out"/fuzz_*)
if [ ! -x "${targets[0]}" ]; then
  echo "run-fuzz: no fuzz targets in $out; build them with: cmake --build --preset test --target fuzz-targets" >&2
  exit 1
fi
mkdir -p "$out/artifacts" "$out/logs"

declare -A name_of started_at
failed=()
running=0
ended=0
trap 'kill "${!name_of[@]}" 2>/dev/null; exit 130' INT TERM

start() {
  local n corpora
  n=$(basename "$1")
  corpora=("$out/corpus/$n")
  mkdir -p "${corpora[0]}"
  [ -d "fuzz/corpus/${n#fuzz_}" ] && corpora+=("fuzz/corpus/${n#fuzz_}")
  "$1" -seed="$FUZZ_SEED" -max_total_time="$FUZZ_SECONDS" -runs="$FUZZ_RUNS" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$n-" "${corpora[@]}" >"$out/logs/$n.log" 2>&1 &
  name_of[$!]=$n
  started_at[$n]=$SECONDS
  running=$((running + 1))
}

stat_of() {
  sed -n "s/^stat::$1: *//p" "$2"
}

# The inputs the target wrote to build/test/fuzz/artifacts (crashes, timeouts, slow inputs).
written_by() {
  sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$1"
}

# Waits for the next target to end and prints its summary (all of the log's error report on a failure).
finish() {
  local pid status n log runs
  wait -n -p pid
  status=$?
  n=${name_of[$pid]}
  unset "name_of[$pid]"
  running=$((running - 1))
  ended=$((ended + 1))
  log=$out/logs/$n.log
  runs=$(stat_of number_of_executed_units "$log")
  if [ "$status" -eq 0 ]; then
    echo "== [$ended/${#targets[@]}, $SECONDS s] $n: ok, ${runs:-?} runs in $((SECONDS - started_at[$n])) s," \
      "$(stat_of average_exec_per_sec "$log") runs/s, $(stat_of new_units_added "$log") new inputs," \
      "peak $(stat_of peak_rss_mb "$log") MB"
    [ "${runs:-0}" -lt "$FUZZ_RUNS" ] && echo "   stopped at the FUZZ_SECONDS cap of $FUZZ_SECONDS s"
    local slow
    slow=$(written_by "$log")
    [ -n "$slow" ] && echo "   slowest input $(stat_of slowest_unit_time_sec "$log") s, kept as" $slow
  else
    failed+=("$n")
    echo "== [$ended/${#targets[@]}, $SECONDS s] $n: FAILED (exit status $status) after $((SECONDS - started_at[$n])) s; log: $log"
    local report
    report=$(sed -n '/^==[0-9]\+==\|runtime error\|deadly signal\|ERROR: libFuzzer/,$p' "$log")
    [ -n "$report" ] || report=$(tail -n 40 "$log")
    echo "$report"
  fi
}

echo "== ${#targets[@]} fuzz targets, $FUZZ_JOBS at a time, $FUZZ_RUNS inputs each (at most $FUZZ_SECONDS s);" \
  "each target's line comes when it ends"
for f in "${targets[@]}"; do
  [ "$running" -lt "$FUZZ_JOBS" ] || finish
  start "$f"
done
while [ "$running" -gt 0 ]; do finish; done

echo "== ${#targets[@]} fuzz targets, $FUZZ_JOBS at a time, in $SECONDS s; seed $FUZZ_SEED, $FUZZ_RUNS runs each"
[ ${#failed[@]} -eq 0 ] && exit 0
echo "== failed: ${failed[*]}" >&2
for n in "${failed[@]}"; do
  written=$(written_by "$out/logs/$n.log")
  echo "   $n:" ${written:-no input written}"; log: $out/logs/$n.log" >&2
done
exit 1
