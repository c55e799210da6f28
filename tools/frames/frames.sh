#!/usr/bin/env bash
# Frame costs of levels 1 to 40 autoplayed headless, drawn every step as a window draws, on one
# core: the frame log's frames over 16.7 ms (logic + draw + present) and the worst, with what
# the worst frames opened or decoded.
#   bash tools/frames/frames.sh [BUILD_DIR] [CORE]      (default build, core 0)
# Keeps the frame log as frames.csv in the working folder. Its line of frame 0 is what was
# done before the first frame (the loading screen's pictures made textures): not a frame.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-build}"
core="${2:-0}"
case "$build" in /*) ;; *) build="$repo/$build" ;; esac
bin="$build/tiletray"
[ -x "$bin" ] || { echo "frames.sh: no game at $bin (build it first)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
/usr/bin/env time -f "%e s wall, %M kB peak resident" -o "$work/time" \
  taskset -c "$core" "$bin" --headless --draw-all --seed 7 --log error --data-dir "$work/data" \
  --frame-log frames.csv --script "$here/autoplay-forty.tts"
awk -F, 'NR > 1 && $1 > 0 { t = $3 + $4 + $5; n++; if (t > 16.7) over++; if (t > worst) worst = t }
         END { printf "%d frames, %d over 16.7 ms, worst %.1f ms\n", n, over, worst }' frames.csv
echo "the slowest frames (frame, game time, logic, draw, present ms, what happened):"
awk -F, 'NR > 1 { print $3 + $4 + $5 "\t" $0 }' frames.csv | sort -rn > "$work/slowest"
head -n 5 "$work/slowest" | cut -f2 | cut -c1-200
cat "$work/time"
