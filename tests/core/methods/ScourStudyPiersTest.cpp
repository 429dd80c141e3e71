// A run of a project whose pier grid holds piers ends the numbered report and
// the Methods page with the pier table; a project without piers (or a culvert)
// is reported as before.

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/methods/MethodsReport.h"
#include "scour/methods/ScourStudy.h"
#include "scour/piers/BridgePierReport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace scour;

namespace {

const std::string kExamples = SCOUR_SOURCE_DIR "/examples/";

// The last N lines of Report.
std::vector<std::string> tail(const Report& report, std::size_t n)
{
    return { report.lines.end() - static_cast<std::ptrdiff_t>(std::min(n, report.lines.size())), report.lines.end() };
}

} // namespace

TEST(ScourStudyPiers, ThePierTableEndsBothReports)
{
    const ScourProjectText text = loadProject(kExamples + "abutment-piers-sections.scf", WindowKind::Abutment);
    ASSERT_TRUE(holdsBridgePiers(text));
    const ScourStudy study = runScourStudy(text, WindowKind::Abutment, "now");
    ASSERT_TRUE(study.piers);
    EXPECT_EQ(study.piers->rows.size(), 3u);
    std::vector<std::string> section = bridgePierReportLines(*study.piers, UnitOption::English);
    ASSERT_FALSE(section.empty());
    section.insert(section.begin(), "");
    for (const Report* report : { &study.report, &study.methodsReport })
        EXPECT_EQ(tail(*report, section.size()), section);
    // The reports above the section are those of a run without piers.
    const Report plain = writeScourReport(text, study.data, study.results, WindowKind::Abutment, "now", study.checks);
    ASSERT_EQ(study.report.lines.size(), plain.lines.size() + section.size());
    EXPECT_TRUE(std::equal(plain.lines.begin(), plain.lines.end(), study.report.lines.begin()));
}

TEST(ScourStudyPiers, WithoutPiersNothingIsAdded)
{
    const std::pair<const char*, WindowKind> projects[]
        = { { "abutment-english.scf", WindowKind::Abutment }, { "culvert-rectangular.csf", WindowKind::Culvert } };
    for (const auto& [name, kind] : projects) {
        const ScourProjectText text = loadProject(kExamples + name, kind);
        const ScourStudy study = runScourStudy(text, kind, "now");
        EXPECT_FALSE(study.piers) << name;
        EXPECT_EQ(
            study.report.lines, writeScourReport(text, study.data, study.results, kind, "now", study.checks).lines)
            << name;
    }
    // A grid row with an id or an elevation but no distance holds no pier.
    ScourProjectText text = newProjectText(WindowKind::Abutment);
    text.pierGrid.setCell(1, PierIdColumn, "P1");
    text.pierGrid.setCell(1, PierElevationColumn, "90");
    EXPECT_FALSE(holdsBridgePiers(text));
    text.pierGrid.setCell(2, PierDistanceColumn, "40");
    EXPECT_TRUE(holdsBridgePiers(text));
}
