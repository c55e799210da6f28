#!/usr/bin/env bash
# What a start finds in the data folder: the temporary files of killed saves are removed
# (nothing else), and a named pipe where a save file should be is set aside instead of
# holding up the start or `save show`.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
mkdir -p data/sub show
touch data/TaskData.txt.tmp-a1B2c3 data/PlayerData.txt.bak.tmp-000000 data/notes.tmp-abc data/sub/SkinData.txt.tmp-a1B2c3
mkfifo data/PlayerData.txt show/PlayerData.txt
fail() { echo "$1"; cat log.txt 2>/dev/null; exit 1; }

printf 'wait 0.2\nquit\n' > start.tts
"$bin" --headless --data-dir "$work/data" --script start.tts 2> log.txt || fail "the game did not start and quit"
grep -q "removed 2 temporary files" log.txt || fail "no log line of the temporary files removed"
[ ! -e data/TaskData.txt.tmp-a1B2c3 ] && [ ! -e data/PlayerData.txt.bak.tmp-000000 ] || fail "a temporary file is left"
[ -e data/notes.tmp-abc ] && [ -e data/sub/SkinData.txt.tmp-a1B2c3 ] || fail "a file that is not a save's temporary file was removed"
grep -Eq ' W .*data/PlayerData\.txt' log.txt || fail "no warning naming the pipe"
[ -p data/PlayerData.txt.corrupt ] || fail "the pipe was not set aside"

status=0
"$bin" save show --data-dir "$work/show" > shown.json 2> log.txt || status=$?
[ "$status" = 1 ] || fail "save show exited $status for a pipe"
grep -q "show/PlayerData.txt" log.txt || fail "save show did not name the pipe"
echo "data folder at start: ok"
