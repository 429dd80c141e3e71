#include "scour/methods/ScourStudy.h"

#include "scour/ProjectReader.h"
#include "scour/methods/MethodsReport.h"
#include "scour/methods/StudyChecks.h"
#include "scour/piers/BridgePierReport.h"

namespace scour {

ScourStudy runScourStudy(const ScourProjectText& text, WindowKind kind, const std::string& timeStamp)
{
    ScourStudy study;
    study.data = readProject(text, kind);
    study.results = computeScour(study.data, kind);
    study.methods = computePublishedMethods(study.data, kind);
    study.checks = studyChecks(text, study.data, study.results, study.methods, kind);
    study.report = writeScourReport(text, study.data, study.results, kind, timeStamp, study.checks);
    study.methodsReport
        = writeMethodsReport(text, study.data, study.results, study.methods, kind, timeStamp, study.checks);
    if (kind == WindowKind::Abutment && holdsBridgePiers(text)) {
        study.piers = runBridgePiers(text, study.data, study.results).table;
        for (Report* report : { &study.report, &study.methodsReport })
            appendBridgePierSection(*report, *study.piers, study.data.options.unitOption);
    }
    return study;
}

} // namespace scour
