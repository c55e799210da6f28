#!/usr/bin/env bash
# A skin bought in the shop is still the one in use after a restart, with its coins gone;
# a record naming a skin the skin list does not hold (a damaged save) starts on the
# default skin and keeps the record as it is.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
first_start > /dev/null 2>&1
move_to_level 30 > /dev/null 2>&1
grid="UISkin/BG/#3/Viewport/trsSkinGrid"
printf 'sdk organic yes\nset player coin 10001\nwait 6\ntap UILogin/Bottom/BtnSkin\nwait 0.5\ntap %s/ItemSkin1\nexpect player skinID 1\nwait 0.5\nquit\n' "$grid" > buy.tts
"$bin" --headless --data-dir "$work/data" --script buy.tts > /dev/null 2>&1
"$bin" save show --data-dir "$work/data" > saved.json
grep -q '"skinID": 1,' saved.json || { echo "the chosen skin was not saved"; cat saved.json; exit 1; }
grep -q '"coin": 1.0,\|"coin": 1,' saved.json || { echo "the price was not taken from the saved coins"; cat saved.json; exit 1; }
# The second start draws the bought skin and the shop shows it in use.
printf 'sdk organic yes\nwait 6\nexpect sprite UILogin/BG Image/Skins/1/bg\nopen UISkin\nwait 0.5\nexpect %s/ItemSkin1/imgCheck active true\nexpect %s/ItemSkin0/imgCheck active false\nexpect player coin 1\nquit\n' "$grid" "$grid" > second.tts
"$bin" --headless --data-dir "$work/data" --script second.tts > second.log 2>&1 || { cat second.log; exit 1; }
# A damaged record: skin 42 does not exist.
sed -e 's/"skinID": 1,/"skinID": 42,/' saved.json > damaged.json
"$bin" save import damaged.json --data-dir "$work/data" > /dev/null 2>&1
printf 'sdk organic yes\nwait 6\nexpect sprite UILogin/BG Image/Skins/0/bg\ntap UILogin/Bottom/BtnPlay\nwait 1.5\nexpect sprite UIMain/BG Image/Skins/0/bg\nexpect player skinID 42\nquit\n' > damaged.tts
"$bin" --headless --data-dir "$work/data" --script damaged.tts > damaged.log 2>&1 || { cat damaged.log; exit 1; }
grep -q "skin 42 is not in the skin list" damaged.log || { echo "the damaged skin id was not logged"; cat damaged.log; exit 1; }
echo "skins across restarts: ok"
