#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for SECONDS seconds.
# usage: fuzz/run.sh SECONDS [TARGET...]     (default: every target)
# Targets run side by side, FUZZ_JOBS at a time (default: the number of processors), each
# on one core; the run takes about ceil(targets / FUZZ_JOBS) * SECONDS after the build.
# Findings (crash-*, leak-*, timeout-*, oom-*) are left in build-fuzz/findings/<target>/,
# each target's output in build-fuzz/findings/<target>.log; the exit status is non-zero
# when any target found one. The build treats warnings as errors unless WERROR=OFF; it
# keeps line tables only (-g1), enough for the stack of a finding.
set -euo pipefail
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
targets=(nrbf layout config sdk template save script)
if [ $# -gt 0 ]; then targets=("$@"); fi
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
jobs=${FUZZ_JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTT_FUZZ=ON -DTT_TESTS=OFF -DTT_BENCH=OFF \
  -DTT_WERROR="${WERROR:-ON}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

# One target: its seeds and a corpus of its own that grows across runs (the seeds stay as built).
run_one() {
  local target=$1
  local exe="$build/fuzz/${target}_fuzz"
  local seeds="$build/fuzz/corpus/$target"
  local grown="$build/fuzz/grown/$target"
  local findings="$build/findings/$target"
  local dict=()
  [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
  mkdir -p "$grown" "$findings"
  "$exe" "$grown" "$seeds" "${dict[@]}" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -malloc_limit_mb=128 -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1 \
    >"$build/findings/$target.log" 2>&1
}

status=0
finish() {  # finish PID TARGET: waits for the run and reports it
  if wait "$1"; then
    echo "fuzz: $2 done, $(grep -E '^stat::number_of_executed_units' "$build/findings/$2.log" | awk '{print $2}') runs"
  else
    echo "fuzz: $2 found a fault, see $build/findings/$2/ and $2.log:" >&2
    grep -E 'fuzz fault|ERROR|SUMMARY|^ +#[0-9]+ ' "$build/findings/$2.log" | head -24 >&2 || true
    status=1
  fi
}
mkdir -p "$build/findings"
running=()  # "pid:target", oldest first
for target in "${targets[@]}"; do
  if [ ${#running[@]} -ge "$jobs" ]; then
    finish "${running[0]%%:*}" "${running[0]#*:}"
    running=("${running[@]:1}")
  fi
  echo "fuzz: $target for ${seconds}s"
  run_one "$target" &
  running+=("$!:$target")
done
for entry in "${running[@]}"; do finish "${entry%%:*}" "${entry#*:}"; done
exit $status
