#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for SECONDS seconds.
# usage: fuzz/run.sh SECONDS
# Findings (crash-*, leak-*, timeout-*, oom-*) are left in build-fuzz/findings/<target>/;
# the exit status is non-zero when any target found one.
set -euo pipefail
seconds=${1:?usage: fuzz/run.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTT_FUZZ=ON -DTT_TESTS=OFF -DTT_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target nrbf_fuzz

status=0
for target in nrbf; do
  exe="$build/fuzz/${target}_fuzz"
  seeds="$build/fuzz/corpus/$target"
  work="$build/fuzz/work/$target"   # grows across runs; the seeds stay as built
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  echo "fuzz: $target for ${seconds}s"
  if ! "$exe" "$work" "$seeds" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -malloc_limit_mb=128 \
      -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1; then
    echo "fuzz: $target found a fault, see $findings" >&2
    status=1
  fi
done
exit $status
