#!/usr/bin/env bash
# Fails when a source file includes a header from a folder that its own folder may not use.
#   scripts/check_includes.sh [source tree]
#
# The table below is the one place that says which folder may include from which: each layer
# uses only the layers before it, and the folders' CMakeLists.txt link the same libraries. A
# file belongs to the longest folder of the table that holds it (tests/support/ before
# tests/); it may always include from its own folder, and an include without a folder (a
# header beside the file or made by the build) is its own. Every folder that holds sources
# must stand in the table, so a new folder is placed in the layers before it builds in CI.
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)

# folder          the folders it may include from besides its own; * for any
rules='
solunar
platform          solunar
controls          platform solunar
calendar          controls platform solunar
printing          calendar controls platform solunar
journal           calendar controls platform solunar
quillmere         calendar printing journal controls platform solunar
companion         controls platform solunar
quillwatch        companion controls platform solunar
tests/support     controls platform solunar
fuzz              journal platform solunar
tests             *
tools             *
bench             *
'

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked files and new ones not yet added, as they stand in the working tree.
  files=$(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' '*.h.in' |
          while read -r f; do [ -f "$f" ] && echo "$f"; done)
else
  files=$(find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \
          -o -name '*.h.in' \) -print | sed 's|^\./||')
fi

# shellcheck disable=SC2086
printf '%s\n' $files | awk -v rules="$rules" '
  BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; i++) {
      if (split(lines[i], words, /[ \t]+/) == 0) continue
      folder = words[1]
      folders[folder] = 1
      allowed[folder] = " "
      for (j = 2; j in words; j++) allowed[folder] = allowed[folder] words[j] " "
    }
  }
  # The folder of the table that holds `path`, the longest one; empty for none.
  function roomOf(path,    best, f) {
    best = ""
    for (f in folders)
      if (index(path, f "/") == 1 && length(f) > length(best)) best = f
    return best
  }
  {
    file = $0
    room = roomOf(file)
    if (room == "") {
      if (file ~ /\//) {
        top = file; sub(/\/.*/, "", top)
        unplaced[top] = 1
      }
      next
    }
    checked++
    line = 0
    while ((getline text < file) > 0) {
      line++
      if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      header = text
      sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", header)
      sub(/".*/, "", header)
      if (header !~ /\//) continue
      from = roomOf(header)
      if (from == room || allowed[room] ~ / \* /) continue
      if (from != "" && index(allowed[room], " " from " ")) continue
      others = allowed[room] == " " ? "its own folder" : substr(allowed[room], 2, length(allowed[room]) - 2)
      printf "%s:%d: includes \"%s\", but %s/ may include only from %s\n", file, line, header,
             room, others
      bad++
    }
    close(file)
  }
  END {
    for (top in unplaced) {
      printf "%s/ holds sources but has no line in the table of scripts/check_includes.sh\n", top
      bad++
    }
    if (bad) exit 1
    printf "includes: each of %d files includes only from the folders its layer may use\n", checked
  }'
