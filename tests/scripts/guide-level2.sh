#!/usr/bin/env bash
# Level 2's guide on the real play screen: no hint after the laying with the tray empty;
# once a tile has landed in the tray the hole is over Return (GuideSecond goes out); after
# Return is used no more hints that level; restarting the level brings the hint back.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
first_start
move_to_level 2
cat > guide.tts <<'LINES'
wait 6
tap UILogin/Bottom/BtnPlay
wait 1.5
expect player level 2
expect UIMain/BeginnersGuide active false
tapkind 7
wait 0.6
expect tray 7
expect UIMain/BeginnersGuide active true
expect UIMain/BeginnersGuide/trsItemTarget active false
expect UIMain/BeginnersGuide/trsPropTarget active true
expect UIMain/BeginnersGuide/txtGuideTips text Use it to recall the latest block of the box
tap UIMain/Bottom/btnReturn
wait 0.6
expect tray -
expect player returnNum 2
expect UIMain/BeginnersGuide active false
tapkind 7
wait 0.6
expect tray 7
expect UIMain/BeginnersGuide active false
open UIPause
wait 0.5
tap UIPause/BG/BtnRestart
wait 2
expect tray -
expect UIMain/BeginnersGuide active false
tapkind 7
wait 0.6
expect UIMain/BeginnersGuide active true
LINES
"$bin" --headless --seed 7 --data-dir "$work/data" --script guide.tts
[ "$(grep -c '"name":"GuideSecond","value":"1"' data/analytics.jsonl)" = 2 ] ||
  { echo "GuideSecond was not sent once per hint"; grep GuideSecond data/analytics.jsonl; exit 1; }
echo "level 2 guide: ok"
