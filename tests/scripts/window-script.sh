#!/usr/bin/env bash
# A QA script played in a real window, as a player meets the game: under Xvfb, with SDL's
# X11 driver, every step drawn and shown. The script passes through the title screen, the
# play screen, a level played to its end and the level-passed panel; its last screenshot
# is read back from the window. Without xvfb-run (Debian's xvfb) the check says so and is
# skipped, never passed.
scripts="$(cd "$(dirname "$0")" && pwd)"
source "$scripts/lib/fresh-run.sh" "$@"
if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is missing (scripts/deps.sh installs xvfb): the window script is skipped"
  exit 77
fi
# Under AddressSanitizer, what the window's system libraries keep till exit is not the game's.
export LSAN_OPTIONS="suppressions=$scripts/lib/window-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cp "$scripts/level-pass-collect.tts" window.tts
printf 'screenshot %s\n' "$work/window.png" >> window.tts
# Vsync off: each step is shown as soon as it is drawn, so the check takes no longer than
# the drawing; a small window keeps the drawing short.
SDL_VIDEODRIVER=x11 SDL_RENDER_VSYNC=0 xvfb-run -a "$bin" --seed 7 --window 135x240 --data-dir "$work/data" \
  --script window.tts
/usr/bin/python3 - "$work/window.png" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1])
assert image.size == (135, 240), f"the window's screenshot is {image.size}, not 135x240"
colours = len(set(image.convert("RGB").getdata()))
assert colours > 200, f"the window's screenshot has {colours} colours: nothing was drawn"
PY
echo "window script: ok"
