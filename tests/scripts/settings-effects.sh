#!/usr/bin/env bash
# The settings panel's Effects switch: turned off, it is kept in the data folder's
# settings file at once and holds after a restart, with the player record left as it was;
# a damaged file reads as on, with a log line; --no-effects wins over the switch for its
# run, showing it off and out of reach, and changes nothing stored.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
play() {  # play SCRIPT-TEXT [FLAGS...]: one start of the game on the data folder ($data, else data)
  local text="$1"
  shift
  printf '%s\n' "$text" > run.tts
  "$bin" --headless --seed 7 --data-dir "$work/${data:-data}" "$@" --script run.tts > run.log 2>&1
}
open_settings='now 2026-12-30-19:30:00
wait 6
tap UILogin/BtnSetting
wait 0.5'

first_start > /dev/null 2>&1
cp -r data twin
play "$open_settings
expect UISetting/BG/ToggleEffects toggle true
expect UISetting/BG/ToggleEffects interactable true
tap UISetting/BG/ToggleEffects
expect UISetting/BG/ToggleEffects toggle false
expect UISetting fits true
quit" || fail "the switch did not turn off" run.log
grep -q '"effects":false' data/settings.json || fail "the switch was not written at once" data/settings.json
# The same run without the tap leaves the same save files: the switch is kept apart.
data=twin play "$open_settings
quit" || fail "the run without the switch failed" run.log
"$bin" save show --data-dir "$work/data" > switched.json
"$bin" save show --data-dir "$work/twin" > twin.json
diff switched.json twin.json > saves.diff || fail "the switch changed the player's save files" saves.diff
[ ! -e twin/settings.json ] || fail "a run that did not touch the switch wrote the settings file" twin/settings.json

# A restart: the switch holds.
play "$open_settings
expect UISetting/BG/ToggleEffects toggle false
quit" || fail "the switch did not hold across a restart" run.log

# --no-effects wins: the switch shows off and cannot be reached, even when it is on.
printf '{"effects":true}\n' > data/settings.json
play "$open_settings
expect UISetting/BG/ToggleEffects toggle false
expect UISetting/BG/ToggleEffects interactable false
expect UISetting/BG/ToggleEffects disabledlook true
tap UISetting/BG/ToggleEffects
expect UISetting/BG/ToggleEffects toggle false
quit" --no-effects || fail "--no-effects did not win over the switch" run.log
grep -q '"effects":true' data/settings.json || fail "a run under --no-effects changed the stored switch" data/settings.json

# Damaged files read as on, with a log line naming the file, and the next change mends them.
for damaged in '{"effects": nope' '"off"' '{"effects": 0}'; do
  printf '%s' "$damaged" > data/settings.json
  play "$open_settings
expect UISetting/BG/ToggleEffects toggle true
expect UISetting/BG/ToggleEffects interactable true
quit" || fail "the damaged file $damaged did not read as on" run.log
  grep -q 'settings: .*settings.json is damaged' run.log || fail "no log line for the damaged file $damaged" run.log
done
play "$open_settings
tap UISetting/BG/ToggleEffects
quit" || fail "the switch could not be turned off over a damaged file" run.log
grep -q '"effects":false' data/settings.json || fail "the change did not write over the damaged file" data/settings.json
echo "effects switch: ok"
