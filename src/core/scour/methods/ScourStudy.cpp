#include "scour/methods/ScourStudy.h"

#include "scour/ProjectReader.h"
#include "scour/methods/MethodsReport.h"
#include "scour/methods/StudyChecks.h"
#include "scour/piers/BridgePierReport.h"

namespace scour {

ScourStudy runScourStudy(const ScourProjectText& given, WindowKind kind, const std::string& timeStamp)
{
    ScourStudy study;
    study.data = readProject(given, kind);
    study.results = computeScour(study.data, kind);
    // The pier scour at every pier writes its elevations into the pier grid;
    // the piers the pictures place are read again from that grid (the engine
    // does not read them).
    ScourProjectText piersWritten;
    if (kind == WindowKind::Abutment && holdsBridgePiers(given)) {
        BridgePierRun run = runBridgePiers(given, study.data, study.results);
        study.piers = std::move(run.table);
        if (run.changed) {
            piersWritten = std::move(run.text);
            study.computedPierGrid = piersWritten.pierGrid;
            study.data = readProject(piersWritten, kind);
        }
    }
    const ScourProjectText& text = study.computedPierGrid ? piersWritten : given;
    study.methods = computePublishedMethods(study.data, kind);
    study.checks = studyChecks(text, study.data, study.results, study.methods, kind);
    study.report = writeScourReport(text, study.data, study.results, kind, timeStamp, study.checks);
    study.methodsReport
        = writeMethodsReport(text, study.data, study.results, study.methods, kind, timeStamp, study.checks);
    if (study.piers)
        for (Report* report : { &study.report, &study.methodsReport })
            appendBridgePierSection(*report, *study.piers, study.data.options.unitOption);
    return study;
}

} // namespace scour
