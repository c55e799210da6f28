#!/usr/bin/env bash
# Runs one QA script headless in a fresh data folder: run-script.sh TILETRAY SCRIPT
set -euo pipefail
bin="$1"
script="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$bin" --headless --seed 7 --data-dir "$work/data" --script "$script"
