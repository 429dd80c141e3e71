#!/usr/bin/env bash
# The measured fuzzing campaign: every target for MINUTES (default 15) under
# AddressSanitizer and UndefinedBehaviorSanitizer, two at a time (one per
# core), each on the corpus kept from earlier runs. Prints a Markdown table:
# target, minutes, executions, executions per second, corpus (inputs kept),
# coverage (edges and features at the end) and findings. Not part of the
# tests or CI.
#
# Usage: fuzz/campaign.sh [MINUTES] [TARGET...]
# Environment: as fuzz/run.sh (SCOUR_FUZZ_BUILD, SCOUR_FUZZ_WORK).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
minutes=${1:-15}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_project_file fuzz_pier_file fuzz_rock_file fuzz_history_file fuzz_hecras fuzz_hecras_results
        fuzz_number_text)
fi
work=${SCOUR_FUZZ_WORK:-$root/build/fuzz-work}
export SCOUR_FUZZ_WORK=$work

# Build every target once (and seed its corpus) before the runs share the
# build folder.
bash "$here/run.sh" 1 "${targets[@]}" > /dev/null

status=0
run_pair() {
    local pids=() t
    for t in "$@"; do
        SCOUR_FUZZ_SKIP_BUILD=1 bash "$here/run.sh" $((minutes * 60)) "$t" > "$work/$t.campaign.txt" 2>&1 &
        pids+=($!)
    done
    for p in "${pids[@]}"; do
        wait "$p" || status=1
    done
}
for ((i = 0; i < ${#targets[@]}; i += 2)); do
    run_pair "${targets[@]:i:2}"
done

echo "| target | minutes | executions | executions/s | corpus (inputs) | coverage (edges / features) | findings |"
echo "|---|---:|---:|---:|---:|---|---|"
for t in "${targets[@]}"; do
    log="$work/$t/log.txt"
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 | awk '{print $2 " / " $4}')
    corpus=$(ls "$work/$t/corpus" 2> /dev/null | wc -l)
    findings=$(ls "$work/$t/findings" 2> /dev/null | wc -l)
    [ "$findings" = 0 ] && result="none" || result="$findings (in $work/$t/findings)"
    # The results reader's target sets aside the inputs that crash or hang
    # the HDF5 library (contained by the program's reader process).
    contained=$(grep -c '^contained: ' "$log" || true)
    [ "$contained" != 0 ] && result="$result; $contained HDF5 library faults contained"
    echo "| $t | $minutes | ${runs:-?} | ${rate:-?} | $corpus | ${cov:-?} | $result |"
done
exit $status
