#!/usr/bin/env bash
# Peak resident memory once every panel has been opened (memory.tts), headless and in a window
# (under xvfb-run when there is no display), with what the resident pages are made of.
#   bash tools/screens/memory.sh [BUILD_DIR] [ROUNDS]      (default build, 1 round)
# Prints, for each mode, VmHWM (the peak) and VmRSS from /proc, and the resident kilobytes of
# the largest mappings: the heap and anonymous memory, the game itself, each shared library.
# In a window the bare SDL2 program memory_bare (one window, one line of text, one frame) is
# measured beside the game, round after round, and the game's peak is given as a share of
# its peak (min/median/max over the rounds).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"

# Waits up to a minute until process pid's main thread waits in a named pipe's open for a
# reader (where the figures are read); false when the process has ended instead.
wait_in_pipe() {
  local pid="$1"
  for _ in $(seq 600); do
    [ "$(cat "/proc/$pid/wchan" 2> /dev/null)" = wait_for_partner ] && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2> /dev/null
}

# Plays memory.tts in a fresh folder and reads the figures while its last screenshot waits.
measure() {
  local mode="$1" bin="$2" lines="${3:-16}" work pid
  work="$(mktemp -d)"
  # No wait for the display's refresh: a window run draws each step as fast as it can.
  export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=0
  local flags=(--seed 7 --data-dir "$work/data" --script "$here/memory.tts")
  [ "$mode" = headless ] && flags=(--headless "${flags[@]}")
  # The script's screenshot goes into a named pipe: the game waits there, every panel open,
  # until the figures have been read and the pipe is drained.
  mkfifo "$work/opened.png"
  (cd "$work" && exec "$bin" "${flags[@]}" > "$work/log" 2>&1) &
  pid=$!
  if ! wait_in_pipe "$pid"; then
    echo "memory.sh: the $mode run ended before every panel was open:" >&2
    tail -n 20 "$work/log" >&2
    rm -rf "$work"
    return 1
  fi
  echo "== $mode: $(grep -E '^Vm(HWM|RSS)' "/proc/$pid/status" | tr -s ' \t' ' ' | paste -sd ' ')"
  peak="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
  if [ "$mode" = window ] && command -v xwininfo > /dev/null && ! xwininfo -root -tree | grep -q '"tiletray"'; then
    echo "   (no window was opened: this build plays a script headless only)"
  fi
  # Resident kB by mapping: file-backed ones by file name, the rest by their kind.
  [ "$lines" -gt 0 ] && awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous]" : $6; sub(".*/", "", name) }
    /^Rss:/ { rss[name] += $2; total += $2 }
    END { for (n in rss) if (rss[n] >= 512) printf "  %8d kB  %s\n", rss[n], n; printf "  %8d kB  in all\n", total }
  ' "/proc/$pid/smaps" | sort -rn | head -n "$lines"
  cat "$work/opened.png" > /dev/null
  wait "$pid" || { echo "memory.sh: the $mode run failed:" >&2; tail -n 20 "$work/log" >&2; }
  rm -rf "$work"
}

# The bare program's peak, read while it waits in its pipe with its one frame drawn.
measure_bare() {
  local bare="$1" work pid
  work="$(mktemp -d)"
  mkfifo "$work/hold"
  SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=0 "$bare" "$repo/resources/Fonts/UI-Bold.otf" "$work/hold" > "$work/log" 2>&1 &
  pid=$!
  if ! wait_in_pipe "$pid"; then
    echo "memory.sh: the bare program ended before its frame was drawn:" >&2
    cat "$work/log" >&2
    rm -rf "$work"
    return 1
  fi
  echo "== bare window: $(grep -E '^Vm(HWM|RSS)' "/proc/$pid/status" | tr -s ' \t' ' ' | paste -sd ' ')"
  peak="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
  cat "$work/hold" > /dev/null
  wait "$pid" || true
  rm -rf "$work"
}

# Game and bare program in turns; the breakdown of the game's pages on the first round only.
windows() {
  local bin="$1" rounds="$2" bare="$(dirname "$1")/memory_bare" ratios="" game r
  for r in $(seq "$rounds"); do
    measure window "$bin" "$([ "$r" = 1 ] && echo 16 || echo 0)"
    game="$peak"
    [ -x "$bare" ] || { echo "   (no memory_bare beside the game: the bare window is not measured)"; continue; }
    measure_bare "$bare"
    ratios="$ratios $(awk -v g="$game" -v b="$peak" 'BEGIN { printf "%.3f", g / b }')"
  done
  [ -n "$ratios" ] && echo "$ratios" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '
    { v[NR] = $1 } END { printf "window peak over the bare window'"'"'s (goal <= 1.5x): min %.2fx  median %.2fx  max %.2fx  (%d rounds)\n", v[1], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR], NR }'
  return 0
}

if [ "${1:-}" = --window-inside ]; then
  windows "$2" "$3"
  exit
fi
build="${1:-build}"
rounds="${2:-1}"
case "$build" in /*) ;; *) build="$repo/$build" ;; esac
bin="$build/tiletray"
[ -x "$bin" ] || { echo "memory.sh: no game at $bin (build it first)" >&2; exit 1; }
measure headless "$bin"
if [ -n "${DISPLAY:-}" ]; then
  windows "$bin" "$rounds"
elif command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --window-inside "$bin" "$rounds"
else
  echo "== window: no display and no xvfb-run, not measured"
fi
