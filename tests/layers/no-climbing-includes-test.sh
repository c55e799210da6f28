#!/usr/bin/env bash
# The scan of climbing includes, on a planted folder: every refused form is reported at
# its file and line, every plain include passes, and a folder of plain ones exits 0.
# usage: no-climbing-includes-test.sh SCAN
set -uo pipefail
scan=${1:?usage: $0 SCAN}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/refused/frame" "$tmp/plain/frame"

# One line each: refused (the scan must name it) and plain (it must not).
refused=(
  '#include "../data/PlayerData.h"'
  '#include "frame/../data/PlayerData.h"'
  '#include "../../src/data/PlayerData.h"'
  '#include <../data/PlayerData.h>'
  '  #  include "../data/PlayerData.h"'
  '#include_next "../data/PlayerData.h"'
  '#import "../data/PlayerData.h"'
  '#include "data/.."'
  '#include "/usr/include/tiletray/PlayerData.h"'
  '#include PLAYER_DATA_HEADER'
  '#if __has_include("../data/PlayerData.h")'
  '#if __has_include("frame/Tool.h") && __has_include(<../data/PlayerData.h>)'
)
plain=(
  '#include "data/PlayerData.h"'
  '#include "Tool.h"'
  '#include <vector>'
  '#include "frame/..Tool.h"'
  '#include "frame/Tool..h"'
  '// #include "../data/PlayerData.h"'
  '#include "frame/Tool.h"  // not "../frame/Tool.h"'
  '#if __has_include(<version>)'
  '#includes_nothing'
)

status=0
fail() { echo "FAIL: $*"; status=1; }

# The refused lines go into two files, a header and a source, between plain lines, so
# that a line number is not right by chance.
for i in "${!refused[@]}"; do
  ext=$([ $((i % 2)) -eq 0 ] && echo h || echo cpp)
  printf '#pragma once\n\n%s\n' "${refused[$i]}" > "$tmp/refused/frame/Refused$i.$ext"
done
for i in "${!plain[@]}"; do
  printf '%s\n' "${plain[$i]}" >> "$tmp/plain/frame/Plain.h"
  printf '%s\n' "${plain[$i]}" >> "$tmp/refused/frame/Plain.cpp"
done

out=$(cd "$tmp" && "$scan" refused plain)
rc=$?
[ $rc -eq 1 ] || fail "the scan exited $rc over the refused lines, not 1"
for i in "${!refused[@]}"; do
  ext=$([ $((i % 2)) -eq 0 ] && echo h || echo cpp)
  where="refused/frame/Refused$i.$ext:3: "
  grep -qF -- "$where${refused[$i]}" <<<"$out" || fail "not refused at $where: ${refused[$i]}"
done
if grep -qE 'Plain\.(h|cpp)' <<<"$out"; then
  fail "plain includes refused:"
  grep -E 'Plain\.(h|cpp)' <<<"$out"
fi

out=$(cd "$tmp" && "$scan" plain)
rc=$?
[ $rc -eq 0 ] || fail "the scan exited $rc over plain includes only: $out"

[ $status -eq 0 ] && echo "the scan refused all ${#refused[@]} planted includes and passed ${#plain[@]} plain ones"
exit $status
