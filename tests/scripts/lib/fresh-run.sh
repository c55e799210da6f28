# The set-up every shell check of tests/scripts starts with, sourced as its first line:
#   source "$(dirname "$0")/lib/fresh-run.sh" "$@"
# The check's first argument is the game binary, $bin. The check then runs in a folder of
# its own, $work (removed at the end), with the data folder "$work/data", a settings folder
# of its own and no sound device, so no run sees another's files or needs a speaker.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

# A short first start, so that the data folder holds a fresh player record (at level 1).
first_start() {
  printf 'wait 0.2\n' > first.tts
  "$bin" --headless --data-dir "$work/data" --script first.tts
}

# A saved record (stdin) with the player moved from level 1 to level $1.
at_level() {
  sed -e "s/\"level\": 1,/\"level\": $1,/" -e "s/\"realLv\": 1,/\"realLv\": $1,/"
}

# Moves the player of the data folder's record from level 1 to level $1.
move_to_level() {
  "$bin" save show --data-dir "$work/data" | at_level "$1" > "level$1.json"
  grep -q "\"level\": $1," "level$1.json" || { echo "the record could not be moved to level $1"; exit 1; }
  "$bin" save import "level$1.json" --data-dir "$work/data"
}
