// The results reader in its child process: the reply it writes (every value
// and byte travels, anything but a whole reply is refused) and the program's
// side, against a stand-in reader that crashes, hangs, floods or answers
// half (ResultsReaderStub.cpp), and the real reader under its limits.

#include "readers/ResultsReader.h"
#include "readers/ResultsTransfer.h"

#include "support/Error.h"

#include "../support/ExpectError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

using namespace scour;

namespace {

const std::string Data = std::string(SCOUR_TEST_DATA) + "/sections/hecras-results/";

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Two sections of two profiles with what HEC-RAS files hold: NaN in dry
// zones, names that are not UTF-8, blank and empty texts.
PlanResults sampleResults()
{
    PlanResults r;
    r.unitsSystem = "SI Units";
    r.planTitle = "Plan \xE9t\xE9 1"; // Latin-1
    r.geometryFile = "";
    r.profileNames = { "10 yr", std::string("with\0NUL", 8) };
    const double values[] = { 0.0, -0.0, std::numeric_limits<double>::quiet_NaN(), 1.0e-310, 85.5263596,
        -std::numeric_limits<double>::infinity(), 3.4028234663852886e38 };
    std::size_t next = 0;
    for (const char* river : { "Rivi\xE8re", "Fall River" }) {
        SectionResults s { river, "Lower Reach", "9.79*", "", {} };
        for (int p = 0; p < 2; ++p) {
            ProfileValues v;
            for (double* x : { &v.waterSurface, &v.energyGrade, &v.energySlope, &v.totalFlow, &v.totalShear })
                *x = values[next++ % std::size(values)];
            for (ZoneValues* z :
                { &v.flow, &v.flowArea, &v.topWidth, &v.hydraulicDepth, &v.velocity, &v.manningN, &v.conveyance })
                for (double& x : z->values)
                    x = values[next++ % std::size(values)];
            s.profiles.push_back(v);
        }
        r.sections.push_back(s);
    }
    return r;
}

// ---- The reply ------------------------------------------------------------------------

TEST(ResultsReply, EveryTextAndValueTravelsUnchanged)
{
    const PlanResults sent = sampleResults();
    const auto reply = decodeResultsReply(encodeResultsReply(sent));
    ASSERT_TRUE(reply && reply->results);
    const PlanResults& got = *reply->results;
    EXPECT_EQ(got.fileName, "");
    EXPECT_EQ(got.unitsSystem, sent.unitsSystem);
    EXPECT_EQ(got.planTitle, sent.planTitle);
    EXPECT_EQ(got.geometryFile, sent.geometryFile);
    EXPECT_EQ(got.profileNames, sent.profileNames);
    ASSERT_EQ(got.sections.size(), sent.sections.size());
    for (std::size_t s = 0; s < sent.sections.size(); ++s) {
        const SectionResults& a = sent.sections[s];
        const SectionResults& b = got.sections[s];
        EXPECT_EQ(b.river, a.river);
        EXPECT_EQ(b.reach, a.reach);
        EXPECT_EQ(b.station, a.station);
        EXPECT_EQ(b.name, a.name);
        ASSERT_EQ(b.profiles.size(), a.profiles.size());
        for (std::size_t p = 0; p < a.profiles.size(); ++p) {
            const ProfileValues& x = a.profiles[p];
            const ProfileValues& y = b.profiles[p];
            EXPECT_TRUE(sameBits(x.waterSurface, y.waterSurface) && sameBits(x.energyGrade, y.energyGrade)
                && sameBits(x.energySlope, y.energySlope) && sameBits(x.totalFlow, y.totalFlow)
                && sameBits(x.totalShear, y.totalShear));
            const std::pair<const ZoneValues*, const ZoneValues*> zones[] = { { &x.flow, &y.flow },
                { &x.flowArea, &y.flowArea }, { &x.topWidth, &y.topWidth }, { &x.hydraulicDepth, &y.hydraulicDepth },
                { &x.velocity, &y.velocity }, { &x.manningN, &y.manningN }, { &x.conveyance, &y.conveyance } };
            for (const auto& [zx, zy] : zones)
                for (int z = 1; z <= 3; ++z)
                    EXPECT_TRUE(sameBits((*zx)[z], (*zy)[z])) << "section " << s << " profile " << p;
        }
    }

    const auto error = decodeResultsReply(encodeErrorReply("M.p01.hdf is not an HDF5 file"));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->results);
    EXPECT_EQ(error->error, "M.p01.hdf is not an HDF5 file");
}

// The hash of the reply's check, written out here to make a hostile reply
// that passes it.
std::uint64_t fnv1a(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string withCheck(std::string body)
{
    const std::uint64_t hash = fnv1a(body);
    body.append(reinterpret_cast<const char*>(&hash), sizeof hash);
    return body + "END";
}

std::string count(std::uint64_t n)
{
    return std::string(reinterpret_cast<const char*>(&n), sizeof n);
}

TEST(ResultsReply, AnythingButAWholeReplyIsRefused)
{
    const std::string whole = encodeResultsReply(sampleResults());
    ASSERT_TRUE(decodeResultsReply(whole));
    // Cut anywhere: a reader that died while writing.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(decodeResultsReply(whole.substr(0, length))) << "cut at " << length;
    // One byte changed anywhere, or one more at the end.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        EXPECT_FALSE(decodeResultsReply(changed)) << "byte " << at;
    }
    EXPECT_FALSE(decodeResultsReply(whole + "x"));

    // Replies that pass the check but claim more than they hold: nothing is
    // allocated for the counts.
    const std::string head = std::string("SCOUR-RESULTS") + '\1' + 'R' + count(0) + count(0) + count(0);
    const std::string hostile[] = {
        head + count(std::uint64_t { 1 } << 60), // profile names
        head + count(1) + count(4) + "PF 1" + count(std::uint64_t { 1 } << 40), // sections
        head + count(0) + count(1) + count(std::uint64_t { 1 } << 62), // a river name's length
        std::string("SCOUR-RESULTS") + '\1' + 'X' + count(0), // another kind of reply
        std::string("SCOUR-RESULTS") + '\1' + 'E' + count(0), // an empty message
    };
    for (const std::string& body : hostile)
        EXPECT_FALSE(decodeResultsReply(withCheck(body))) << body.size();
}

// ---- The reader process -------------------------------------------------------------------

TEST(ResultsReaderProcess, AReaderThatFailsLeavesTheFileDamagedAndTheProgramGoesOn)
{
    struct Case {
        std::string behaviour;
        ResultsReaderLimits limits;
        std::string error; // after the file's name; empty when results come
    };
    const std::string damaged = " can not be read (the file is damaged)";
    const Case cases[] = {
        { "crash", {}, damaged },
        { "abort", {}, damaged },
        { "hang", { 1, 4096 }, damaged },
        { "flood", { 60, 1 }, damaged },
        { "garbage", {}, damaged },
        { "cut", {}, damaged },
        { "silent", {}, damaged },
        { "error", {}, "!stub: the reader's own words" },
        { "results", {}, "" },
        { "results-then-crash", {}, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const std::string file = "/models/" + c.behaviour;
        const auto start = std::chrono::steady_clock::now();
        try {
            const PlanResults r = readPlanResultsWith(STUB_READER, file, c.limits);
            EXPECT_EQ(c.error, "");
            EXPECT_EQ(r.fileName, file);
            ASSERT_EQ(r.sections.size(), 1u);
            EXPECT_EQ(r.sections[0].river, "Stub River");
            EXPECT_EQ(r.sections[0].profiles.at(0).waterSurface, 101.5);
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.error[0] == '!' ? c.error.substr(1) : file + c.error);
        }
        // A hung reader is given up on at its time limit, not waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    }
}

TEST(ResultsReaderProcess, NoReaderToStart)
{
    EXPECT_EQ(errorOf([] { readPlanResultsWith("", "M.p01.hdf"); }),
        "Can not read M.p01.hdf: the results reader scour-results-reader is not installed beside the program");
    EXPECT_EQ(errorOf([] { readPlanResultsWith("/nonexistent/scour-results-reader", "M.p01.hdf"); }),
        "Can not read M.p01.hdf: No such file or directory");
    // The one built with the program is found from the tests.
    EXPECT_NE(resultsReaderProgram(), "");
}

#if defined(__SANITIZE_ADDRESS__)
#define SCOUR_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCOUR_TEST_SANITIZED 1
#endif
#endif

// The real reader stops at its memory limit with the program's words (the
// library's failure, or the reader's own), never with results it could not
// hold, and the limit does not stop a reader within it.
TEST(ResultsReaderProcess, TheRealReaderKeepsToItsMemoryLimit)
{
#ifdef SCOUR_TEST_SANITIZED
    GTEST_SKIP() << "under AddressSanitizer the reader sets no address space limit";
#else
    const std::string hdf = Data + "baxter/Baxter.p01.hdf";
    const std::string reader = resultsReaderProgram();
    EXPECT_EQ(readPlanResultsWith(reader, hdf).sections.size(), 173u);
    const std::string error = errorOf([&] { readPlanResultsWith(reader, hdf, { 60, 8 }); });
    const std::string allowed[] = { hdf + " can not be read (the file is damaged)",
        hdf + " can not be read as an HDF5 file (it is damaged or cut short)", "Not enough memory to read " + hdf };
    EXPECT_NE(std::find(std::begin(allowed), std::end(allowed), error), std::end(allowed)) << error;
#endif
}

} // namespace
