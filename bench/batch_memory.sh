#!/usr/bin/env bash
# Memory of `scour batch` against the number of projects: the peak resident
# memory (/usr/bin/time's maximum resident set size) of a batch of SMALL and
# of LARGE projects, the summary written to a file (--csv) and to standard
# output, and what each further project costs. Prints figures; asserts
# nothing.
#
# Usage: bench/batch_memory.sh [SCOUR-EXECUTABLE] [SMALL] [LARGE]
# The projects are one example named again and again (a short relative name,
# so that the command line stays small: its words are part of what grows).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
scour="$(realpath "${1:-$here/../build/bench/src/cli/scour}")"
small="${2:-5000}"
large="${3:-50000}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$here/../examples/abutment-english.scf" "$work/a.scf"
cd "$work"

# Peak resident memory in KB of a batch of N projects; Target "csv" or "stdout".
peak() {
    local n=$1 target=$2 names
    names=$(yes a.scf | head -n "$n" | tr '\n' ' ')
    if [ "$target" = csv ]; then
        # shellcheck disable=SC2086
        /usr/bin/time -f %M -o "$work/peak" "$scour" batch $names --csv "$work/summary.csv" > /dev/null
    else
        # shellcheck disable=SC2086
        /usr/bin/time -f %M -o "$work/peak" "$scour" batch $names > "$work/summary.csv"
    fi
    cat "$work/peak"
}

for target in csv stdout; do
    a=$(peak "$small" "$target")
    b=$(peak "$large" "$target")
    per=$(( (b - a) * 1024 / (large - small) ))
    printf 'scour batch to %-6s, %6d projects:        %8d KB\n' "$target" "$small" "$a"
    printf 'scour batch to %-6s, %6d projects:        %8d KB\n' "$target" "$large" "$b"
    printf 'scour batch to %-6s, memory per further project: %4d bytes (%d bytes of summary each)\n' \
        "$target" "$per" $(( $(stat -c %s "$work/summary.csv") / large ))
done
