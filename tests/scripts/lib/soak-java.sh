#!/usr/bin/env bash
# A short soak through the JNI backend on the Java double: soak-java.sh TILETRAY DOUBLE_JAR.
# The random player plays levels through the real screens with restarts and kills, every
# segment's SDK calls crossing JNI, and every invariant checked after every step.
set -euo pipefail
bin="$1"
jar="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
levels=50
[ -n "${ASAN_OPTIONS:-}" ] && levels=10  # the sanitizer build runs some ten times slower
"$bin" --headless --soak "$levels" --seed 6 --soak-draw 180 --sdk-java "$jar" --data-dir "$work/data" > soak.log 2>&1 ||
  { cat soak.log; tail -n 20 "$work/data/soak-game.log" 2>/dev/null; exit 1; }
grep -q "^soak done: $levels levels" soak.log || { echo "the soak did not play $levels levels"; cat soak.log; exit 1; }
# Each segment is a game of its own: each must have started the JVM and the double, but
# for a segment the soak killed before the double could say so (a loaded machine).
segments="$(sed -n 's/.* \([0-9][0-9]*\) segments,.*/\1/p' soak.log)"
kills="$(sed -n 's/.* \([0-9][0-9]*\) kills$/\1/p' soak.log)"
started="$(grep -c '^\[java sdk double\] organic ' "$work/data/soak-game.log" || true)"
[ -n "$segments" ] && [ -n "$kills" ] && [ "$started" -ge $((segments - kills)) ] ||
  { echo "$segments segments ($kills killed), but the Java double started $started times"; cat soak.log; exit 1; }
grep -q '"call":"ShowRewardVideoAd"' "$work/data/sdk-calls.jsonl" ||
  { echo "no rewarded video was asked for through the double"; exit 1; }
echo "soak through the Java double: ok ($(grep '^soak done' soak.log))"
