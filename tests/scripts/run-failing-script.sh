#!/usr/bin/env bash
# Runs a QA script that must fail and checks that the runner, not a crash, stopped it at
# the line and for the reason the script names in its comment
#   # expect-fail: LINE: REGEX
# (REGEX, an extended regular expression, must match the whole reason the runner gives).
#   run-failing-script.sh TILETRAY SCRIPT
set -uo pipefail
bin="$1"
script="$2"
expect="$(grep -m1 -E '^# expect-fail: [0-9]+: ' "$script")" || {
  echo "$script has no '# expect-fail: LINE: REGEX' line"
  exit 1
}
expect="${expect#\# expect-fail: }"
want_line="${expect%%: *}"
want_reason="${expect#*: }"
want_text="$(sed -n "${want_line}p" "$script")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
  "$bin" --headless --seed 7 --data-dir "$work/data" --script "$script" 2> stderr.txt
code=$?
# The runner's failure is exit code 1; anything else (a signal is 128 and up) is not it.
if [ "$code" -ne 1 ]; then
  echo "expected the runner's failure (exit 1), got exit $code"
  cat stderr.txt
  exit 1
fi
# The runner prints "SCRIPT:LINE: TEXT" and then the reason on the next line, indented.
at="$(grep -n -F -x -- "$script:$want_line: $want_text" stderr.txt | head -n1 | cut -d: -f1)"
if [ -z "$at" ]; then
  echo "the runner did not stop at line $want_line ($want_text)"
  cat stderr.txt
  exit 1
fi
reason="$(sed -n "$((at + 1))p" stderr.txt)"
if ! [[ "$reason" =~ ^\ \ ($want_reason)$ ]]; then
  echo "the reason was '$reason', expected it to match '$want_reason'"
  cat stderr.txt
  exit 1
fi
echo "failed as expected at line $want_line: ${reason#  }"
