// `scour piers`: the scour at every pier of a bridge as JSON, the values the
// core finds (worked by hand in tests/core/scour/piers) in the project's units.

#include "Json.h"
#include "RunScour.h"

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/piers/BridgePiers.h"

#include <gtest/gtest.h>

using namespace scour;
using scour::cli::JsonObject;

namespace {

const std::string kBridge = SCOUR_TEST_DATA "/scour/bridge-piers.scf";

} // namespace

// The test bridge: a pier in each overbank, one on the left bank and one
// over the thalweg; every key of every pier, in the core's values.
TEST(PiersCommand, PrintsEveryPierAsTheCoreFindsIt)
{
    const ScourProjectText text = loadProject(kBridge, WindowKind::Abutment);
    const ScourProjectData data = readProject(text, WindowKind::Abutment);
    const BridgePierTable table = computeBridgePiers(text, data, computeScour(data, WindowKind::Abutment));
    ASSERT_EQ(table.rows.size(), 4u);

    const ScourRun out = runScour("piers " + kBridge);
    ASSERT_EQ(out.status, 0) << out.out;
    const std::string& json = out.out;
    EXPECT_EQ(json.front(), '[');
    std::size_t from = 0;
    for (const BridgePierRow& r : table.rows) {
        ASSERT_TRUE(r.computed) << r.id << ": " << r.note;
        auto at = [&](const std::string& key, const std::string& value) {
            const std::string pair = "\"" + key + "\": " + value;
            const std::size_t found = json.find(pair, from);
            EXPECT_NE(found, std::string::npos) << r.id << ": " << pair << " in\n" << json;
            return found;
        };
        from = at("id", JsonObject::quote(r.id));
        at("station", JsonObject::formatNumber(r.station));
        at("zone", std::to_string(r.zone - 1));
        at("option", "\"local\"");
        at("y1", JsonObject::formatNumber(r.y1));
        at("V1", JsonObject::formatNumber(r.V1));
        at("nose", "\"square\"");
        at("attackAngle", "10");
        at("K2", JsonObject::formatNumber(r.K2));
        at("csuYs", JsonObject::formatNumber(r.csuYs));
        at("fdotYs", JsonObject::formatNumberOrNull(r.fdotYs));
        at("longTerm", JsonObject::formatNumber(r.longTerm));
        at("contractionYs", JsonObject::formatNumber(r.contractionYs));
        at("totalDepth", JsonObject::formatNumber(r.totalDepth));
        at("elevation", JsonObject::formatNumber(r.elevation));
    }
    // The hand values of the core's test: P3 over the thalweg.
    EXPECT_NE(json.find("\"y1\": 14,"), std::string::npos);
    EXPECT_NE(json.find("\"V1\": 8.2422301479367"), std::string::npos);
    // The left overbank's D50 (0.06 mm) is outside Sheppard-Melville's range.
    EXPECT_NE(json.find("\"fdotYs\": null"), std::string::npos);
}

TEST(PiersCommand, AProjectWithoutPiersExitsOne)
{
    const ScourRun out = runScour("piers " SCOUR_SOURCE_DIR "/examples/abutment-english.scf", true);
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.out.find("has no piers"), std::string::npos) << out.out;
    EXPECT_EQ(runScour("piers " SCOUR_SOURCE_DIR "/examples/pier-option1.psf").status, 2);
}
