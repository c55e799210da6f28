#!/usr/bin/env bash
# Peak resident memory once every panel has been opened (memory.tts), headless and in a window
# (under xvfb-run when there is no display), with what the resident pages are made of.
#   bash tools/screens/memory.sh [BUILD_DIR]      (default build)
# Prints, for each mode, VmHWM (the peak) and VmRSS from /proc, and the resident kilobytes of
# the largest mappings: the heap and anonymous memory, the game itself, each shared library.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"

# Plays memory.tts in a fresh folder and reads the figures while its last screenshot waits.
measure() {
  local mode="$1" bin="$2" work pid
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
  for _ in $(seq 600); do
    # The main thread waits in the pipe's open for a reader.
    [ "$(cat "/proc/$pid/wchan" 2> /dev/null)" = wait_for_partner ] && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  if ! kill -0 "$pid" 2> /dev/null; then
    echo "memory.sh: the $mode run ended before every panel was open:" >&2
    tail -n 20 "$work/log" >&2
    rm -rf "$work"
    return 1
  fi
  echo "== $mode: $(grep -E '^Vm(HWM|RSS)' "/proc/$pid/status" | tr -s ' \t' ' ' | paste -sd ' ')"
  if [ "$mode" = window ] && command -v xwininfo > /dev/null && ! xwininfo -root -tree | grep -q '"tiletray"'; then
    echo "   (no window was opened: this build plays a script headless only)"
  fi
  # Resident kB by mapping: file-backed ones by file name, the rest by their kind.
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous]" : $6; sub(".*/", "", name) }
    /^Rss:/ { rss[name] += $2; total += $2 }
    END { for (n in rss) if (rss[n] >= 512) printf "  %8d kB  %s\n", rss[n], n; printf "  %8d kB  in all\n", total }
  ' "/proc/$pid/smaps" | sort -rn | head -n 16
  cat "$work/opened.png" > /dev/null
  wait "$pid" || { echo "memory.sh: the $mode run failed:" >&2; tail -n 20 "$work/log" >&2; }
  rm -rf "$work"
}

if [ "${1:-}" = --window-inside ]; then
  measure window "$2"
  exit
fi
build="${1:-build}"
case "$build" in /*) ;; *) build="$repo/$build" ;; esac
bin="$build/tiletray"
[ -x "$bin" ] || { echo "memory.sh: no game at $bin (build it first)" >&2; exit 1; }
measure headless "$bin"
if [ -n "${DISPLAY:-}" ]; then
  measure window "$bin"
elif command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --window-inside "$bin"
else
  echo "== window: no display and no xvfb-run, not measured"
fi
