#!/usr/bin/env bash
# Refuses every include that gets round the layer views (cmake/TT.cmake): a path with a
# ".." in it ("../data/PlayerData.h" from src/frame/ is found beside the file, and
# "frame/../data/PlayerData.h" through the view's link), a path from the root, and an
# include of a macro, whose file no one can see. An include names its header from src/
# ("data/PlayerData.h") or beside the file ("Tool.h"); __has_include is held to the same.
# usage: no-climbing-includes.sh DIR...   prints FILE:LINE: for each one; exit 1 if any.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 DIR..." >&2; exit 2; }
for dir in "$@"; do
  [ -d "$dir" ] || { echo "$0: no folder $dir" >&2; exit 2; }
done

directive='^[[:space:]]*#[[:space:]]*(include_next|include|import)([^_[:alnum:]].*)?$'
has_include='__has_include(_next)?[[:space:]]*\([[:space:]]*([<"][^">]*[">])'
found=0

# refuse FILE LINE TEXT PATH: says why PATH, as written in TEXT, is refused, if it is.
refuse() {
  local path=$4 why=""
  if [[ $path =~ (^|/)\.\.(/|$) ]]; then
    why='climbs out with ".."'
  elif [[ $path == /* ]]; then
    why="names a path from the root"
  fi
  if [ -n "$why" ]; then
    echo "$1:$2: $3"
    echo "  the include $why: name the header from src/ (\"data/PlayerData.h\"), as the layer views allow"
    found=1
  fi
}

while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  if [[ $text =~ $directive ]]; then
    target=${BASH_REMATCH[2]}
    target=${target#"${target%%[![:space:]]*}"}
    if [[ $target =~ ^\<([^>]*)\> || $target =~ ^\"([^\"]*)\" ]]; then
      refuse "$file" "$line" "$text" "${BASH_REMATCH[1]}"
    else
      echo "$file:$line: $text"
      echo "  an include of a macro: the layer views cannot tell where it leads; name the header"
      found=1
    fi
  fi
  left=$text
  while [[ $left =~ $has_include ]]; do
    spelled=${BASH_REMATCH[2]}
    left=${left#*"${BASH_REMATCH[0]}"}
    refuse "$file" "$line" "$text" "${spelled:1:${#spelled}-2}"
  done
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inl' \
  '^[[:space:]]*#[[:space:]]*(include|import)|__has_include' "$@" | sort -t: -k1,1 -k2,2n || true)

exit $found
