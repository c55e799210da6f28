#!/usr/bin/env bash
# Failing level 7 through the real play screen and reviving through the level-failed
# panel's ad. Five tiles of five kinds rest in the tray; a sixth kind is tapped and, while
# it still flies in, a second tile of the first kind, which slides it on and fills the
# tray: the sixth kind's move still ends half a second after its tap and fails the level,
# and the end of the last move sends the failure again. A tap on a free tile then changes
# nothing. The ad sends the three rightmost tiles back to their own slots, where they can
# be tapped again, four stay in the tray, and once the third has landed the board's kinds
# are permuted among its tiles.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
first_start
move_to_level 7
cat > fail.tts <<'LINES'
wait 6
tap UILogin/Bottom/BtnPlay
wait 1.5
expect player level 7
print board
tapkind 13
tapkind 3
tapkind 19
tapkind 29
tapkind 7
wait 0.6
tapkind 25
wait 0.2
tapkind 13
wait 0.35
expect UILevelFailde active true
expect tray 13 13 3 19 29 7 25
print board
tap UIMain/Center/CardArea/#-1/BtnPositive
wait 0.6
expect tray 13 13 3 19 29 7 25
tap UILevelFailde/BG/btnRevive
waitfor UILevelFailde active false 6
wait 0.6
expect tray 13 13 3 19
expect board 56
wait 1.1
print board
LINES
"$bin" --headless --seed 7 --data-dir "$work/data" --script fail.tts > out.txt
fail() { echo "$1"; cat out.txt; exit 1; }
# The three prints: the laid board, the board at the failure, the board after the revive.
awk '/^board 0 /{n++} /^board /{print > ("board" n ".txt")}' out.txt
field() { sed -n "s/.* $1=\([0-9]*\).*/\1/p" "$2"; }
field slot board1.txt > laidSlots.txt
field slot board2.txt > failSlots.txt
field slot board3.txt > reviveSlots.txt
[ "$(wc -l < board1.txt)" = 60 ] && [ "$(wc -l < board2.txt)" = 53 ] && [ "$(wc -l < board3.txt)" = 56 ] ||
  fail "the boards printed are not of 60, 53 and 56 tiles"
# The tiles back on the board are the failed board's and three of the laid board's, on their slots.
sort -n failSlots.txt reviveSlots.txt | uniq -u > returned.txt
[ "$(wc -l < returned.txt)" = 3 ] && [ -z "$(sort -n reviveSlots.txt | comm -23 - <(sort -n laidSlots.txt))" ] ||
  fail "the revive did not put three tiles back on their own slots"
returnedKinds="$(grep -wFf <(sed 's/.*/slot=&/' returned.txt) board1.txt | sed 's/.* kind=\([0-9]*\).*/\1/' | sort -n | tr '\n' ' ')"
[ "$returnedKinds" = "7 25 29 " ] || fail "the tiles sent back are of kinds $returnedKinds, not the three rightmost 29 7 25"
grep -wFf <(sed 's/.*/slot=&/' returned.txt) board3.txt | grep -q 'tappable=0' && fail "a tile sent back cannot be tapped"
# The kinds are permuted among the board's tiles: the same kinds, not in the same places.
[ "$( (field kind board2.txt; echo 7; echo 25; echo 29) | sort -n | tr '\n' ' ')" = "$(field kind board3.txt | sort -n | tr '\n' ' ')" ] ||
  fail "the reshuffle changed which kinds are on the board"
unshuffled="$(grep -wFf <(sed 's/.*/slot=&/' reviveSlots.txt) board1.txt | sed 's/.* kind=\([0-9]*\).*/\1/' | tr '\n' ' ')"
[ "$unshuffled" != "$(field kind board3.txt | tr '\n' ' ')" ] || fail "the board's kinds were not permuted"
[ "$(grep -c '"name":"Level_Faild_7","value":"7"' data/analytics.jsonl)" = 2 ] ||
  fail "Level_Faild_7 was not sent at the end of each of the two moves that ended on a full tray"
echo "level 7 fail and revive: ok"
