#!/usr/bin/env bash
# A short soak on a fixed seed: levels played through the real screens by the random
# player, with restarts and kills, and every invariant checked after every step. Then
# the checks themselves: a change no rule made stops the soak with the seed and the step,
# so does a paid change that a kill took back after its frame had saved it, and a save
# file changed behind the game's back is found at the next start. The long soak by hand
# draws every frame; this one draws a sample (every 180th frame and each panel's first three).
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
levels=150
[ -n "${ASAN_OPTIONS:-}" ] && levels=20  # the sanitizer build runs some ten times slower
"$bin" --headless --soak "$levels" --seed 20261230 --soak-draw 180 --data-dir "$work/data" > soak.log 2>&1 || { cat soak.log; exit 1; }
grep -q "^soak done: $levels levels" soak.log || { echo "the soak did not play $levels levels"; cat soak.log; exit 1; }
grep -q " [1-9][0-9]* restarts" soak.log || { echo "the soak never restarted the game"; cat soak.log; exit 1; }
grep -q "^  drawn frames [1-9][0-9]* (every 180th and each panel's first three): input + logic + draw + present p99 " soak.log ||
  { echo "the soak drew no frame"; cat soak.log; exit 1; }
grep -q "^  frames over 16.7 ms (input + logic + draw + present): [0-9]*, " soak.log ||
  { echo "the soak did not count the frames over 16.7 ms"; cat soak.log; exit 1; }
# Each slow frame's line names its kind, its parts and what it opened or decoded.
if [ -s "$work/data/soak-slow.log" ]; then
  grep -Evq '^[0-9]+ [0-9]+ [0-9]+ (dropped|stall) [0-9.]+ ms \(input [0-9.]+, logic [0-9.]+, (draw [0-9.]+, present [0-9.]+|undrawn)\) .* \| ' \
    "$work/data/soak-slow.log" && { echo "a slow frame's line is not in its form"; cat "$work/data/soak-slow.log"; exit 1; }
fi

# A frame that stalls at step 30 is counted and named with its step, its logic and the action.
"$bin" --headless --soak 2 --seed 7 --soak-sdk steady --soak-draw 0 --soak-slow 30 --data-dir "$work/slow" > slow.log 2>&1 ||
  { cat slow.log; exit 1; }
grep -q "^  frames whose logic took 100 ms or more: 1$" slow.log && grep -q "^  frames over 16.7 ms (input + logic + draw + present): [1-9][0-9]*, " slow.log ||
  { echo "the stalled frame was not counted"; cat slow.log; exit 1; }
grep -Eq '^0 30 [0-9]+ stall 1[2-9][0-9]\.[0-9] ms \(input [0-9.]+, logic 1[2-9][0-9]\.[0-9], undrawn\) [a-z]' "$work/slow/soak-slow.log" ||
  { echo "the stalled frame was not named"; cat "$work/slow/soak-slow.log"; exit 1; }

# A coin put into the record outside any rule at step 40.
if "$bin" --headless --soak 5 --seed 7 --soak-sdk steady --soak-draw 0 --soak-break 40 --data-dir "$work/broken" > broken.log 2>&1; then
  echo "a change no rule made went unnoticed"; cat broken.log; exit 1
fi
grep -q "soak broken at step 40 (seed 7, segment 0): the record differs from the ledger: coin is" broken.log ||
  { echo "the break did not name the seed, the step and the ledger"; cat broken.log; exit 1; }

# A frame whose saves are skipped at a paid change, and a kill right after it: the next
# start finds the committed change lost, and names the seed, the step and the entry.
if "$bin" --headless --soak 5 --seed 7 --soak-sdk steady --soak-draw 0 --soak-lose 40 --data-dir "$work/lost" > lost.log 2>&1; then
  echo "a paid change that a kill took back went unnoticed"; cat lost.log; exit 1
fi
grep -q "soak broken at step [0-9]* (seed 7, segment 1): a kill lost a change that was on disk: entry [0-9]* \"" lost.log ||
  { echo "the lost change was not named with the seed, the step and the entry"; cat lost.log; exit 1; }

# A record put in place of the saved one between two runs on one folder.
"$bin" --headless --soak 2 --seed 7 --soak-sdk steady --soak-draw 0 --data-dir "$work/edited" > first.log 2>&1 || { cat first.log; exit 1; }
"$bin" save show --data-dir "$work/edited" | sed -e 's/"coin": \([0-9]*\)/"coin": 1\1/' > edited.json
"$bin" save import edited.json --data-dir "$work/edited" > /dev/null 2>&1
if "$bin" --headless --soak 2 --seed 7 --soak-sdk steady --soak-draw 0 --data-dir "$work/edited" > second.log 2>&1; then
  echo "a record changed behind the game's back went unnoticed"; cat second.log; exit 1
fi
grep -q "soak broken at step 0 (seed 7, segment 0): the save files on disk are not the ones last saved: PlayerData.txt" second.log ||
  { echo "the changed record was not named"; cat second.log; exit 1; }
echo "soak: ok"
