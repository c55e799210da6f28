#!/usr/bin/env bash
# tiletray-preview given a template with a value of the wrong type: it names the template
# and the field, exits 1 and does not crash. The templates sit in a scratch resource root
# that links the shipped folders and adds a folder of its own.
source "$(dirname "$0")/lib/fresh-run.sh" "$@"
preview="$(dirname "$bin")/tiletray-preview"
resources="$(cd "$(dirname "$0")/../../resources" && pwd)"
mkdir -p root/Test
for folder in "$resources"/*; do ln -s "$folder" "root/$(basename "$folder")"; done
export TT_RESOURCE_DIR="$work/root"

# The shipped settings panel renders from this root: the root itself is sound.
"$preview" Prefabs/UI/UISetting ok.png 2>/dev/null || { echo "a shipped template does not render"; exit 1; }

# NAME JSON KEY: the template Test/NAME holds JSON, whose fault lies at KEY.
hostile() {
  printf '%s\n' "$2" > "root/Test/$1.json"
  set +e
  "$preview" "Test/$1" "$1.png" 2> "$1.err"
  local code=$?
  set -e
  [ "$code" -eq 1 ] || { echo "Test/$1: exit $code, not 1"; cat "$1.err"; exit 1; }
  grep -q "^tiletray-preview: template Test/$1: .*$3" "$1.err" || {
    echo "Test/$1: the error names not the template and $3"; cat "$1.err"; exit 1; }
  [ ! -e "$1.png" ] || { echo "Test/$1: a picture was written"; exit 1; }
}
hostile Stretch '{"stretch": 1}' '"stretch"'
hostile ChildStretch '{"children": [{"name": "A", "stretch": "yes"}]}' '"stretch"'
hostile ComponentFlag '{"components": [{"type": "Text", "wrap": 1}]}' '"wrap"'
hostile Options '{"components": [{"type": "Dropdown", "options": 5}]}' '"options"'
hostile Piece '{"template": "Test/Stretch"}' 'includes "Test/Stretch"'
echo "preview refuses hostile templates by name: ok"
