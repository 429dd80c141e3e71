#!/usr/bin/env bash
# Checks that the C++ sources (*.h, *.cpp under src, tests, tools, bench and
# fuzz) are formatted as the root .clang-format says, without changing them.
#
# Usage: scripts/check-format.sh [REV]
#   REV given: the tracked files that changed since that git revision;
#   no REV:    every tracked file.
# Prints each file that is not formatted and exits 1 if there is any, 0 when
# all are, 2 when the check can not run. `clang-format --dry-run FILE` shows
# what would change in a file; `clang-format -i FILE` formats it.
# CLANG_FORMAT names another clang-format program (default clang-format, the
# Debian clang-format 14 that scripts/deps.sh installs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if [ $# -gt 1 ] || [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
    echo "Usage: scripts/check-format.sh [REV]" >&2
    exit 2
fi

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
    echo "check-format: $clang_format not found (scripts/deps.sh installs it)" >&2
    exit 2
fi
version=$("$clang_format" --version)
case "$version" in
*"version 14."*) ;;
*) echo "check-format: the sources are formatted with clang-format 14; this is: $version" >&2 ;;
esac

# Git path patterns: '*' matches across '/', so these take every folder level.
patterns=()
for dir in src tests tools bench fuzz; do
    patterns+=("$dir/*.h" "$dir/*.cpp")
done

files=()
if [ $# -eq 1 ]; then
    rev=$1
    if ! git rev-parse --verify --quiet "$rev^{commit}" >/dev/null; then
        echo "check-format: not a git revision: $rev" >&2
        exit 2
    fi
    # Changed since REV in the working tree (committed or not); deleted files
    # have nothing to check.
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(git diff -z --name-only --diff-filter=d "$rev" -- "${patterns[@]}")
else
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(git ls-files -z -- "${patterns[@]}")
fi

checked=0
unformatted=0
for file in "${files[@]}"; do
    # A tracked file deleted from the working tree is not checked.
    [ -f "$file" ] || continue
    checked=$((checked + 1))
    if ! "$clang_format" --dry-run -Werror --style=file "$file" >/dev/null 2>&1; then
        echo "$file"
        unformatted=$((unformatted + 1))
    fi
done

if [ "$unformatted" -gt 0 ]; then
    echo "check-format: $unformatted of $checked files are not formatted" >&2
    exit 1
fi
echo "check-format: $checked files formatted" >&2
