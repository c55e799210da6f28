#!/usr/bin/env bash
# Re-makes fuzz/seeds/save/, the seeds of save_fuzz: what `tiletray save show` prints for
# the data folders a few QA scripts leave behind (a first start, levels played, a cash-out
# with its record, tasks, skins, sign-in days).
# usage: fuzz/make_save_seeds.sh TILETRAY     (the game binary, e.g. build/tiletray)
set -euo pipefail
bin=$(realpath "${1:?usage: fuzz/make_save_seeds.sh TILETRAY}")
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/fuzz/seeds/save"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# A level past the story levels, so that the level-use table is written.
cat >"$work/level-use.tts" <<'SCRIPT'
sdk organic yes
wait 6
set player level 36
tap UILogin/Bottom/BtnPlay
wait 1.5
autoplay
waitfor UILevelUpTip/BG/BtnCollect active true 10
tap UILevelUpTip/BG/BtnCollect
wait 1.5
autoplay
wait 1
quit
SCRIPT
for name in title-screen play-first-levels cashout-paypal daily-tasks skin-shop signin-days signin-online level-use; do
  script="$root/tests/scripts/$name.tts"
  [ -f "$script" ] || script="$work/$name.tts"
  data="$work/$name"
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$bin" --headless --seed 7 --data-dir "$data" --script "$script" >/dev/null 2>&1) ||
    echo "make_save_seeds: $name.tts failed; its data folder is used as it stands" >&2
  "$bin" save show --data-dir "$data" >"$work/$name.json"
  # The level-use table holds every layout; three of them keep the seed short.
  python3 - "$work/$name.json" "$out/$name.json" <<'TRIM'
import json, sys
files = json.load(open(sys.argv[1]), object_pairs_hook=dict)
if "LevelUseData" in files:
    files["LevelUseData"] = dict(list(files["LevelUseData"].items())[:3])
open(sys.argv[2], "w").write(json.dumps(files, indent=2, ensure_ascii=False) + "\n")
TRIM
done
echo "make_save_seeds: wrote $(ls "$out" | wc -l) seeds to fuzz/seeds/save/"
