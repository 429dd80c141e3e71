#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a stated time on seed corpora
# made from the examples and the test data. Prints executions and findings
# per target; crash inputs are kept under the work folder's "findings".
#
# Usage: fuzz/run.sh [SECONDS-PER-TARGET] [TARGET...]
#   SECONDS-PER-TARGET  default 60
#   TARGET              fuzz_project_file fuzz_pier_file fuzz_rock_file
#                       fuzz_history_file fuzz_hecras fuzz_hecras_results
#                       fuzz_number_text (default all)
# Environment: SCOUR_FUZZ_BUILD (build folder, default build/fuzz),
#              SCOUR_FUZZ_WORK (corpora and findings, default build/fuzz-work),
#              SCOUR_FUZZ_INSTALL=1 installs clang and its fuzzer runtime
#              from Debian's packages when they are missing (needs root).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_project_file fuzz_pier_file fuzz_rock_file fuzz_history_file fuzz_hecras fuzz_hecras_results
        fuzz_number_text)
fi
build=${SCOUR_FUZZ_BUILD:-$root/build/fuzz}
work=${SCOUR_FUZZ_WORK:-$root/build/fuzz-work}

# Optional: the compiler and the fuzzer runtime (not needed by the normal
# build or its tests).
if [ "${SCOUR_FUZZ_INSTALL:-0}" = "1" ]; then
    missing=()
    for p in clang libclang-rt-14-dev cmake ninja-build; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        sudo_cmd=()
        [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
        "${sudo_cmd[@]}" apt-get update -qq
        "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
fi
command -v clang++ > /dev/null || { echo "fuzz: clang++ not found (SCOUR_FUZZ_INSTALL=1 installs it)" >&2; exit 2; }

# SCOUR_FUZZ_SKIP_BUILD=1: the targets are built already (fuzz/campaign.sh
# builds once, then runs two targets at a time on the same build).
if [ "${SCOUR_FUZZ_SKIP_BUILD:-0}" != "1" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None > /dev/null
    cmake --build "$build" -j "${SCOUR_JOBS:-2}" --target "${targets[@]}"
fi

# ---- seed corpora ----
seeds() { # target folder
    local t=$1 d=$2 f i=0
    mkdir -p "$d"
    shopt -s nullglob
    case $t in
    fuzz_project_file)
        # First byte: 0 abutment window, 1 culvert window.
        for f in "$root"/examples/*.scf "$root"/tests/data/*/*.scf; do
            { printf '\0'; cat "$f"; } > "$d/seed$((i++))"
        done
        for f in "$root"/examples/*.csf "$root"/tests/data/*/*.csf; do
            { printf '\1'; cat "$f"; } > "$d/seed$((i++))"
        done
        # Hostile counts: the point counts of the options line (line 6) and
        # the pier count, huge, negative and beyond what a grid takes.
        local base="$root/examples/abutment-piers-sections.scf" count
        for count in -1 -2147483648 2147483647 100001 99999999999; do
            { printf '\0'; awk -v c="$count" 'NR == 6 { $NF = c } 1' "$base"; } > "$d/seed$((i++))"
            { printf '\0'; awk -v c="$count" 'NR == 6 { $11 = c } 1' "$base"; } > "$d/seed$((i++))"
            { printf '\0'; awk -v c="$count" '/^[0-9]+ [0-9.]*\r?$/ && !done { $1 = c; done = 1 } 1' "$base"; } \
                > "$d/seed$((i++))"
        done ;;
    fuzz_pier_file)
        for f in "$root"/examples/*.psf "$root"/tests/data/*/*.psf; do
            cp "$f" "$d/seed$((i++))"
        done ;;
    fuzz_rock_file)
        for f in "$root"/examples/*.rsf "$root"/tests/data/*/*.rsf; do
            cp "$f" "$d/seed$((i++))"
        done ;;
    fuzz_history_file)
        printf '/home/u/a.scf\r\n/home/u/b.scf\r\n' > "$d/seed0"
        printf 'C:\\Projects\\bridge.scf\n\n   \n/p/x.csf' > "$d/seed1" ;;
    fuzz_hecras)
        # Project, plan and geometry joined by "@@" lines, renamed to p01/g01.
        # Each model is cut small: the title and key lines of the project and
        # the plan, and of the geometry its titles and the records from the
        # cross section before its first bridge to the one after (or its
        # first three records) with their reach line.
        local prj plan geo model
        for model in "$root"/tests/data/sections/*/; do
            prj=$(ls "$model" | grep -i '\.prj$' | head -1 || true)
            [ -n "$prj" ] || continue
            plan=$(ls "$model" | grep -i '\.p[0-9][0-9]$' | head -1 || true)
            geo=$(ls "$model" | grep -i '\.g[0-9][0-9]$' | head -1 || true)
            {
                grep -i -E '^(Proj Title|Current Plan)=' "$model/$prj" | sed 's/^Current Plan=.*/Current Plan=p01\r/'
                printf '@@\n'
                grep -i -E '^(Plan Title|Geom File)=' "$model/$plan" | sed 's/^Geom File=.*/Geom File=g01\r/'
                printf '@@\n'
                awk '{ line[NR] = $0; low = tolower($0) }
                     low ~ /^(geom title|program version)=/ && !n { print }
                     low ~ /type rm length/ { t = $0; sub(/^[^=]*= */, "", t); n++; start[n] = NR; type[n] = t + 0 }
                     low ~ /river reach=/ { reach[NR] = 1 }
                     END {
                         if (n == 0) exit
                         for (k = 1; k <= n && !b; k++) if (type[k] == 2 || type[k] == 3) b = k
                         from = b > 1 ? b - 1 : 1
                         to = b ? b + 1 : 3
                         if (to > n) to = n
                         for (l = start[from] - 1; l > 0; l--) if (reach[l]) { print line[l]; break }
                         last = to < n ? start[to + 1] - 1 : NR
                         for (l = start[from]; l <= last; l++) print line[l]
                     }' "$model/$geo"
            } > "$d/seed$((i++))"
        done
        # Hand-written models with counts far beyond their records, negative
        # counts and a last line cut in a number.
        local section='Type RM Length L Ch R = 1 ,10 ,100,100,100\n%s\n       0      10      10       0      20      10\n%s\n       0     .05       0       5    .035       0      15     .05       0\nBank Sta=5,15\n\n'
        local side='       0      20\n      12      12\n       8       8\n'
        local deck="Type RM Length L Ch R = 3 ,9 ,,,\nBridge Culvert--1,-1,-1,-1, 0 \nDeck Dist Width WeirC Skew NumUp NumDn MinLoCord MaxHiCord MaxSubmerge Is_Ogee\n10,50,2.6,0,%s, , , 0.95, 0, ,,,\n$side$side\n"
        local points mann counts
        hecras_seed() { # geometry
            { printf 'Current Plan=p01\n@@\nGeom File=g01\n@@\n'; printf '%s' "$1"; } > "$d/seed$((i++))"
        }
        for points in '#Sta/Elev= 2147483647 ' '#Sta/Elev=-5' '#Sta/Elev= -2147483648' '#Sta/Elev= 3 '; do
            for mann in '#Mann= 3 , 0 , 0 ' '#Mann= 99999999 , 0 , 0 ' '#Mann=-1 , 0 , 0 '; do
                hecras_seed "$(printf "$section" "$points" "$mann")"
            done
        done
        for counts in ' 2, 2' ' -1, 2' ' 2147483647, 2' ' 2, 2147483647' ' 2, -1'; do
            hecras_seed "$(printf "$section$deck$section" '#Sta/Elev= 3 ' '#Mann= 3 , 0 , 0 ' "$counts" \
                '#Sta/Elev= 3 ' '#Mann= 3 , 0 , 0 ')"
        done
        hecras_seed "$(printf "$section" '#Sta/Elev= 3 ' '#Mann= 3 , 0 , 0 ' | head -c 130)"
        hecras_seed "$(printf "$section$deck" '#Sta/Elev= 3 ' '#Mann= 3 , 0 , 0 ' ' 2, 2' | head -c -8)" ;;
    fuzz_hecras_results)
        # The shared results files unchanged (first byte: 0 EX1, 1 Baxter),
        # and EX1 with a patch (offset, length - 1, bytes) over the
        # signature of the root group's local heap and over the rows of its
        # table of sections.
        printf '\0' > "$d/seed$((i++))"
        printf '\1' > "$d/seed$((i++))"
        printf '\0\xa8\x02\0\0\x03XXXX' > "$d/seed$((i++))"
        printf '\0\x42\x63\x02\0\x08Butt\xe9 Cr.' > "$d/seed$((i++))" ;;
    fuzz_number_text)
        for s in "12.5" " -0.125E+02 " "1e-400" "9e999" ".5" "5." "0x1A" "inf" "  12  abc 0FF " "2147483648" \
                 "-2147483648" "Not a number" "1.23456789012345678901234567890"; do
            printf '%s' "$s" > "$d/seed$((i++))"
        done ;;
    esac
    shopt -u nullglob
}

printf '%-20s %12s %8s  %s\n' "target" "executions" "seconds" "result" > "$work.summary"
mkdir -p "$work"
status=0
for t in "${targets[@]}"; do
    corpus="$work/$t/corpus"
    findings="$work/$t/findings"
    mkdir -p "$corpus" "$findings"
    seeds "$t" "$work/$t/seeds"
    log="$work/$t/log.txt"
    set +e
    options=(-timeout=10 -rss_limit_mb=2048)
    asan=${ASAN_OPTIONS:-}
    case $t in
    fuzz_hecras) options+=(-dict="$here/hecras.dict") ;;
    fuzz_project_file) options+=(-dict="$here/project.dict") ;;
    fuzz_pier_file) options+=(-dict="$here/pier.dict") ;;
    fuzz_hecras_results)
        # The target forks: no memory thread of libFuzzer's may run then;
        # an allocation beyond 2 GB fails as it does in the reader under its
        # memory limit; a stack for every abort, so that a crash is placed in
        # the HDF5 library or in the program.
        options=(-timeout=60 -rss_limit_mb=0)
        asan="${asan:+$asan:}handle_abort=1:allocator_may_return_null=1:max_allocation_size_mb=2048" ;;
    esac
    ASAN_OPTIONS=$asan "$build/$t" "$corpus" "$work/$t/seeds" -max_total_time="$seconds" -max_len=131072 \
        -print_final_stats=1 -artifact_prefix="$findings/" "${options[@]}" > "$log" 2>&1
    rc=$?
    set -e
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    if [ $rc -eq 0 ]; then
        result="no findings"
    else
        result="FINDING: $(grep -m1 -E 'ERROR: |runtime error|fuzz check failed|deadly signal' "$log" | cut -c1-120)"
        status=1
    fi
    printf '%-20s %12s %8s  %s\n' "$t" "${runs:-?}" "$seconds" "$result" | tee -a "$work.summary"
done
echo "logs, corpora and findings: $work"
exit $status
