#!/usr/bin/env bash
# The format check refuses a file clang-format would change and names it, and passes the
# same file once formatted: unformatted-test.sh ROOT.
set -uo pipefail
root="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/.clang-format" "$work/"
mkdir -p "$work/src"
printf 'int  Sum( int a,int b ){return a+b;}\n' > "$work/src/Planted.cpp"
out="$("$here/check-format.sh" "$work" src/Planted.cpp)"
code=$?
[ "$code" -eq 1 ] || { echo "an unformatted file passed the check (exit $code): $out"; exit 1; }
grep -q "src/Planted.cpp" <<< "$out" || { echo "the check did not name the file: $out"; exit 1; }
clang-format -i --style=file "$work/src/Planted.cpp"
"$here/check-format.sh" "$work" src/Planted.cpp > /dev/null || { echo "the formatted file was refused"; exit 1; }
echo "format check: an unformatted file is refused, its formatted form passes"
