#!/usr/bin/env bash
# A coin redemption the SDK accepts leaves one request in the SDK's log, one withdrawal
# record and the price gone from the coins, all on disk: a restart of the game finds
# them as they were.
redeem="$(cd "$(dirname "$0")" && pwd)/redeem-coins.tts"
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }

"$bin" --headless --seed 7 --data-dir "$work/data" --script "$redeem" 2> log.txt || fail "the redemption script failed" log.txt
requests=$(grep -c '"CashOut"' data/sdk-calls.jsonl || true)
[ "$requests" = 1 ] || fail "$requests cash-out requests were sent for one redemption" data/sdk-calls.jsonl
"$bin" save show --data-dir "$work/data" > first.json
grep -q '"account": "player@example.com"' first.json || fail "no withdrawal record was saved" first.json

# A second start: the same record, one only, and the coins still without the price.
printf 'wait 1\nexpect player coin 0.5\nquit\n' > second.tts
"$bin" --headless --data-dir "$work/data" --script second.tts 2> log.txt || fail "the restarted game lost the price" log.txt
"$bin" save show --data-dir "$work/data" > second.json
[ "$(grep -c '"account": "player@example.com"' second.json)" = 1 ] || fail "the record did not survive the restart once" second.json
echo "redemption record across a restart: ok"
