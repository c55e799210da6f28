#!/usr/bin/env bash
# Drawn frame costs of each panel opened over the title screen, headless, drawn every step as a
# window draws, on one core: the opening frames (the half second after the open) and the steady
# ones (the last second of three), p50 and max of logic + draw + present in ms; a panel whose
# frames pass 8 ms is marked. (The ship flying in is part of UIMainAllButton, not a panel of its own.)
#   bash tools/frames/panels.sh [BUILD_DIR] [CORE] [PANEL...]   (default build, core 0, all)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-build}"
core="${2:-0}"
shift $(( $# > 2 ? 2 : $# ))
case "$build" in /*) ;; *) build="$repo/$build" ;; esac
bin="$build/tiletray"
[ -x "$bin" ] || { echo "panels.sh: no game at $bin (build it first)" >&2; exit 1; }
panels=("$@")
if [ ${#panels[@]} -eq 0 ]; then
  panels=(UICashBonus UICoinBonus UIDailyTask UILevelUpTip UIMain UIMainAllButton UINotice UIPropTips
          UIRewardAnimation UISetting UISpaceShipCoin UISpaceShipPaypal UITips UITurntable
          UITurntableGift UITurntableProp UIWithdarwCoin UIWithdarwPaypal UIPause UILevelFailde UISignIn
          UIWithdrawalRecord UISkin UITryOutSkin UIOffers UICashoutDone)
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
printf '%-20s %9s %9s %9s %9s\n' panel open-p50 open-max steady-p50 steady-max
for p in "${panels[@]}"; do
  printf 'now 2026-12-30-10:00:00\nsdk organic yes\nsdk ads ready\nwait 6\nopen %s\nwait 3\n' "$p" > "$work/p.tts"
  rm -rf "$work/data"
  if ! taskset -c "$core" "$bin" --headless --draw-all --seed 7 --log error --data-dir "$work/data" \
       --frame-log "$work/f.csv" --script "$work/p.tts" > "$work/log" 2>&1; then
    echo "panels.sh: $p failed:" >&2
    tail -n 5 "$work/log" >&2
    continue
  fi
  awk -F, -v panel="$p" '
    function pct(a, n, q,   i, j, t) {  # the q-th share of the n values of a, by sorting a copy
      for (i = 1; i <= n; i++) s[i] = a[i]
      for (i = 2; i <= n; i++) { t = s[i]; for (j = i - 1; j >= 1 && s[j] > t; j--) s[j + 1] = s[j]; s[j + 1] = t }
      return s[int((n - 1) * q) + 1]
    }
    NR == 1 { next }
    { t[++n] = $3 + $4 + $5 }
    at == 0 && index($0, "open " panel " ") { at = n }
    END {
      if (!at) { printf "%-20s (did not open)\n", panel; exit }
      for (i = at; i < at + 30 && i <= n; i++) o[++no] = t[i]
      for (i = n - 59; i <= n; i++) if (i > at + 30) st[++ns] = t[i]
      om = pct(o, no, 1); sm = pct(st, ns, 1)
      printf "%-20s %9.2f %9.2f %9.2f %9.2f%s\n", panel, pct(o, no, 0.5), om, pct(st, ns, 0.5), sm,
             (om > 8 || sm > 8) ? "  over 8 ms" : ""
    }' "$work/f.csv"
done
