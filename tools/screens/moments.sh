#!/usr/bin/env bash
# Re-makes docs/screens/moments/: plays every script of tools/screens/moments/ headless at
# 540x960 and at 1080x1920, each in a fresh data folder on the same seed, and keeps palette
# copies of the shots (pngquant, which moments.py needs) with the page that sets each moment
# before beside after.
#   bash tools/screens/moments.sh [BUILD_DIR] [after|before]   (default build, after)
# `before` is for a build of the commit before the effects work (its source's commit is noted
# in before/COMMIT); the scripts use only lines that game knows too.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-build}"
which="${2:-after}"
case "$build" in /*) ;; *) build="$(pwd)/$build" ;; esac
case "$which" in after|before) ;; *) echo "moments.sh: the set is after or before, not $which" >&2; exit 2 ;; esac
bin="$build/tiletray"
[ -x "$bin" ] || { echo "moments.sh: no game at $bin (build it first)" >&2; exit 1; }
out="$repo/docs/screens/moments"

scripts=(play closeup guide reward cash cashout states settings wheel ship)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
paths=()
for name in "${scripts[@]}"; do paths+=("$here/moments/$name.tts"); done
for size in 540x960 1080x1920; do
  mkdir -p "$work/shots/$size"
  for name in "${scripts[@]}"; do
    rm -rf "$work/data"
    mkdir -p "$work/data"
    printf '5c1e3f0a9b7d4e26a8c0f1b2d3e4a5b6\n' > "$work/data/device-id"
    if ! (cd "$work/shots/$size" && "$bin" --headless --window "$size" --seed 7 --data-dir "$work/data" \
          --script "$here/moments/$name.tts" > "$work/$name-$size.log" 2>&1); then
      echo "moments.sh: moments/$name.tts failed at $size:" >&2
      tail -n 20 "$work/$name-$size.log" >&2
      exit 1
    fi
  done
done
if [ "$which" = before ]; then
  # The build's own source tree names the commit the pictures came from.
  source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
  commit="$(git -C "${source_dir:-$build}" rev-parse --short HEAD 2>/dev/null || echo unknown)"
  mkdir -p "$out/before"
  printf '%s\n' "$commit" > "$out/before/COMMIT"
fi
/usr/bin/python3 "$here/moments.py" "$work/shots" "$out" "$which" "${paths[@]}"
