#!/usr/bin/env bash
# The look-alike check passes a copy of the shipped skins and fails the same copy with one
# tile face written over another, naming that pair.
# usage: look-alike-test.sh PYTHON REPOSITORY
set -uo pipefail
python=${1:?usage: $0 PYTHON REPOSITORY}
repo=${2:?usage: $0 PYTHON REPOSITORY}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$repo/resources/Image/Skins/6" "$tmp/"
out=$("$python" "$repo/tools/art/apart.py" --skins "$tmp" 2>&1)
[ $? -eq 0 ] || { echo "FAIL: the shipped gems do not pass:"; echo "$out"; exit 1; }
cp "$tmp/6/cube_15.png" "$tmp/6/cube_14.png"
out=$("$python" "$repo/tools/art/apart.py" --skins "$tmp" 2>&1)
rc=$?
[ $rc -eq 1 ] || { echo "FAIL: exit $rc with a face copied over another:"; echo "$out"; exit 1; }
grep -qF "skin 6: kinds 14 and 15 look alike in grey" <<<"$out" ||
  { echo "FAIL: the copied pair is not named:"; echo "$out"; exit 1; }
echo "the look-alike check refused the copied face and passed the shipped ones"
