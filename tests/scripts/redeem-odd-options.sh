#!/usr/bin/env bash
# Coin redemption with odd option lists from the SDK: countries A, B, A give the chooser A
# then B with A's goods in list order; a country code without a flag picture shows no
# flag and says so once; goods without a sound amount or price, and a second copy of a
# good, are left out with a log line; an empty list leaves the chooser empty and the
# panel's buttons working.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
goods=UIWithdarwCoin/BG/objGoods/Viewport/Content

cat > odd.json <<'JSON'
[
  {"country": "Atlantis", "abbr": "ZZ", "amount": 1, "gold": 100, "days": 1, "watch": 1},
  {"country": "Borduria", "abbr": "FR", "amount": 2, "gold": 200, "days": 1, "watch": 1},
  {"country": "Atlantis", "abbr": "US", "amount": 3, "gold": 300, "days": 1, "watch": 1},
  {"country": "Atlantis", "abbr": "ZZ", "amount": 1, "gold": 100, "days": 1, "watch": 1},
  {"country": "Atlantis", "abbr": "ZZ", "amount": -4, "gold": 400, "days": 1, "watch": 1},
  {"country": "Borduria", "abbr": "FR", "amount": 5, "gold": -500, "days": 1, "watch": 1}
]
JSON
cat > odd.tts <<TTS
wait 2
open UIWithdarwCoin
wait 0.5
expect UIWithdarwCoin/BG/Dropdown/Label text Atlantis
expect UIWithdarwCoin/BG/Dropdown/Icon active false
expect $goods/Good1/#0/#0 text \$1
expect $goods/Good2/#0/#0 text \$3
expect $goods childcount 2
choose UIWithdarwCoin/BG/Dropdown 1
expect UIWithdarwCoin/BG/Dropdown/Label text Borduria
expect UIWithdarwCoin/BG/Dropdown/Icon active true
expect $goods/Good1/#0/#0 text \$2
expect $goods/Good2 active false
choose UIWithdarwCoin/BG/Dropdown 0
tap $goods/Good2
expect UIWithdarwCoin/goREDEEM/bgREDEEM/ImgPaypal/txtREDEEMPaypal text \$3
TTS
"$bin" --headless --seed 7 --data-dir "$work/odd" --sdk-options odd.json --script odd.tts 2> log.txt || fail "the odd list was not shown soundly" log.txt
[ "$(grep -c 'no flag picture for the country code "ZZ"' log.txt)" = 1 ] || fail "not one log line for the missing flag" log.txt
grep -q 'comes twice' log.txt || fail "no log line for the second copy of a good" log.txt
grep -q 'pays no sound amount (-4)' log.txt || fail "no log line for the negative amount" log.txt
grep -q 'costs -500 coins' log.txt || fail "no log line for the negative price" log.txt

echo '[]' > empty.json
cat > empty.tts <<TTS
wait 2
open UIWithdarwCoin
wait 0.5
expect UIWithdarwCoin/BG/Dropdown/Label text
expect $goods/Good1 active false
tap UIWithdarwCoin/BG/Dropdown
expect UIWithdarwCoin/BG/Dropdown/DropdownList exists false
tap UIWithdarwCoin/BG/btnExplain
expect UIWithdarwCoin/PanelExplain active true
tap UIWithdarwCoin/PanelExplain
expect UIWithdarwCoin/PanelExplain active false
tap UIWithdarwCoin/BG/btnWithdrawRecord
waitfor UITips/tipBg/txtTips text No Withdrawal record 1
tap UIWithdarwCoin/BG/btnClose
waitfor UIWithdarwCoin active false 1
TTS
"$bin" --headless --seed 7 --data-dir "$work/empty" --sdk-options empty.json --script empty.tts 2> log.txt || fail "the empty list broke the panel" log.txt
grep -q 'no cash-out options' log.txt || fail "no log line for the empty list" log.txt
echo "odd option lists: ok"
