#!/usr/bin/env bash
# The asset checks fail on planted stale files, and pass on the same files unplanted:
# a folder laid out like resources/Image/ with the HUD's and the play screen's pictures,
# one changed, one missing and one no generator makes; and two sounds, one of them the
# bytes of another.
# usage: stale-assets-test.sh PYTHON REPOSITORY
set -uo pipefail
python=${1:?usage: $0 PYTHON REPOSITORY}
repo=${2:?usage: $0 PYTHON REPOSITORY}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
# expect RC OUTPUT TEXT...: the run exited RC and said each TEXT.
expect() {
  local want=$1 got=$2 out=$3
  shift 3
  [ "$got" -eq "$want" ] || fail "exit $got, not $want:"$'\n'"$out"
  for text in "$@"; do
    grep -qF -- "$text" <<<"$out" || fail "no \"$text\" in:"$'\n'"$out"
  done
}

# Pictures.
art() { "$python" "$repo/tools/art/check.py" --jobs 2 --only hud.py play.py --shipped "$1" 2>&1; }
mkdir -p "$tmp/image"
cp -r "$repo/resources/Image/Hud" "$repo/resources/Image/Play" "$tmp/image/"
out=$(art "$tmp/image"); expect 0 $? "$out" "every one is its generator's"
cp "$tmp/image/Hud/hud_btn_plus.png" "$tmp/image/Hud/hud_bubble.png"
rm "$tmp/image/Play/play_slot.png"
cp "$tmp/image/Play/play_tray.png" "$tmp/image/Play/play_tray_old.png"
out=$(art "$tmp/image"); expect 1 $? "$out" \
  "1 files under resources/Image/ differ from what their generator makes:"$'\n'"  Hud/hud_bubble.png" \
  "1 files under resources/Image/ are made but not shipped:"$'\n'"  Play/play_slot.png" \
  "1 files under resources/Image/ are shipped but no generator makes them:"$'\n'"  Play/play_tray_old.png"

# Sounds.
sound() { "$python" "$repo/tools/sound/synth.py" --check --shipped "$1" GetCoin ClickCubeSound 2>&1; }
mkdir -p "$tmp/sound"
cp "$repo/resources/Sound/GetCoin.ogg" "$repo/resources/Sound/ClickCubeSound.ogg" "$tmp/sound/"
out=$(sound "$tmp/sound"); expect 0 $? "$out" "total"
cp "$repo/resources/Sound/GetPaypal.ogg" "$tmp/sound/GetCoin.ogg"
out=$(sound "$tmp/sound"); expect 1 $? "$out" "not what the generator makes"
grep -q "makes.*: GetCoin.ogg$" <<<"$out" || fail "the stale GetCoin.ogg alone is not named:"$'\n'"$out"

[ $status -eq 0 ] && echo "both checks refused the planted stale files and passed the others"
exit $status
