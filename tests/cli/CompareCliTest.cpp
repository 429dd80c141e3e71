// `scour compare`: the published methods beside the program's own as JSON.

#include "Json.h"
#include "RunScour.h"

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/methods/PublishedMethods.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace scour;
using scour::cli::JsonObject;

namespace {

// Example projects are found by pasting the build's SCOUR_SOURCE_DIR literal onto this suffix. The
// trailing slash lets a bare file name be appended directly.
const std::string kExamples = SCOUR_SOURCE_DIR "/examples/";

// Gives the text the compare JSON is expected to hold for one value. An absent value becomes the
// literal null, and a present one goes through JsonObject::formatNumber, so it matches the printed
// number character for character.
std::string num(const std::optional<double>& v)
{
    return v ? JsonObject::formatNumber(*v) : "null";
}

} // namespace

// The printed numbers are the core's, with 17 significant digits, zones as
// [left, channel, right] and sides as [left, right].
TEST(CompareCommand, PrintsTheCoreValuesOfEachMethod)
{
    for (const char* example : { "abutment-english.scf", "abutment-metric.scf", "culvert-arched.csf" }) {
        // The extension alone picks the kind: ".csf" is a culvert and every other example here is
        // an abutment. That one kind then drives loading, reading and both computations.
        const WindowKind kind = std::string(example).ends_with(".csf") ? WindowKind::Culvert : WindowKind::Abutment;
        // The expected values are computed in this process from the same project file. The
        // command's text is therefore compared against the core's own results, not against fixed
        // numbers.
        const ScourProjectData data = readProject(loadProject(kExamples + example, kind), kind);
        const PublishedMethodsResults m = computePublishedMethods(data, kind);
        const ScourResults run = computeScour(data, kind);

        const ScourRun out = runScour("compare " + kExamples + example);
        ASSERT_EQ(out.status, 0) << example;
        const std::string& json = out.out;
        auto expect = [&](const std::string& key, const std::string& values) {
            // This is an exact substring match on "key": [a, b, c]. The spacing, the order of the
            // zones and each number's formatting must all agree, so even one extra blank fails the
            // check.
            EXPECT_NE(json.find("\"" + key + "\": [" + values + "]"), std::string::npos)
                << example << ": " << key << " [" << values << "] in\n"
                << json;
        };
        // Only indices 1 to 3 are printed, for left, channel and right. The Froehlich and HIRE
        // lines below use only indices 1 and 3, the two sides, with no channel value.
        expect("V1", num(m.V1[1]) + ", " + num(m.V1[2]) + ", " + num(m.V1[3]));
        expect("clearWaterYs", num(m.clearWaterYs[1]) + ", " + num(m.clearWaterYs[2]) + ", " + num(m.clearWaterYs[3]));
        expect("froehlichYs", num(m.froehlichYs[1]) + ", " + num(m.froehlichYs[3]));
        expect("hireYs", num(m.hireYs[1]) + ", " + num(m.hireYs[3]));
        // The contraction scour under "program" comes from programContractionScour of the
        // program's own run, not from the published methods.
        const ZoneValues program = programContractionScour(run);
        expect("contractionYs", num(program[1]) + ", " + num(program[2]) + ", " + num(program[3]));
        // These keys are only checked for presence. Their values are not compared here.
        for (const char* key :
            { "\"contraction\": {", "\"abutment\": {", "\"program\": {", "\"liveBed\": [", "\"fallVelocity\"",
                "\"shearVelocity\"", "\"k1\"", "\"liveBedY2\"", "\"liveBedYs\"", "\"clearWaterY2\"",
                "\"obstructedLength\"", "\"froude\"", "\"K1\"", "\"K2\"", "\"hireInRange\"", "\"abutmentYs\"" })
            EXPECT_NE(json.find(key), std::string::npos) << example << ": " << key;
    }
}

// A zone without approach depth has no value from any method: null.
TEST(CompareCommand, NotApplicableIsNull)
{
    ScourProjectText text = loadProject(kExamples + "abutment-english.scf", WindowKind::Abutment);
    // The right zone's approach depth becomes "0", so that side is dry. Every method should then
    // give null there, while the left side keeps its values.
    text.y1[3] = "0";
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "compare-dry-right.scf";
    saveProject(file.string(), text, WindowKind::Abutment);
    // The temporary project is removed before the assertions run. An ASSERT failure therefore
    // leaves no file behind.
    const ScourRun out = runScour("compare " + file.string());
    std::filesystem::remove(file);
    ASSERT_EQ(out.status, 0);
    EXPECT_NE(out.out.find("\"liveBedY2\": ["), std::string::npos);
    EXPECT_NE(out.out.find(", null]"), std::string::npos) << out.out;
    // In the [left, right] pair, the wet left side still reports true and the dry right side
    // reports null.
    EXPECT_NE(out.out.find("\"hireInRange\": [true, null]"), std::string::npos) << out.out;
}

TEST(CompareCommand, RefusesWhatItCanNotCompare)
{
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    // Status 2 is expected for a misuse of the command: no file, or a pier project that compare
    // does not handle. Status 1 is expected for a file that cannot be read. Each message only has
    // to appear somewhere in the output.
    const Case cases[] = {
        { "compare", 2, "compare takes one project file" },
        { "compare " + kExamples + "pier-option1.psf", 2, "compare takes an abutment (.scf) or culvert (.csf)" },
        { "compare /nonexistent/x.scf", 1, "/nonexistent/x.scf" },
    };
    for (const Case& c : cases) {
        const ScourRun out = runScour(c.arguments, true);
        EXPECT_EQ(out.status, c.status) << c.arguments;
        EXPECT_NE(out.out.find(c.message), std::string::npos) << c.arguments << ": " << out.out;
    }
}
