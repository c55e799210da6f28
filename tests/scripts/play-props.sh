#!/usr/bin/env bash
# The props through the real play screen. Each level's buttons: a prop below its level is
# not interactable and shows its lock. At level 7, with three of each: Return with an empty
# tray changes nothing, count included, and otherwise takes the rightmost tile back to
# its slot, where it can be tapped again; Prompt with one tile in the tray takes two more
# of its kind (the Back key in the middle loses no tile) and the three leave; Refresh
# keeps the board; a prop at 0 opens the prop panel, and a Refresh bought there for coins
# or earned with an ad is used at once, leaving the count at 0. A tap while the board is
# laid is refused.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
first_start
"$bin" save show --data-dir "$work/data" > fresh.json
# Starts the game with the fresh record at a level, a record field changed (sed), taps a tile
# while the board is laid, and plays the script lines on stdin.
play() {
  at_level "$1" < fresh.json | sed -e "$2" > record.json
  "$bin" save import record.json --data-dir "$work/data"
  { printf 'wait 6\ntap UILogin/Bottom/BtnPlay\nwait 0.5\ntap UIMain/Center/CardArea/#-1/BtnPositive\n'
    printf 'expect tray -\nwait 1\nexpect tray -\nexpect player level %s\n' "$1"; cat; } > play.tts
  "$bin" --headless --seed 7 --data-dir "$work/data" --script play.tts || { echo "at level $1"; exit 1; }
}
# level: Return, Prompt, Refresh usable (level 2 is played by play-prop-levels.tts)
while read -r level usable; do
  set -- $usable
  play "$level" "" <<LINES
expect UIMain/Bottom/btnReturn interactable $1
expect UIMain/Bottom/btnPrompt interactable $2
expect UIMain/Bottom/btnRefresh interactable $3
expect UIMain/Bottom/btnReturn/imgLockReturn active $([ "$1" = true ] && echo false || echo true)
expect UIMain/Bottom/btnPrompt/imgLockPrompt active $([ "$2" = true ] && echo false || echo true)
expect UIMain/Bottom/btnRefresh/imgLockRefresh active $([ "$3" = true ] && echo false || echo true)
LINES
done <<'TABLE'
1 false false false
3 true true false
4 true true true
9 true true true
TABLE

play 7 's/"refreshNum": 3,/"refreshNum": 1,/; s/"coin": 0,/"coin": 200,/' <<'LINES'
expect UIMain/Bottom/btnReturn/imgBgNum/txtReturnNum text 3
tap UIMain/Bottom/btnReturn
expect player returnNum 3
tapkind 13
tapkind 3
wait 0.6
expect tray 13 3
tap UIMain/Bottom/btnReturn
expect player returnNum 2
expect UIMain/Bottom/btnReturn/imgBgNum/txtReturnNum text 2
expect tray 13
expect board 59
wait 0.6
tapkind 3
wait 0.6
expect tray 13 3
tap UIMain/Bottom/btnReturn
wait 0.6
tap UIMain/Bottom/btnPrompt
key back
expect player promptNum 2
expect UIMain/Bottom/btnPrompt/Image/txtPromptNum text 2
expect tray -
expect board 57
wait 1.1
expect tray -
expect board 57
tap UIMain/Bottom/btnRefresh
expect player refreshNum 0
expect UIMain/Bottom/btnRefresh/Image/txtRefreshNum text 0
wait 1.1
expect board 57
tap UIMain/Bottom/btnRefresh
wait 0.5
expect UIPropTips active true
expect UIPropTips/BG/txtTips text refresh the elelments
expect player refreshNum 0
expect board 57
tap UIPropTips/BG/BtnGrid/btnSpendByCoin
waitfor UIPropTips active false 1
expect player coin 0
expect player refreshNum 0
expect board 57
wait 1.1
tap UIMain/Bottom/btnRefresh
wait 0.5
tap UIPropTips/BG/BtnGrid/btnPlay
wait 4
expect player refreshAdViews 1
expect player refreshNum 0
expect board 57
LINES
echo "props: ok"
