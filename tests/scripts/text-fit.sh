#!/usr/bin/env bash
# Every panel with the values real players reach, each text inside its rect: a table of
# balances (0, a cent, the edges of the three-decimal form, five digits, the largest a
# record keeps) by coin counts (0, 10^8) by levels (1, five digits), with country names
# longer than any the publisher sends today, a long e-mail address and 30 withdrawal
# records. `expect PANEL fits true` fails with each text drawn past its rect. Every case runs
# at 540x960, at the canvas's own 1080x1920 and in a 1280x720 window, where the texts are
# drawn at other pixel sizes.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
fail() { echo "$1"; grep -v ' I ' "${2:-/dev/null}" | tail -n 5; exit 1; }

cat > countries.json <<'JSON'
[
  {"country": "United Kingdom of Great Britain and Northern Ireland", "abbr": "GB", "amount": 1, "gold": 100, "days": 1, "watch": 1},
  {"country": "United Kingdom of Great Britain and Northern Ireland", "abbr": "GB", "amount": 99999.99, "gold": 100000000, "days": 1, "watch": 1},
  {"country": "Saint Vincent and the Grenadines", "abbr": "US", "amount": 0.01, "gold": 16777216, "days": 1, "watch": 1}
]
JSON
panels="UIWithdarwCoin UIWithdarwPaypal UIOffers UISignIn UIDailyTask UITurntable UISkin UISetting
UICashBonus UICoinBonus UISpaceShipCoin UISpaceShipPaypal UILevelUpTip UIPause UILevelFailde
UITurntableGift UITurntableProp UIPropTips"
sizes="540x960 1080x1920 1280x720"
n=0
# paypal coin level
while read -r paypal coin level; do
  n=$((n + 1))
  {
    printf 'sdk organic no\nset player isFirstLogin false\nset player coin %s\nset player paypal %s\n' "$coin" "$paypal"
    printf 'set player level %s\nwait 6\nexpect UIMainAllButton fits true\nexpect UILogin fits true\n' "$level"
    for p in $panels; do printf 'open %s\nwait 0.8\nexpect %s fits true\nexpect UIMainAllButton fits true\n' "$p" "$p"; done
    printf 'open UIMain\nwait 1.5\nexpect UIMain fits true\n'
  } > "case$n.tts"
  for size in $sizes; do
    "$bin" --headless --window "$size" --seed 7 --data-dir "$work/data$n-$size" --sdk-options countries.json \
      --script "case$n.tts" > "case$n-$size.log" 2>&1 ||
      fail "$size, \$$paypal, $coin coins, level $level: a text runs past its rect" "case$n-$size.log"
  done
done <<'TABLE'
0 0 1
0.01 0 1
140 100000000 1
140.5 100000000 99999
149.99 0 99999
99999.99 100000000 99999
16777216 16777216 99999
TABLE

# Thirty withdrawal records of a long address, and the chooser's long country names.
address=a.very.long.name.with.many.parts@subdomain.example-company.com
{
  printf 'sdk organic no\nsdk cashout accept\nset player isFirstLogin false\nset player isFinishOffers true\n'
  printf 'set player coin 16777216\nset player paypal 99999.99\nwait 6\nopen UIWithdarwCoin\nwait 0.8\n'
  printf 'tap UIWithdarwCoin/BG/objGoods/Viewport/Content/Good1\n'
  printf 'type UIWithdarwCoin/goREDEEM/bgREDEEM/inputEmail %s\n' "$address"
  printf 'type UIWithdarwCoin/goREDEEM/bgREDEEM/inputConfirmEmail %s\n' "$address"
  printf 'expect UIWithdarwCoin fits true\n'
  # The REDEEM view stays open after an accepted request; a press while one is awaited
  # sends nothing more.
  for _ in $(seq 30); do printf 'tap UIWithdarwCoin/goREDEEM/bgREDEEM/btnREDEEM\nwait 2\n'; done
  printf 'tap UIWithdarwCoin/goREDEEM/bgREDEEM/btnCloseREDEEM\nwait 0.5\n'
  printf 'choose UIWithdarwCoin/BG/Dropdown 1\nexpect UIWithdarwCoin fits true\n'
  printf 'open UIWithdrawalRecord\nwait 0.8\nexpect UIWithdrawalRecord/BG/GridScroll/trsGrid childcount 31\n'
  printf 'expect UIWithdrawalRecord fits true\n'
} > records.tts
for size in $sizes; do
  "$bin" --headless --window "$size" --seed 7 --data-dir "$work/records-$size" --sdk-options countries.json \
    --script records.tts > "records-$size.log" 2>&1 ||
    fail "$size: the records or the long country names run past their rects" "records-$size.log"
done
echo "text-fit: $n value rows x $(echo $panels | wc -w) panels, and 30 records, fit at $sizes"
