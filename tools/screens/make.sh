#!/usr/bin/env bash
# Re-makes docs/screens/ and docs/screens.md: plays every screen script of this folder headless,
# each in a fresh data folder on the same seed, and keeps a smaller copy of each screenshot.
#   bash tools/screens/make.sh [BUILD_DIR]      (default build; run from anywhere)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-build}"
case "$build" in /*) ;; *) build="$repo/$build" ;; esac
bin="$build/tiletray"
[ -x "$bin" ] || { echo "make.sh: no game at $bin (build it first)" >&2; exit 1; }

# The order of the page.
scripts=(start play outcome bonus ship wheel signin tasks shop redeem cashout moment offers)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
mkdir -p "$work/shots"
paths=()
for name in "${scripts[@]}"; do
  script="$here/$name.tts"
  paths+=("$script")
  rm -rf "$work/data"
  # A device id of its own is drawn from the system's entropy; a fixed one keeps the settings
  # picture the same from run to run.
  mkdir -p "$work/data"
  printf '5c1e3f0a9b7d4e26a8c0f1b2d3e4a5b6\n' > "$work/data/device-id"
  # Screenshots land in the working folder.
  if ! (cd "$work/shots" && "$bin" --headless --seed 7 --data-dir "$work/data" --script "$script" \
        > "$work/$name.log" 2>&1); then
    echo "make.sh: $name.tts failed:" >&2
    tail -n 20 "$work/$name.log" >&2
    exit 1
  fi
done
/usr/bin/python3 "$here/page.py" "$work/shots" "$repo/docs/screens" "$repo/docs/screens.md" "${paths[@]}"
