#!/usr/bin/env bash
# Coin redemption with hostile country codes from the SDK: a code that carries a line feed
# and a forged log line stays within its own log line, and a code past the bound drops
# that option alone, with a log line, while the options around it are still offered.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
goods=UIWithdarwCoin/BG/objGoods/Viewport/Content
long=$(printf 'B%.0s' $(seq 300))

cat > hostile.json <<JSON
[
  {"country": "Atlantis", "abbr": "US\n20:00:00.000 E forged log line", "amount": 1, "gold": 100, "days": 1, "watch": 1},
  {"country": "Borduria", "abbr": "$long", "amount": 2, "gold": 200, "days": 1, "watch": 1},
  {"country": "Carpania", "abbr": "FR", "amount": 3, "gold": 300, "days": 1, "watch": 1}
]
JSON
cat > hostile.tts <<TTS
wait 2
open UIWithdarwCoin
wait 0.5
expect UIWithdarwCoin/BG/Dropdown/Label text Atlantis
expect UIWithdarwCoin/BG/Dropdown/Icon active false
expect $goods/Good1/#0/#0 text \$1
choose UIWithdarwCoin/BG/Dropdown 1
expect UIWithdarwCoin/BG/Dropdown/Label text Carpania
expect UIWithdarwCoin/BG/Dropdown/Icon active true
expect $goods/Good1/#0/#0 text \$3
TTS
"$bin" --headless --seed 7 --data-dir "$work/data" --sdk-options hostile.json --script hostile.tts 2> log.txt ||
  fail "the list without its long code was not shown" log.txt
[ "$(grep -c 'cash-out option 1 of 3 dropped: abbr is longer than the bound' log.txt)" = 1 ] ||
  fail "not one log line for the option dropped" log.txt
! grep -q '^20:00:00.000 E forged log line' log.txt || fail "the country code wrote a log line of its own" log.txt
grep -q 'country code "US\\n20:00:00.000 E forged log line" is no plain code' log.txt ||
  fail "the code with a line feed is not logged escaped" log.txt
echo "hostile country codes: ok"
