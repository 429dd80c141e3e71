#!/usr/bin/env bash
# Writes every output the command line makes of the examples and the test
# projects into one folder: reports (text and RTF), results JSON, the batch
# CSV, every picture as DXF and the HEC-RAS listings. Two snapshots taken
# before and after a change that must not alter any output are compared with
# `diff -r`.
#
#   scripts/output-snapshot.sh SCOUR-EXECUTABLE OUT-FOLDER
set -u
scour=$(realpath "$1")
out=$2
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
cd "$here"

projects=$(ls examples/*.scf examples/*.csf examples/*.psf examples/*.rsf \
              tests/data/engine/*.scf tests/data/graphics/*.scf tests/data/scour/*.?sf \
              tests/data/pier/*.psf tests/data/sections/*.scf tests/data/utilities/*.?sf 2>/dev/null)
for p in $projects; do
    name=$(echo "$p" | tr '/' '_')
    "$scour" report "$p" --timestamp T >"$out/$name.report.txt" 2>&1; echo "exit $?" >>"$out/$name.report.txt"
    "$scour" report "$p" --timestamp T --format rtf >"$out/$name.report.rtf" 2>&1; echo "exit $?" >>"$out/$name.report.rtf"
    "$scour" results "$p" >"$out/$name.results.json" 2>&1; echo "exit $?" >>"$out/$name.results.json"
    case "$p" in
    *.scf|*.csf)
        for picture in approach bridge scour approach-section bridge-section total; do
            "$scour" draw "$p" --picture $picture -o "$out/$name.$picture.dxf" >"$out/$name.$picture.log" 2>&1
            echo "exit $?" >>"$out/$name.$picture.log"
            # The log names the DXF file: without the folder, so that two
            # snapshots compare equal.
            sed -i "s|$out/||" "$out/$name.$picture.log"
        done ;;
    esac
done
"$scour" batch $projects >"$out/batch.csv" 2>&1; echo "exit $?" >>"$out/batch.csv"

for prj in $(find examples/hecras tests/data/sections -name '*.prj' | sort); do
    name=$(echo "$prj" | tr '/' '_')
    "$scour" hecras "$prj" list >"$out/$name.list.txt" 2>&1; echo "exit $?" >>"$out/$name.list.txt"
    "$scour" hecras "$prj" bridge 1 >"$out/$name.bridge1.txt" 2>&1; echo "exit $?" >>"$out/$name.bridge1.txt"
done
"$scour" vc --depth 10 --d50 0.002 >"$out/vc.txt" 2>&1
"$scour" vc --depth 3 --d50 0.0006 --si >>"$out/vc.txt" 2>&1
for kind in abutment culvert pier; do "$scour" riprap $kind --help >"$out/riprap-$kind.txt" 2>&1; done
ls "$out" | wc -l
