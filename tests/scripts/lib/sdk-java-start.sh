#!/usr/bin/env bash
# --sdk-java at start: sdk-java-start.sh TILETRAY DOUBLE_JAR. A class path without the
# SDK's class and a machine without a JVM each end the run with one error line and exit 2,
# before any window; the double's jar starts the game, which runs its first second.
set -uo pipefail
bin="$1"
jar="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
status=0

expect_exit2() {
  local what="$1" pattern="$2"
  shift 2
  "$@" > "$work/out" 2> "$work/err"
  local code=$?
  if [ $code -ne 2 ] || [ "$(grep -c '^tiletray: ' "$work/err")" -ne 1 ] || ! grep -q "$pattern" "$work/err"; then
    echo "$what: expected exit 2 and one line naming '$pattern', got exit $code:"
    cat "$work/err"
    status=1
  fi
}

# Without --headless: the error must come before a window is asked for.
expect_exit2 "a jar without the SDK class" "no class com.quorva.sdk.QuorvaVexa" \
  "$bin" --sdk-java "$work/none.jar" --data-dir "$work/data"
expect_exit2 "no JVM" "no JVM found" env JAVA_HOME="$work" PATH="$work" \
  "$bin" --headless --sdk-java "$jar" --data-dir "$work/data"
if ! "$bin" --headless --sdk-java "$jar" --data-dir "$work/data" > "$work/out" 2>&1; then
  echo "the game did not run on the double:"
  tail -n 20 "$work/out"
  status=1
fi
grep -q '"call":"init"' "$work/data/sdk-calls.jsonl" || { echo "the double journalled no init"; status=1; }
exit $status
