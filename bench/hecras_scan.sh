#!/usr/bin/env bash
# Scanning a large HEC-RAS geometry file: `scour hecras MODEL.prj list` against
# a plain line scan (`grep -c "Type RM Length"`) of the same file. Prints the
# best of a few runs of each and their ratio; asserts nothing.
#
# Usage: bench/hecras_scan.sh [SCOUR-EXECUTABLE] [SIZE-MB] [LONG-LINE-MB]
# The geometry file is built in a temporary folder by repeating a real model
# (tests/data/sections/napa) and removed afterwards. A second file, the model
# followed by one line of LONG-LINE-MB (default 1024) without a line end
# (a file cut off in a huge line), is listed and its first section read: the
# time grows with the file's size, whatever the length of its lines.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
scour="${1:-$here/../build/h-sections/src/cli/scour}"
size_mb="${2:-110}"
long_mb="${3:-1024}"
model="$here/../tests/data/sections/napa"
runs=7

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf 'Proj Title=Benchmark\nCurrent Plan=p01\n' > "$work/BIG.prj"
printf 'Geom File=g01\n' > "$work/BIG.p01"
copies=$(( size_mb * 1024 * 1024 / $(stat -c %s "$model/NAPA.g01") + 1 ))
for ((i = 0; i < copies; i++)); do cat "$model/NAPA.g01"; done > "$work/BIG.g01"
bytes=$(stat -c %s "$work/BIG.g01")

# Best of $runs runs of "$@": wall time and processor time in seconds. Output
# goes to a file: GNU grep stops at the first match when it writes to
# /dev/null. The
# processor time is perf's task clock when perf is installed (the rusage
# figures of very short runs are coarse), else user + system time. On a
# shared machine the processor time is the steadier figure.
best() {
    local best_wall="" best_cpu=""
    for ((r = 0; r < runs; r++)); do
        local times wall cpu
        if command -v perf > /dev/null; then
            times=$(perf stat -x, -e task-clock "$@" 2>&1 > "$work/out" | awk -F, '/task-clock/ { print $1 / 1000 }')
            wall=$( { TIMEFORMAT="%3R"; time "$@" > "$work/out"; } 2>&1 | tail -1)
            cpu=$times
        else
            times=$( { TIMEFORMAT="%3R %3U %3S"; time "$@" > "$work/out"; } 2>&1 | tail -1)
            read -r wall user sys <<< "$times"
            cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
        fi
        best_wall=$(awk -v a="$wall" -v c="$best_wall" 'BEGIN { if (c == "" || a < c) c = a; print c }')
        best_cpu=$(awk -v a="$cpu" -v c="$best_cpu" 'BEGIN { if (c == "" || a < c) c = a; print c }')
    done
    echo "$best_wall $best_cpu"
}

records=$(grep -c "Type RM Length" "$work/BIG.g01")
listed=$("$scour" hecras "$work/BIG.prj" list | wc -l)
read -r grep_wall grep_cpu <<< "$(best grep -c "Type RM Length" "$work/BIG.g01")"
read -r scour_wall scour_cpu <<< "$(best "$scour" hecras "$work/BIG.prj" list)"

awk -v mb="$(( bytes / 1024 / 1024 ))" -v rec="$records" -v lst="$listed" \
    -v gw="$grep_wall" -v gc="$grep_cpu" -v sw="$scour_wall" -v sc="$scour_cpu" 'BEGIN {
    printf "geometry file: %d MB, %d records, %d lines listed\n", mb, rec, lst
    printf "%-30s %8s %8s\n", "", "wall s", "cpu s"
    printf "%-30s %8.3f %8.3f\n", "grep -c \"Type RM Length\"", gw, gc
    printf "%-30s %8.3f %8.3f\n", "scour hecras ... list", sw, sc
    printf "%-30s %8.2f %8.2f\n", "ratio", sw / gw, (gc > 0 ? sc / gc : 0)
}'

# The model and one long line without its end.
printf 'Geom File=g02\n' > "$work/BIG.p01"
{ cat "$model/NAPA.g01"; head -c $(( long_mb * 1024 * 1024 )) /dev/zero | tr '\0' 'x'; } > "$work/BIG.g02"
long_bytes=$(stat -c %s "$work/BIG.g02")
station=$("$scour" hecras "$work/BIG.prj" list | awk '$NF ~ /^[0-9.]+$/ { print $NF; exit }')
runs=3
read -r lgrep_wall lgrep_cpu <<< "$(best grep -c "Type RM Length" "$work/BIG.g02")"
read -r list_wall list_cpu <<< "$(best "$scour" hecras "$work/BIG.prj" list)"
read -r sec_wall sec_cpu <<< "$(best "$scour" hecras "$work/BIG.prj" section "$station")"
awk -v mb="$(( long_bytes / 1024 / 1024 ))" -v gw="$lgrep_wall" -v gc="$lgrep_cpu" -v lw="$list_wall" \
    -v lc="$list_cpu" -v sw="$sec_wall" -v sc="$sec_cpu" 'BEGIN {
    printf "\ngeometry file: %d MB ending in one line without a line end\n", mb
    printf "%-30s %8s %8s\n", "", "wall s", "cpu s"
    printf "%-30s %8.3f %8.3f\n", "grep -c \"Type RM Length\"", gw, gc
    printf "%-30s %8.3f %8.3f\n", "scour hecras ... list", lw, lc
    printf "%-30s %8.3f %8.3f\n", "scour hecras ... section", sw, sc
}'
