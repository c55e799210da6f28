#!/usr/bin/env bash
# Level 1's guide on the real play screen: the overlay takes the tap off every tile but
# the one in its hole, the hint turns to "again" from the fourth, the six hints come one
# after the laying and one after each of the first five moves (after a match, once it has
# vanished), each sending StartGuide with its number, and no seventh comes. A new organic player, from the loading bar on.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
cat > guide.tts <<'LINES'
wait 0.1
expect UILoading active true
expect UILogin exists false
waitfor UILoading exists false 6
expect player isOrganic true
expect player level 1
expect UILogin/Bottom/BtnPlay/txtLevel text PLAY LEVEL:1
wait 0.9
tap UILogin/Bottom/BtnPlay
wait 1.5
expect UIMain/BeginnersGuide active true
expect UIMain/BeginnersGuide/trsItemTarget active true
expect UIMain/BeginnersGuide/trsPropTarget active false
expect UIMain/BeginnersGuide/txtGuideTips text Choose and match three same blocks
# The board's first tile is outside the hole: the overlay takes the tap.
expect UIMain/Center/CardArea/#0/BtnPositive exists true
tap UIMain/Center/CardArea/#0/BtnPositive
wait 0.6
expect board 9
expect tray -
tapkind 7
wait 0.6
expect UIMain/BeginnersGuide active true
expect UIMain/BeginnersGuide/txtGuideTips text Choose and match three same blocks
tapkind 7
wait 0.6
expect UIMain/BeginnersGuide active true
expect UIMain/BeginnersGuide/txtGuideTips text Choose and match three same blocks
tapkind 7
wait 0.6
expect board 6
# The third tile has landed and the match is shrinking away: the next hint waits for it to
# vanish, so the player sees the match first.
expect UIMain/BeginnersGuide active false
wait 0.3
expect UIMain/BeginnersGuide active false
wait 0.2
expect UIMain/BeginnersGuide active true
expect UIMain/BeginnersGuide/txtGuideTips text Match three same blocks again
tapkind 3
wait 0.6
expect UIMain/BeginnersGuide active true
expect UIMain/BeginnersGuide/txtGuideTips text Match three same blocks again
tapkind 3
wait 0.6
expect UIMain/BeginnersGuide active true
expect UIMain/BeginnersGuide/trsItemTarget active true
expect UIMain/BeginnersGuide/txtGuideTips text Match three same blocks again
tapkind 3
wait 0.6
expect board 3
expect UIMain/BeginnersGuide active false
# Without the overlay the board's first tile takes a tap.
tap UIMain/Center/CardArea/#0/BtnPositive
wait 0.6
expect board 2
LINES
"$bin" --headless --seed 7 --sdk-organic yes --data-dir "$work/data" --script guide.tts
grep -oE '"name":"StartGuide","value":"[^"]*"' data/analytics.jsonl | grep -oE '"value":"[^"]*"' | tr -d '"' | sed 's/value://' | tr '\n' ' ' > sent
[ "$(cat sent)" = "1 2 3 4 5 6 " ] || { echo "StartGuide values were: $(cat sent)"; exit 1; }
echo "level 1 guide: ok"
