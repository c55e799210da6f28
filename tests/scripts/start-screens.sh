#!/usr/bin/env bash
# The start of a run: the loading bar fills for five seconds, then the title screen shows
# the next level and the loading screen is gone; the title screen's gear opens the
# settings. The analytics journal holds the loading and title events in order, each with
# the value "1". A player at level 12 reads "PLAY LEVEL:12" on the play button.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
cat > start.tts <<'LINES'
wait 0.1
expect UILoading active true
expect UILogin exists false
wait 4.8
expect UILoading active true
expect UILogin exists false
wait 0.2
expect UILoading exists false
expect UILogin active true
expect UILogin/Bottom/BtnPlay/txtLevel text PLAY LEVEL:1
tap UILogin/BtnSetting
wait 0.4
expect UISetting active true
tap UISetting/BG/BtnClose
wait 0.5
expect UISetting active false
expect UILogin active true
LINES
"$bin" --headless --seed 7 --data-dir "$work/data" --script start.tts
grep -oE '"name":"(StartLoading|LoadingFinish|OpenLogin)","value":"[^"]*"' data/analytics.jsonl > events
printf '%s\n' '"name":"StartLoading","value":"1"' '"name":"LoadingFinish","value":"1"' \
  '"name":"OpenLogin","value":"1"' > expected
diff -u expected events || { echo "the start events differ from the expected ones"; exit 1; }

# A player at level 12 (a saved record, then a fresh start).
move_to_level 12
printf 'wait 5.2\nexpect UILogin/Bottom/BtnPlay/txtLevel text PLAY LEVEL:12\nexpect player level 12\n' > level12.tts
"$bin" --headless --seed 7 --data-dir "$work/data" --script level12.tts
echo "start screens: ok"
