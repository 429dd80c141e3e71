// `scour hecras MODEL.prj results`, checked value by value against h5dump
// (hdf5-tools), a reader independent of the program's.

#include "RunScour.h"
#include "support/NumberText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Folder of the two HEC-RAS test models, each with a project file and its plan's HDF5 results.
const std::string Data = std::string(SCOUR_TEST_DATA) + "/sections/hecras-results/";
// HDF5 group of the steady cross-section results. The per-zone variables live in the Additional
// Variables group beneath it.
const std::string CrossSections = "/Results/Steady/Output/Output Blocks/Base Output/Steady Profiles/Cross Sections";
const std::string Additional = CrossSections + "/Additional Variables";

// ---- Reading the printed JSON back -----------------------------------------------

struct Json {
    // One struct holds every JSON kind, and only the fields that match kind carry meaning. Because
    // Null is the default, a default-built Json is a JSON null.
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    // Object members are kept in their printed order in a vector rather than a map.
    std::vector<std::pair<std::string, Json>> members;

    // The lookup is linear, and the first member with the key wins. A missing key throws, so a
    // test fails loudly instead of reading a default value.
    const Json& operator[](const std::string& key) const
    {
        for (const auto& [k, v] : members)
            if (k == key)
                return v;
        throw std::runtime_error("no key " + key);
    }
    const Json& operator[](std::size_t i) const { return items.at(i); }
    // Gives the item count for an array and the member count otherwise, which is 0 for any scalar.
    std::size_t size() const { return kind == Kind::Array ? items.size() : members.size(); }
};

// Enough of JSON for what `scour` prints; throws on anything else.
class JsonReader {
public:
    // Only a reference to the text is stored, so the string must outlive the reader and every call
    // on it.
    explicit JsonReader(const std::string& text)
        : m_text(text)
    {
    }

    // Parses exactly one value and then allows only blanks. For example, "{} x" throws.
    Json document()
    {
        Json v = value();
        skipBlanks();
        if (m_pos != m_text.size())
            throw std::runtime_error("text after the JSON value");
        return v;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    // Blanks are skipped before looking, so whitespace may stand between any two tokens. Running
    // out of text throws.
    char peek()
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            throw std::runtime_error("JSON ends early");
        return m_text[m_pos];
    }
    void expect(char c)
    {
        if (peek() != c)
            throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(m_pos));
        ++m_pos;
    }
    // After an item: true on ",", false on Close.
    bool more(char close)
    {
        const char c = peek();
        ++m_pos;
        if (c == ',' || c == close)
            return c == ',';
        throw std::runtime_error("expected , or " + std::string(1, close));
    }
    // Parses a quoted string. An escaped quote never ends the loop, because the escaped character
    // is taken as part of the escape.
    std::string string()
    {
        expect('"');
        std::string s;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            char c = m_text[m_pos++];
            if (c == '\\') {
                const char e = m_text.at(m_pos++);
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                if (e == 'u') {
                    c = static_cast<char>(std::stoi(m_text.substr(m_pos, 4), nullptr, 16));
                    m_pos += 4;
                }
            }
            s.push_back(c);
        }
        expect('"');
        return s;
    }
    // Matches the word at the current position without skipping blanks. value() has already
    // skipped them through peek().
    bool literal(const std::string& word)
    {
        if (m_text.compare(m_pos, word.size(), word) != 0)
            return false;
        m_pos += word.size();
        return true;
    }
    Json value()
    {
        Json v;
        const char c = peek();
        if (c == '{') {
            ++m_pos;
            v.kind = Json::Kind::Object;
            if (peek() == '}')
                return ++m_pos, v;
            do {
                std::string key = string();
                expect(':');
                // Each member's value is parsed recursively, so objects and arrays nest to any
                // depth.
                v.members.emplace_back(std::move(key), value());
            } while (more('}'));
        } else if (c == '[') {
            ++m_pos;
            v.kind = Json::Kind::Array;
            if (peek() == ']')
                return ++m_pos, v;
            do
                v.items.push_back(value());
            while (more(']'));
        } else if (c == '"') {
            v.kind = Json::Kind::String;
            v.text = string();
        } else if (literal("null")) {
        } else if (literal("true")) {
            v.kind = Json::Kind::Boolean;
            v.boolean = true;
        } else if (literal("false")) {
            v.kind = Json::Kind::Boolean;
        } else {
            // Anything that is not another kind is read with strtod. If no character can be
            // consumed, the text is not a value and the parse throws.
            const char* begin = m_text.c_str() + m_pos;
            char* end = nullptr;
            v.kind = Json::Kind::Number;
            v.number = std::strtod(begin, &end);
            if (end == begin)
                throw std::runtime_error("not a JSON value at " + std::to_string(m_pos));
            m_pos += static_cast<std::size_t>(end - begin);
        }
        return v;
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

// A nonzero exit status is recorded as a test failure, but parsing still goes on. Text that is not
// JSON throws from the reader.
Json resultsJson(const std::string& arguments)
{
    const ScourRun r = runScour(arguments);
    EXPECT_EQ(r.status, 0) << arguments;
    return JsonReader(r.out).document();
}

// ---- h5dump ------------------------------------------------------------------------

std::string readAll(const fs::path& p)
{
    // Reads the whole file as bytes. A file that cannot be opened yields an empty string.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The data of one data set as h5dump writes it (-y: no indices, -o: the data
// alone into a file); floats with nine digits, which name a float32 exactly.
std::string h5dumpData(const std::string& file, const std::string& dataset)
{
    // mkstemp replaces the XXXXXX with a unique name and creates the file. The descriptor is
    // closed straight away because h5dump later writes to the file by its name.
    char out[] = "/tmp/scour_h5dump_XXXXXX";
    const int fd = mkstemp(out);
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    close(fd);
    // The quotes keep dataset paths that contain spaces as one argument. -w 0 stops h5dump from
    // wrapping lines, and -m %.9g sets the float format. h5dump's own output and errors are
    // discarded.
    const std::string command
        = "h5dump -d '" + dataset + "' -y -w 0 -m %.9g -o '" + out + "' '" + file + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The output is read and the temporary file removed before the status is checked. The file is
    // therefore deleted on failure too.
    std::string text = readAll(out);
    fs::remove(out);
    if (status != 0)
        throw std::runtime_error("h5dump failed (is hdf5-tools installed?): " + command);
    return text;
}

std::vector<float> h5dumpNumbers(const std::string& file, const std::string& dataset)
{
    std::string text = h5dumpData(file, dataset);
    // Commas become blanks, so the stream splits the values on whitespace alone.
    for (char& c : text)
        if (c == ',')
            c = ' ';
    std::istringstream words(text);
    std::vector<float> values;
    for (std::string word; words >> word;)
        values.push_back(std::strtof(word.c_str(), nullptr)); // "nan" too
    return values;
}

// The quoted texts of h5dump's output, blanks of the padding removed.
std::vector<std::string> h5dumpTexts(const std::string& file, const std::string& dataset)
{
    const std::string text = h5dumpData(file, dataset);
    std::vector<std::string> texts;
    // Walks pairs of quotes. pos stops on an opening quote, end on its closing one. Setting pos to
    // end makes the next search start after that closing quote.
    for (std::size_t pos = text.find('"'); pos != std::string::npos; pos = text.find('"', pos + 1)) {
        const std::size_t end = text.find('"', pos + 1);
        std::string s = text.substr(pos + 1, end - pos - 1);
        // Trims the blanks on both sides. For example, "  10 yr   " becomes "10 yr", and a string
        // of blanks only becomes empty.
        s.erase(s.find_last_not_of(' ') + 1);
        s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
        texts.push_back(s);
        pos = end;
    }
    return texts;
}

// ---- Every value of both result files ---------------------------------------------

struct Model {
    std::string project;
    std::string results;
};

// Both models are checked in full. Only EX1 is required to hold dry cells (NaN in the file).
const Model Models[] = {
    { Data + "baxter/Baxter.prj", Data + "baxter/Baxter.p01.hdf" },
    { Data + "ex1/EX1.prj", Data + "ex1/EX1.p01.hdf" },
};

// A printed value and the data set h5dump reads it from; Zone -1 for a
// value of the whole section, else the index into [left, channel, right].
struct Column {
    std::string key;
    int zone;
    // Full HDF5 path of the dataset holding this value.
    std::string dataset;
};

// Builds the five whole-section variables, then each of the seven zone variables once per zone.
// That gives 5 + 7 × 3 = 26 columns.
std::vector<Column> columns()
{
    std::vector<Column> c = {
        { "waterSurface", -1, CrossSections + "/Water Surface" },
        { "energyGrade", -1, CrossSections + "/Energy Grade" },
        { "totalFlow", -1, CrossSections + "/Flow" },
        { "energySlope", -1, Additional + "/EG Slope" },
        { "totalShear", -1, Additional + "/Shear" },
    };
    const std::pair<std::string, std::string> zoneVariables[] = {
        { "flow", "Flow" },
        { "flowArea", "Area Flow" },
        { "topWidth", "Top Width" },
        { "hydraulicDepth", "Hydraulic Depth" },
        { "velocity", "Velocity" },
        { "manningN", "Manning n" },
        { "conveyance", "Conveyance" },
    };
    // The leading blank joins a variable to its zone suffix, as in "Velocity Channel".
    const std::string zones[] = { " Left OB", " Channel", " Right OB" };
    for (const auto& [key, variable] : zoneVariables)
        for (int z = 0; z < 3; ++z)
            c.push_back({ key, z, Additional + "/" + variable + zones[z] });
    return c;
}

TEST(HecRasResultsCli, EveryValueOfBothModelsAsH5dumpReadsIt)
{
    for (const Model& m : Models) {
        SCOPED_TRACE(m.project);
        const Json out = resultsJson("hecras '" + m.project + "' results");
        const Json& sections = out["sections"];

        // Profiles and sections, in the file's order.
        const std::vector<std::string> profiles
            = h5dumpTexts(m.results, "/Results/Steady/Output/Output Blocks/Base Output/Steady Profiles/Profile Names");
        ASSERT_EQ(out["profiles"].size(), profiles.size());
        for (std::size_t p = 0; p < profiles.size(); ++p)
            EXPECT_EQ(out["profiles"][p].text, profiles[p]);
        const std::vector<std::string> table
            = h5dumpTexts(m.results, "/Results/Steady/Output/Geometry Info/Cross Section Attributes");
        // The attribute table holds four texts per section, in the order river, reach, station and
        // name. For example, section 2's station is table[10].
        ASSERT_EQ(table.size(), 4 * sections.size());
        for (std::size_t s = 0; s < sections.size(); ++s) {
            EXPECT_EQ(sections[s]["river"].text, table[4 * s]);
            EXPECT_EQ(sections[s]["reach"].text, table[4 * s + 1]);
            EXPECT_EQ(sections[s]["station"].text, table[4 * s + 2]);
            EXPECT_EQ(sections[s]["name"].text, table[4 * s + 3]);
            ASSERT_EQ(sections[s]["profiles"].size(), profiles.size());
            for (std::size_t p = 0; p < profiles.size(); ++p)
                EXPECT_EQ(sections[s]["profiles"][p]["profile"].text, profiles[p]);
        }

        std::size_t compared = 0;
        std::size_t nulls = 0;
        for (const Column& c : columns()) {
            const std::vector<float> expected = h5dumpNumbers(m.results, c.dataset);
            // Every dataset holds one value per profile and section, ordered by profile first.
            // With 10 sections, profile 2 and section 4 sit at index 24.
            ASSERT_EQ(expected.size(), profiles.size() * sections.size()) << c.dataset;
            int failures = 0;
            for (std::size_t p = 0; p < profiles.size(); ++p)
                for (std::size_t s = 0; s < sections.size(); ++s) {
                    const Json& printed = c.zone < 0
                        ? sections[s]["profiles"][p][c.key]
                        : sections[s]["profiles"][p][c.key][static_cast<std::size_t>(c.zone)];
                    const float want = expected[p * sections.size() + s];
                    // A NaN in the file must be printed as null. Any other value must be a number
                    // that rounds to the same float and that is exactly that float when widened.
                    // So 0.1 fails for a float that h5dump reads as 0.1, because the float's exact
                    // value is 0.100000001490116…
                    const bool same = std::isnan(want) ? printed.kind == Json::Kind::Null
                                                       : printed.kind == Json::Kind::Number
                            && static_cast<float>(printed.number) == want
                            // the float itself, not a rounded text of it
                            && static_cast<double>(static_cast<float>(printed.number)) == printed.number;
                    nulls += std::isnan(want);
                    ++compared;
                    // At most five failures per column are reported, which keeps the output short.
                    // Counting and comparing still go on for every cell.
                    if (!same && ++failures <= 5)
                        ADD_FAILURE() << c.dataset << " [" << p << "," << s << "]: printed " << printed.number
                                      << (printed.kind == Json::Kind::Null ? " (null)" : "") << ", h5dump " << want;
                }
        }
        // Confirms that the loops visited every cell of every column, profile and section.
        EXPECT_EQ(compared, columns().size() * profiles.size() * sections.size());
        if (m.project.find("EX1") != std::string::npos) {
            EXPECT_GT(nulls, 0u); // the dry overbanks of the 10-year flood
        }
    }
}

TEST(HecRasResultsCli, PlanUnitsAndChoices)
{
    const std::string ex1 = "hecras '" + Data + "ex1/EX1.prj' results";
    const Json all = resultsJson(ex1);
    const Json& plan = all["plan"];
    EXPECT_EQ(plan["id"].text, "p01");
    EXPECT_EQ(plan["title"].text, "Existing Conditions Run");
    EXPECT_EQ(plan["geometryFile"].text, "EX1.g01");
    EXPECT_EQ(plan["resultsFile"].text, "EX1.p01.hdf");
    EXPECT_TRUE(plan["current"].boolean);
    // Both the unit system and the per-variable units are printed as plain text.
    EXPECT_EQ(all["unitsSystem"].text, "US Customary");
    const std::pair<std::string, std::string> units[] = {
        { "waterSurface", "ft" },
        { "totalFlow", "cfs" },
        { "flowArea", "sq ft" },
        { "velocity", "ft/s" },
        { "energySlope", "ft/ft" },
        { "totalShear", "lb/sq ft" },
        { "hydraulicDepth", "ft" },
        { "conveyance", "cfs" },
    };
    for (const auto& [key, unit] : units)
        EXPECT_EQ(all["units"][key].text, unit) << key;
    // The zone names run left, channel, right. Only the two overbank ends are checked.
    EXPECT_EQ(all["zones"][0].text, "leftOverbank");
    EXPECT_EQ(all["zones"][2].text, "rightOverbank");

    // --plan names the current plan in any letter case.
    EXPECT_EQ(runScour(ex1 + " --plan P01").out, runScour(ex1).out);

    // One section and one profile: the values of the full output.
    const Json one = resultsJson(ex1 + " --section 9.790 --profile '100 YR'");
    EXPECT_EQ(one["profiles"].size(), 3u); // the names of all profiles stay
    ASSERT_EQ(one["sections"].size(), 1u);
    const Json& section = one["sections"][0];
    // The test requires "9.790" to select the section printed as "9.79", so a section is found by
    // its value rather than by the exact text.
    EXPECT_EQ(section["station"].text, "9.79");
    ASSERT_EQ(section["profiles"].size(), 1u);
    EXPECT_EQ(section["profiles"][0]["profile"].text, "100 yr");
    // The same cell in the full output: the seventh section and the third profile, "100 yr". Its
    // numbers must be equal to the filtered run's.
    const Json& full = all["sections"][6]["profiles"][2];
    for (const char* key : { "waterSurface", "energyGrade", "energySlope", "totalFlow" })
        EXPECT_EQ(section["profiles"][0][key].number, full[key].number) << key;
    EXPECT_EQ(section["profiles"][0]["velocity"][1].number, full["velocity"][1].number);

    // The reach is given as "River, Reach", while only the reach part is printed. With no
    // --profile, all three profiles are kept.
    const Json reach = resultsJson(ex1 + " --section 9.7 --reach 'Fall River, Lower Reach'");
    EXPECT_EQ(reach["sections"][0]["reach"].text, "Lower Reach");
    EXPECT_EQ(reach["sections"][0]["profiles"].size(), 3u);
}

TEST(HecRasResultsCli, ErrorsAndUsage)
{
    const std::string baxter = Data + "baxter/Baxter.prj";
    const std::string ex1 = Data + "ex1/EX1.prj";
    struct Case {
        std::string arguments;
        int status;
        std::string output; // standard error (nothing goes to standard output)
    };
    // Every status-2 message ends with this hint to the help text.
    const std::string usage = "\nTry 'scour --help'.\n";
    // Status 1 covers a plan, results file, station, profile or project that is absent. Status 2
    // covers misuse of the options, and its message names the expected form.
    const Case cases[] = {
        { "'" + baxter + "' results --plan p02", 1, "Baxter.p02 has no results file (Baxter.p02.hdf)\n" },
        { "'" + baxter + "' results --plan p07", 1, baxter + " has no plan p07 (its plans: p01, p02)\n" },
        { "'" + baxter + "' results --section 123.4", 1,
            Data + "baxter/Baxter.p01.hdf: the river station 123.4 is not in the results\n" },
        { "'" + ex1 + "' results --profile 'PF 9'", 1,
            Data + "ex1/EX1.p01.hdf: the profile 'PF 9' is not in the results (its profiles: 10 yr, 50 yr, 100 yr)\n" },
        { "'" + Data + "none.prj' results", 1, "Can not find the project file: " + Data + "none.prj\n" },
        { "'" + ex1 + "' results --reach 'Lower Reach'", 2, "scour hecras: --reach goes with --section RS" + usage },
        { "'" + ex1 + "' results --side up", 2,
            "scour hecras: hecras PROJECT.prj results [--plan pNN] [--profile NAME] [--section RS [--reach REACH]]"
                + usage },
        { "'" + ex1 + "' results 9.79", 2,
            "scour hecras: hecras PROJECT.prj results [--plan pNN] [--profile NAME] [--section RS [--reach REACH]]"
                + usage },
        { "'" + ex1 + "' list --profile '10 yr'", 2,
            "scour hecras: --plan, --profile and --section go with hecras PROJECT.prj results" + usage },
        { "'" + ex1 + "' results --section", 2, "scour hecras: option --section needs a value" + usage },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ScourRun r = runScour("hecras " + c.arguments, true);
        EXPECT_EQ(r.status, c.status);
        // The whole error text must match exactly, with no extra lines.
        EXPECT_EQ(r.out, c.output);
    }
}

TEST(HecRasResultsCli, DamagedResultsFile)
{
    // mkdtemp creates a unique folder. Only the project and plan files are copied, so that each
    // case writes its own results file next to them.
    char folder[] = "/tmp/scour_results_cli_XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const fs::path dir = folder;
    for (const char* name : { "EX1.prj", "EX1.P01" })
        fs::copy_file(Data + "ex1/" + name, dir / name);
    const std::string hdf = (dir / "EX1.p01.hdf").string();
    // The whole good file is kept so that its first half can serve as a file that is cut short.
    const std::string whole = readAll(Data + "ex1/EX1.p01.hdf");
    // The last two crash the HDF5 library (in the results reader's process).
    const std::pair<std::string, std::string> cases[] = {
        { "Plan Title=text\n", hdf + " is not an HDF5 file\n" },
        { whole.substr(0, whole.size() / 2), hdf + " can not be read as an HDF5 file (it is damaged or cut short)\n" },
        { readAll(Data + "damaged/EX1-heap-address.p01.hdf"), hdf + " can not be read (the file is damaged)\n" },
        { readAll(Data + "damaged/EX1-heap-size.p01.hdf"), hdf + " can not be read (the file is damaged)\n" },
    };
    for (const auto& [content, message] : cases) {
        // The results file is overwritten for each case, so no earlier case's bytes remain.
        std::ofstream(hdf, std::ios::binary) << content;
        const ScourRun r = runScour("hecras '" + (dir / "EX1.prj").string() + "' results", true);
        // Every kind of damage ends the same way: status 1 and a single line naming the results
        // file.
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, message);
    }
    fs::remove_all(dir);
}

// A river named in Latin-1, as HEC-RAS on Windows writes names: the JSON is
// still UTF-8 and reads back as the name.
TEST(HecRasResultsCli, NamesThatAreNotUtf8GiveValidJson)
{
    char folder[] = "/tmp/scour_results_cli_XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const fs::path dir = folder;
    for (const char* name : { "EX1.prj", "EX1.P01" })
        fs::copy_file(Data + "ex1/" + name, dir / name);
    std::string results = readAll(Data + "ex1/EX1.p01.hdf");
    int renamed = 0;
    // Each 9-byte "Butte Cr." becomes the 9-byte "Butt\xE9 Cr." with a single Latin-1 byte. Every
    // offset in the HDF5 file stays valid. The search resumes at the same spot, and the replaced
    // text no longer matches.
    for (std::size_t at = results.find("Butte Cr."); at != std::string::npos; at = results.find("Butte Cr.", at)) {
        results.replace(at, 9, "Butt\xE9 Cr.");
        ++renamed;
    }
    // Ensures the name was really found, so that the test is not passing on an unchanged file.
    ASSERT_GT(renamed, 0);
    std::ofstream(dir / "EX1.p01.hdf", std::ios::binary) << results;

    const ScourRun r = runScour("hecras '" + (dir / "EX1.prj").string() + "' results --section 0.2");
    EXPECT_EQ(r.status, 0);
    // The output counts as UTF-8 when Utf8Text leaves it unchanged.
    EXPECT_EQ(scour::Utf8Text(r.out), r.out) << "not UTF-8";
    const Json json = JsonReader(r.out).document();
    // \xC3\xA9 is the UTF-8 encoding of the Latin-1 byte \xE9.
    EXPECT_EQ(json["sections"][0]["river"].text, "Butt\xC3\xA9 Cr.");
    fs::remove_all(dir);
}

} // namespace
