#!/usr/bin/env bash
# Plays one QA script on both SDK backends and compares what they leave:
#   both-backends.sh TILETRAY DOUBLE_JAR SCRIPT
# once on the in-process stand-in and once through JNI on the Java double, each in a
# fresh data folder with the same seed and start time. Both runs must pass, and must end
# with the same `save show` and the same journals of SDK calls and analytics (compared as
# JSON, so that the two writers' number forms do not matter).
set -euo pipefail
bin="$1"
jar="$2"
script="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

# The same calendar for both: the start line fixes the seed and the time the run starts at.
# A script with a start line of its own keeps it, with the seed or time it lacks added.
first="$(head -n 1 "$script")"
if [[ "$first" == "start "* ]]; then
  start="$first"
  [[ " $start " == *" --seed "* ]] || start="$start --seed 7"
  [[ " $start " == *" --now "* ]] || start="$start --now 2026-06-01-10:00:00"
  { echo "$start"; tail -n +2 "$script"; } > play.tts
else
  { echo "start --seed 7 --now 2026-06-01-10:00:00"; cat "$script"; } > play.tts
fi

run() {
  local name="$1"
  shift
  if ! "$bin" --headless --data-dir "$work/$name" --script play.tts "$@" > "$name.log" 2>&1; then
    echo "the script failed on the $name backend:"
    tail -n 20 "$name.log"
    exit 1
  fi
  "$bin" save show --data-dir "$work/$name" > "$name.save"
  for journal in sdk-calls analytics; do
    if [ -f "$work/$name/$journal.jsonl" ]; then jq -c -S . "$work/$name/$journal.jsonl"; fi > "$name.$journal"
  done
}
run standin
run java --sdk-java "$jar"

status=0
for what in save sdk-calls analytics; do
  if ! diff -u "standin.$what" "java.$what" > "$what.diff"; then
    echo "the $what of the two backends differ (stand-in -, Java +):"
    head -n 40 "$what.diff"
    status=1
  fi
done
grep -q '"call":"init"' java.sdk-calls || { echo "the Java double journalled no init call"; status=1; }
exit $status
