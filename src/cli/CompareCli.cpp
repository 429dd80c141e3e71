// `scour compare`: HEC-18's published methods beside the program's own for an
// abutment or culvert project, as one JSON object in internal English units.

#include "Commands.h"
#include "Json.h"

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/methods/PublishedMethods.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace scour::cli {

namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// Zone values [left, channel, right]; an empty value (n/a) is null.
std::vector<double> zones(const ZoneOptional<double>& v)
{
    return { v[1].value_or(NoValue), v[2].value_or(NoValue), v[3].value_or(NoValue) };
}

std::vector<std::optional<bool>> zones(const ZoneOptional<bool>& v)
{
    return { v[1], v[2], v[3] };
}

// Side values [left, right].
std::vector<double> sides(const ZoneOptional<double>& v)
{
    return { v[1].value_or(NoValue), v[3].value_or(NoValue) };
}

std::vector<std::optional<bool>> sides(const ZoneOptional<bool>& v)
{
    return { v[1], v[3] };
}

} // namespace

int runCompare(const Words& words, std::ostream& out)
{
    Args args = parseArgs(words, {}, {});
    if (args.positional.size() != 1)
        throw UsageError("compare takes one project file");
    const std::string& path = args.positional[0];
    const ProjectKind* projectKind = findProjectKind(path);
    if (!projectKind || (projectKind->name != "abutment" && projectKind->name != "culvert"))
        throw UsageError("compare takes an abutment (.scf) or culvert (.csf) project file");
    const WindowKind kind = projectKind->name == "culvert" ? WindowKind::Culvert : WindowKind::Abutment;

    const ScourProjectText text = loadProject(path, kind);
    const ScourProjectData data = readProject(text, kind);
    const ScourResults run = computeScour(data, kind);
    const PublishedMethodsResults m = computePublishedMethods(data, kind);

    JsonObject contraction;
    contraction.numbersOrNull("V1", zones(m.V1));
    contraction.numbersOrNull("Vc", zones(m.Vc));
    contraction.optionalBooleans("liveBed", zones(m.liveBed));
    contraction.numbersOrNull("fallVelocity", zones(m.fallVelocity));
    contraction.numbersOrNull("shearVelocity", zones(m.shearVelocity));
    contraction.numbersOrNull("k1", zones(m.k1));
    contraction.numbersOrNull("liveBedY2", zones(m.liveBedY2));
    contraction.numbersOrNull("liveBedYs", zones(m.liveBedYs));
    contraction.numbersOrNull("clearWaterY2", zones(m.clearWaterY2));
    contraction.numbersOrNull("clearWaterYs", zones(m.clearWaterYs));

    JsonObject abutment;
    abutment.numbersOrNull("obstructedLength", sides(m.obstructedLength));
    abutment.numbersOrNull("froude", sides(m.froude));
    abutment.numbersOrNull("K1", sides(m.K1));
    abutment.numbersOrNull("K2", sides(m.K2));
    abutment.numbersOrNull("froehlichYs", sides(m.froehlichYs));
    abutment.numbersOrNull("hireYs", sides(m.hireYs));
    abutment.optionalBooleans("hireInRange", sides(m.hireInRange));

    const ZoneValues contractionYs = programContractionScour(run);
    const ZoneValues abutmentYs = programAbutmentScour(run);
    JsonObject program;
    program.numbers("contractionYs", { contractionYs[1], contractionYs[2], contractionYs[3] });
    program.numbers("abutmentYs", { abutmentYs[1], abutmentYs[3] });

    JsonObject o;
    o.object("contraction", contraction);
    o.object("abutment", abutment);
    o.object("program", program);
    out << o.text() << "\n";
    return 0;
}

} // namespace scour::cli
