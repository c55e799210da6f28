#!/usr/bin/env bash
# Fails when a C++ file of the project is not as clang-format (.clang-format at the root)
# writes it, naming each such file; the fix is `clang-format -i FILE`.
#   check-format.sh ROOT [FILE...]   the files given, else every .h and .cpp that git
#                                    tracks under src/ tests/ bench/ fuzz/ tools/
set -uo pipefail
root="$1"
shift
cd "$root" || exit 2
command -v clang-format > /dev/null || { echo "check-format: clang-format is not installed (scripts/deps.sh)"; exit 2; }
if [ $# -gt 0 ]; then
  files=("$@")
elif git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
    'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp')
else
  mapfile -t files < <(find src tests bench fuzz tools -name '*.h' -o -name '*.cpp' | sort)
fi
bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if ! clang-format --dry-run --Werror --style=file "$f" > /dev/null 2>&1; then bad+=("$f"); fi
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: ${#bad[@]} file(s) are not as clang-format writes them (clang-format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
