#!/usr/bin/env bash
# The notice shows once per install: after one of its buttons the player record keeps
# isFirstLogin false across a restart of the game.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
printf 'open UINotice\nwait 0.5\ntap UINotice/BG/btnOk\nwait 0.5\nexpect UINotice exists false\n' > first.tts
"$bin" --headless --data-dir "$work/data" --script first.tts 2>/dev/null
"$bin" save show --data-dir "$work/data" > saved.json
grep -q '"isFirstLogin": false' saved.json || { echo "isFirstLogin was not saved as false"; cat saved.json; exit 1; }
# A second start: the record still says the notice was shown (grep reads all of it: the
# output goes on past the match, and a grep that stops early fails the pipe).
printf 'wait 0.5\nquit\n' > second.tts
"$bin" --headless --data-dir "$work/data" --script second.tts 2>/dev/null
"$bin" save show --data-dir "$work/data" | grep '"isFirstLogin": false' > /dev/null
echo "notice shown once: ok"
