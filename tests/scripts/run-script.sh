#!/usr/bin/env bash
# Runs one QA script headless in a fresh data folder: run-script.sh TILETRAY SCRIPT
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
"$bin" --headless --seed 7 --data-dir "$work/data" --script "$2"
