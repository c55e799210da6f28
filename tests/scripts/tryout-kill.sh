#!/usr/bin/env bash
# A try-out paid by a video is on disk by the end of its frame: the game is killed while
# the level it was granted in is still being played, and the record on disk holds it.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
cat > tryout.tts <<'EOF'
sdk organic yes
set player level 10
wait 6
tap UILogin/Bottom/BtnPlay
wait 1.5
sdk ads ready
sdk reward yes
tap UITryOutSkin/BG/btnTryOut
waitfor UITryOutSkin active false 10
expect player isTryOutSkin true
EOF
# The level is being played when the kill comes: some seconds of game time.
# Its end takes the try-out back, so the save of the quit path cannot pass for it.
{ for i in $(seq 40); do echo "wait 3000"; done; echo "set player isTryOutSkin false"; } >> tryout.tts
"$bin" --headless --seed 7 --data-dir "$work/data" --script tryout.tts > game.log 2>&1 &
game=$!
found=""
while kill -0 "$game" 2> /dev/null; do
  if "$bin" save show --data-dir "$work/data" 2> /dev/null | grep '"isTryOutSkin": true' > /dev/null; then
    found=yes
    break
  fi
  sleep 0.05
done
kill -9 "$game" 2> /dev/null || true
wait "$game" 2> /dev/null || true
[ -n "$found" ] || { echo "the try-out was not on disk while its level was played"; cat game.log; exit 1; }
"$bin" save show --data-dir "$work/data" > saved.json
grep -q '"tryOutSkinId": 2,' saved.json && grep -q '"level": 10,' saved.json ||
  { echo "the record on disk is not the one of the try-out in level 10"; cat saved.json; exit 1; }
echo "try-out on disk within its level: ok"
