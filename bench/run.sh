#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs every one of them, then
# prints their figures as one table (benchmark, measure, value). Nothing here
# asserts a time; on a shared machine compare the processor-time figures.
#
# Usage: bench/run.sh [--no-app]
#   --no-app   skip the desktop benchmarks (panel redraw, start-up, the
#              memory of many Open, Run, New cycles), which
#              need Qt 6 and build the whole desktop program.
# Environment: SCOUR_BENCH_BUILD (build folder, default build/bench),
#              SCOUR_BATCH_COUNT (projects of the batch benchmark, 10000),
#              SCOUR_HECRAS_MB (size of the scanned geometry file, 110).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${SCOUR_BENCH_BUILD:-$root/build/bench}
app=ON
[ "${1:-}" = "--no-app" ] && app=OFF
export CCACHE_BASEDIR="$root"
export CCACHE_DIR=${CCACHE_DIR:-$root/build/ccache}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCOUR_BUILD_BENCH=ON -DSCOUR_BUILD_TESTS=OFF \
    -DSCOUR_BUILD_APP="$app" > /dev/null
targets=(scour scour-results-reader scour_batch_bench bench_graphics bench_hecras_plans)
if [ "$app" = ON ]; then
    for t in bench_graphics_panel bench_startup bench_window_cycles; do
        grep -q "^build bench/$t:" "$build/build.ninja" 2>/dev/null && targets+=("$t")
    done
fi
cmake --build "$build" -j "${SCOUR_JOBS:-$(nproc)}" --target "${targets[@]}"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() { # name command...
    local name=$1
    shift
    echo "running $name ..." >&2
    # Figures come on standard output; the platform's notes on standard
    # error are shown only when the benchmark fails.
    if ! "$@" > "$out/$name.txt" 2> "$out/$name.err"; then
        echo "FAILED: $*: $(tail -1 "$out/$name.err")" >> "$out/$name.txt"
    fi
}
run batch "$build/bench/scour_batch_bench" "${SCOUR_BATCH_COUNT:-10000}"
run batchmem bash "$here/batch_memory.sh" "$build/src/cli/scour"
run hecras bash "$here/hecras_scan.sh" "$build/src/cli/scour" "${SCOUR_HECRAS_MB:-110}"
run plans "$build/bench/bench_hecras_plans"
run graphics "$build/bench/bench_graphics"
[ -x "$build/bench/bench_graphics_panel" ] && run panel "$build/bench/bench_graphics_panel"
[ -x "$build/bench/bench_startup" ] && run startup "$build/bench/bench_startup"
[ -x "$build/bench/bench_window_cycles" ] && run cycles "$build/bench/bench_window_cycles" 200

# One table: every figure line of every benchmark, "measure: value" split at
# the first colon (or at a run of two blanks).
echo
echo "Machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'),"\
     "load average $(cut -d' ' -f1-3 /proc/loadavg); $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-10s | %-52s | %s\n' "benchmark" "measure" "value"
printf '%s\n' "-----------+------------------------------------------------------+-------------------------------------"
for name in batch batchmem hecras plans graphics panel startup cycles; do
    [ -f "$out/$name.txt" ] || continue
    awk -v name="$name" '
        NF == 0 { next }
        {
            line = $0
            sub(/^ +/, "", line)
            split_at = index(line, ":")
            if (split_at == 0) { match(line, /  +/); split_at = RSTART }
            if (split_at > 0) {
                measure = substr(line, 1, split_at - 1)
                value = substr(line, split_at + 1)
            } else {
                measure = line
                value = ""
            }
            sub(/^ +/, "", value)
            gsub(/ +$/, "", measure)
            printf "%-10s | %-52s | %s\n", name, substr(measure, 1, 52), value
        }' "$out/$name.txt"
done
