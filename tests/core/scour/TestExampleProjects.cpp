// The example projects shipped under examples/ are valid and are exactly what
// the program writes for them.

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

using namespace scour;

// Checks every shipped example in its own window kind: the file is loaded as text and converted to
// data without an error. Formatting that text again must give the file's exact bytes. Two examples
// are then read into data to check values that the conversion derives.
TEST(ExampleProjects, OpenValidateAndSaveByteForByte)
{
    const std::pair<const char*, WindowKind> examples[] = {
        { "abutment-english.scf", WindowKind::Abutment },
        { "abutment-metric.scf", WindowKind::Abutment },
        { "abutment-piers-sections.scf", WindowKind::Abutment },
        { "culvert-rectangular.csf", WindowKind::Culvert },
        { "culvert-arched.csf", WindowKind::Culvert },
    };
    for (const auto& [name, kind] : examples) {
        const std::string path = std::string(SCOUR_SOURCE_DIR) + "/examples/" + name;
        const ScourProjectText project = loadProject(path, kind);
        EXPECT_NO_THROW(readProject(project, kind)) << name;
        EXPECT_EQ(formatProjectFile(project, kind), readTextFile(path)) << name;
    }

    const ScourProjectData metric = readProject(
        loadProject(std::string(SCOUR_SOURCE_DIR) + "/examples/abutment-metric.scf", WindowKind::Abutment),
        WindowKind::Abutment);
    EXPECT_EQ(metric.options.unitOption, UnitOption::Metric);
    // Metric discharges are held in English units after reading: 350 cms divided by the metric
    // factor 0.02832 gives about 12358.8 cfs.
    EXPECT_DOUBLE_EQ(metric.Q1.channel(), 350 / 0.02832);
    const ScourProjectData surveyed = readProject(
        loadProject(std::string(SCOUR_SOURCE_DIR) + "/examples/abutment-piers-sections.scf", WindowKind::Abutment),
        WindowKind::Abutment);
    // The surveyed example carries piers, both sections and the deck, so their point counts show
    // that every grid reached the data.
    EXPECT_EQ(surveyed.piers.size(), 3u);
    EXPECT_EQ(surveyed.ApproachSection.PointCount(), 7);
    EXPECT_EQ(surveyed.BridgeSection.PointCount(), 8);
    EXPECT_EQ(surveyed.BridgeDeck.PointCount(), 3);
}
