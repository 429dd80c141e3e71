// `scour draw`: the section and scour pictures written as DXF files by the
// command line, the same file as the picture built in the program, and its
// errors. The pictures themselves are tested in tests/core/scour/pictures.

#include "../core/graphics/DxfReadBack.h"
#include "RunScour.h"

#include "graphics/CadGlobal.h"
#include "graphics/DxfWriter.h"
#include "scour/ProjectFile.h"
#include "scour/pictures/SectionPictures.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace scour;
using namespace scour::test;

namespace {

std::string example(const std::string& name)
{
    return std::string(SCOUR_SOURCE_DIR) + "/examples/" + name;
}

// A project as the window holds it after a run.
struct Project {
    ScourProjectData data;
    ScourResults results;
    WindowKind kind = WindowKind::Abutment;
};

Project loadExample(const std::string& name)
{
    Project p;
    p.kind = name.ends_with(".csf") ? WindowKind::Culvert : WindowKind::Abutment;
    const ScourProjectText text = loadProject(example(name), p.kind);
    p.data = ReadPictureInputs(PictureKind::ScourResults, p.kind, text);
    p.results = computeScour(p.data, p.kind);
    return p;
}

// The arguments of `scour draw` for a project, options and output file.
std::string drawCommand(const std::string& file, const std::string& options, const std::string& out)
{
    std::string command = "draw '";
    command += file;
    command += "' ";
    command += options;
    command += " -o '";
    command += out;
    command += "'";
    return command;
}

TEST(DrawCommand, WritesThePictureTheWindowBuilds)
{
    const std::string out = tempFile("cli_scour.dxf");
    std::filesystem::remove(out);
    const ScourRun run = runScour(drawCommand(example("abutment-piers-sections.scf"), "--picture scour", out));
    ASSERT_EQ(run.status, 0) << run.out;
    // The same picture built here with the suggested scales of an 800 x 600
    // panel at 96 pixels per inch.
    const Project p = loadExample("abutment-piers-sections.scf");
    const PlottingScaleTexts s = SuggestedScales(PictureKind::ScourResults, p.data, &p.results, { 800, 600, 96 });
    GraphicView view(800, 600);
    BuildPicture(
        PictureKind::ScourResults, p.kind, p.data, &p.results, ParsePlottingScales(s.horizontal, s.vertical), view);
    std::string expected;
    WriteDxf(view.Drawing(), view.ExportState(), expected);
    std::ifstream in(out, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, expected);
    std::filesystem::remove(out);
}

// The total scour picture of the example with piers: the picture the window
// builds from the run and the scour at every pier, a file a DXF reader
// audits with no error, each pier hole's bottom labelled with the elevation
// of its row. (The example's piers have no width, so no hole is dug; the
// holes of its piers with a pier type are tested with the pictures.)
TEST(DrawCommand, TotalScourOfTheExampleWithPiers)
{
    const std::string file = example("abutment-piers-sections.scf");
    const std::string out = tempFile("cli_total.dxf");
    std::filesystem::remove(out);
    const ScourRun run = runScour(drawCommand(file, "--picture total", out));
    ASSERT_EQ(run.status, 0) << run.out;

    const Project p = loadExample("abutment-piers-sections.scf");
    const BridgePierTable piers = computeBridgePiers(loadProject(file, p.kind), p.data, p.results);
    const PlottingScaleTexts s = SuggestedScales(PictureKind::TotalScour, p.data, &p.results, { 800, 600, 96 }, &piers);
    GraphicView view(800, 600);
    BuildPicture(PictureKind::TotalScour, p.kind, p.data, &p.results, ParsePlottingScales(s.horizontal, s.vertical),
        view, &piers);
    std::string expected;
    WriteDxf(view.Drawing(), view.ExportState(), expected);
    std::ifstream in(out, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, expected);

    const ReadBack r = readBack(out);
    EXPECT_EQ(r.AuditErrors, 0) << joined(r.Lines);
    for (const BridgePierRow& row : piers.rows) {
        if (!row.computed)
            continue;
        const std::string label = " EL. " + FormatNumber(10, 2, row.elevation);
        bool found = false;
        for (const std::string& t : r.All("text"))
            found = found || t.ends_with(label);
        EXPECT_TRUE(found) << row.id << label << "\n" << joined(r.All("text"));
    }
    for (const char* label : { " D/S WATER EL.104.60", " U/S WATER EL.105.10" }) {
        bool found = false;
        for (const std::string& t : r.All("text"))
            found = found || t.ends_with(label);
        EXPECT_TRUE(found) << label << "\n" << joined(r.All("text"));
    }
    std::filesystem::remove(out);
}

TEST(DrawCommand, GivenScalesReplaceTheSuggestions)
{
    const std::string out = tempFile("cli_given.dxf");
    const ScourRun run
        = runScour(drawCommand(example("culvert-arched.csf"), "--picture bridge --hscale 20 --vscale 2", out));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Wrote " + out + " (horizontal scale 20, vertical scale 2)\n");
    const ReadBack r = readBack(out);
    EXPECT_EQ(r.AuditErrors, 0);
    std::filesystem::remove(out);
}

TEST(DrawCommand, Errors)
{
    struct Case {
        const char* file; // an example, or a test data file when it starts with "graphics/" or "engine/"
        const char* options;
        int status;
        const char* message;
    };
    const Case cases[] = {
        { "abutment-english.scf", "--picture scour --hscale abc --vscale 5", 1, "Input error\n" },
        { "abutment-english.scf", "--picture bridge --hscale 0", 1, "The plotting scales must be greater than zero\n" },
        { "abutment-english.scf", "--picture approach-section", 1, "The approach section has no points to draw\n" },
        { "abutment-english.scf", "--picture bridge-section", 1, "The bridge section has no points to draw\n" },
        { "graphics/bad-dsws.scf", "--picture approach", 1,
            "Error in input: Water surface elevation at downstream side of the bridge\n" },
        // A scour depth no river can have would stretch the picture far beyond the bridge: said in words.
        { "engine/absurd-live-bed.scf", "--picture scour", 1,
            "The drawing can not be made: the contraction scour depth of the channel 3407.14 ft (flow depth 9 ft) is "
            "beyond any physical meaning\n" },
        // The total scour picture stands on the surveyed bridge section of a bridge.
        { "abutment-english.scf", "--picture total", 1,
            "The total scour picture is drawn on the surveyed bridge section: the bridge section on the Actual "
            "Sections page has no points\n" },
        { "culvert-arched.csf", "--picture total", 1,
            "The total scour picture is drawn for a bridge (an abutment scour project), not for a culvert\n" },
        { "missing.scf", "--picture approach", 1, "" },
        { "abutment-english.scf", "--picture deck", 2, "" },
        { "pier-wide.psf", "--picture approach", 2, "" },
    };
    const std::string out = tempFile("cli_error.dxf");
    for (const Case& c : cases) {
        const std::string name = c.file;
        const std::string file = name.starts_with("graphics/") || name.starts_with("engine/")
            ? std::string(SCOUR_TEST_DATA) + "/" + name
            : example(name);
        std::filesystem::remove(out);
        const ScourRun run = runScour(drawCommand(file, c.options, out), true);
        EXPECT_EQ(run.status, c.status) << name << " " << c.options << "\n" << run.out;
        if (*c.message != 0) {
            EXPECT_EQ(run.out, c.message) << name << " " << c.options;
        }
        EXPECT_FALSE(std::filesystem::exists(out)) << name << " " << c.options;
    }
}

} // namespace
