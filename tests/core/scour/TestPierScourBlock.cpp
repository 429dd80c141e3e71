// The bridge's pier type and the pier grid's width and computed elevation
// columns in the project file's pier scour block.

#include "scour/PierScourBlock.h"

#include "ProjectFixtures.h"
#include "scour/ProjectFile.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

using namespace scour;
using scour::test::addSurvey;
using scour::test::englishBridge;

namespace {

ScourProjectText parse(const std::string& content, ScourProjectText p = newProjectText(WindowKind::Abutment))
{
    parseProjectFile(content, WindowKind::Abutment, p);
    return p;
}

// A project with piers and every text of the block given, blanks inside the
// values.
ScourProjectText withPierType()
{
    ScourProjectText p = englishBridge();
    addSurvey(p);
    p.pierWidth = "4";
    p.pierLength = "40";
    p.pierNose = PierNoseTexts[1];
    p.pierAttackAngle = "10";
    p.pierK3 = "1.1";
    p.pierD95 = "0.02";
    p.pierHydraulics = PierHydraulicsChoiceTexts[1];
    p.pierGrid.setCell(1, PierWidthColumn, "2.5");
    p.pierGrid.setCell(2, PierWidthColumn, "3 ft"); // as typed: kept with its blank
    p.pierGrid.setCell(2, PierComputedColumn, "81.37");
    return p;
}

const std::string Examples = std::string(SCOUR_SOURCE_DIR) + "/examples/";

} // namespace

TEST(PierScourBlock, EveryTextAndCellSurvivesASaveAndAReopen)
{
    ScourProjectText p = withPierType();
    p.hecrasSource.projectFile = "bridge.prj"; // the block follows the HEC-RAS source block
    p.hecrasSource.profile = "100 yr";
    EXPECT_EQ(formatProjectFile(p, WindowKind::Abutment),
        readTextFile(std::string(SCOUR_TEST_DATA) + "/scour/bridge_pier_scour.scf"));
    for (const auto& [name, file] : { std::pair { "final", formatProjectFile(p, WindowKind::Abutment) },
             std::pair { "draft", formatDraftProjectFile(p, WindowKind::Abutment) } }) {
        EXPECT_NE(file.find("\r\nPier scour\r\nwidth=4\r\nlength=40\r\nnose=Round nose\r\nangle=10\r\nK3=1.1\r\n"
                            "D95=0.02\r\nhydraulics=channel maxima\r\nwidth 1=2.5\r\nwidth 2=3 ft\r\n"
                            "computed 2=81.37\r\n"),
            std::string::npos)
            << name;
        const ScourProjectText back = parse(file);
        EXPECT_EQ(back, p) << name;
        EXPECT_EQ(back.hecrasSource, p.hecrasSource) << name;
    }
    // Standing alone, after a project without a HEC-RAS source.
    p.hecrasSource = {};
    const std::string file = formatProjectFile(p, WindowKind::Abutment);
    EXPECT_EQ(parse(file), p);
    EXPECT_EQ(formatProjectFile(parse(file), WindowKind::Abutment), file);
}

// A file without the block opens with a fresh project's pier type, whatever
// the window showed before (its combo texts stay across loads otherwise);
// the reading stops at a line that is no "name=value", skips unknown names
// and cells of rows beyond the file's piers.
TEST(PierScourBlock, ReadingTakesDefaultsAndSkipsWhatItDoesNotKnow)
{
    const ScourProjectText shown = withPierType();
    const std::string plain = formatProjectFile(englishBridge(), WindowKind::Abutment);
    const ScourProjectText fresh = parse(plain, shown);
    EXPECT_EQ(fresh.pierNose, PierNoseTexts.front());
    EXPECT_EQ(fresh.pierHydraulics, PierHydraulicsChoiceTexts.front());
    EXPECT_EQ(fresh.pierWidth, "");

    ScourProjectText p = englishBridge();
    addSurvey(p); // three piers
    const std::string file = formatProjectFile(p, WindowKind::Abutment) + "Pier scour\r\nshape=oval\r\n"
        + "nose=  Sharp nose  \r\nwidth 3=2\r\nwidth 4=9\r\ncomputed x=1\r\nnot a block line\r\nangle=30\r\n";
    const ScourProjectText back = parse(file);
    EXPECT_EQ(back.pierNose, "Sharp nose");
    EXPECT_EQ(back.pierGrid.cell(3, PierWidthColumn), "2");
    EXPECT_EQ(back.pierGrid.cell(4, PierWidthColumn), "");
    EXPECT_EQ(back.pierAttackAngle, "");
    // A culvert file knows no pier scour block.
    ScourProjectText culvert = newProjectText(WindowKind::Culvert);
    parseProjectFile(formatProjectFile(englishBridge(WindowKind::Culvert), WindowKind::Culvert)
            + "Pier scour\r\nnose=Sharp nose\r\n",
        WindowKind::Culvert, culvert);
    EXPECT_EQ(culvert.pierNose, PierNoseTexts.front());
}

// The block is written only for a project with piers whose pier type or
// width and computed columns differ from a fresh project's: the examples, with
// and without piers, and a project whose pier type is given but that has no
// piers, are written as before.
TEST(PierScourBlock, ProjectsWithoutPierScourInputAreWrittenAsBefore)
{
    for (const char* name : { "abutment-english.scf", "abutment-metric.scf", "abutment-piers-sections.scf" }) {
        const std::string before = readTextFile(Examples + name);
        ScourProjectText p = loadProject(Examples + name, WindowKind::Abutment);
        EXPECT_EQ(formatProjectFile(p, WindowKind::Abutment), before) << name;
        // The example with piers keeps its pier type in the block; without
        // it, the file is the one written before the block existed.
        const std::size_t block = before.find("Pier scour\r\n");
        const std::string withoutBlock = before.substr(0, block);
        const ScourProjectText fresh = newProjectText(WindowKind::Abutment);
        p.pierWidth = p.pierLength = p.pierAttackAngle = p.pierK3 = p.pierD95 = "";
        p.pierNose = " " + fresh.pierNose + " ";
        p.pierHydraulics = fresh.pierHydraulics;
        EXPECT_EQ(formatProjectFile(p, WindowKind::Abutment), withoutBlock) << name;
    }
    ScourProjectText noPiers = withPierType();
    noPiers.pierGrid.reset(PierGridRows + 1, 6);
    writeGridHeadings(noPiers);
    EXPECT_EQ(formatProjectFile(noPiers, WindowKind::Abutment).find("Pier scour"), std::string::npos);
    EXPECT_EQ(pierScourLines(noPiers, 0), std::vector<std::string> {});
    // One cell is enough.
    ScourProjectText oneWidth = englishBridge();
    addSurvey(oneWidth);
    oneWidth.pierGrid.setCell(3, PierWidthColumn, "5");
    EXPECT_NE(formatProjectFile(oneWidth, WindowKind::Abutment).find("\r\nwidth 3=5\r\n"), std::string::npos);
}
