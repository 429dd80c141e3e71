// `scour piers`: the scour at every pier of an abutment or culvert project's
// pier grid, as the abutment window's "Compute pier scour" finds it.

#include "Commands.h"
#include "Json.h"

#include "scour/ProjectFile.h"
#include "scour/ProjectReader.h"
#include "scour/piers/BridgePiers.h"
#include "support/Error.h"
#include "support/Units.h"

#include <ostream>

namespace scour::cli {

int runPiers(const Words& words, std::ostream& out)
{
    Args args = parseArgs(words, {}, {});
    if (args.positional.size() != 1)
        throw UsageError("piers takes one project file");
    const std::string& path = args.positional[0];
    const WindowKind kind = projectWindowKind(path, "piers reads");

    const ScourProjectText text = loadProject(path, kind);
    const ScourProjectData data = readProject(text, kind);
    const ScourResults run = computeScour(data, kind);
    const BridgePierTable table = computeBridgePiers(text, data, run);
    if (table.rows.empty())
        RaiseError(path + " has no piers: the pier grid of its Pier Data page is empty");

    const UnitOption unit = text.options.unitOption;
    const double lf = unitFactor(UnitKind::Length, unit);
    const double vf = unitFactor(UnitKind::Velocity, unit);
    // The choice of the Pier page; without a surveyed bridge section every
    // pier takes its zone's averages, which the note says.
    const std::string option
        = table.type.hydraulics == PierHydraulicsChoice::ChannelMaxima ? "channel maxima" : "local";
    std::string tableNotes;
    for (const std::string& note : table.notes)
        tableNotes += (tableNotes.empty() ? "" : " ") + note;

    out << "[";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const BridgePierRow& r = table.rows[i];
        JsonObject o;
        o.string("id", r.id.empty() ? std::to_string(r.row) : r.id);
        o.numberOrNull("station", r.station * lf);
        o.integer("zone", r.zone - 1);
        o.string("option", option);
        o.numberOrNull("y1", r.y1 * lf);
        o.numberOrNull("V1", r.V1 * vf);
        o.numberOrNull("froude", r.froude);
        o.numberOrNull("width", r.width * lf);
        o.numberOrNull("length", r.length * lf);
        o.string("nose", pierNoseKey(r.nose));
        o.number("attackAngle", r.attackAngle);
        o.numberOrNull("K1", r.K1);
        o.numberOrNull("K2", r.K2);
        o.numberOrNull("K3", r.K3);
        o.numberOrNull("K4", r.K4);
        o.numberOrNull("D50", r.D50 * lf);
        o.numberOrNull("D95", r.D95 * lf);
        o.numberOrNull("csuYs", r.csuYs * lf);
        o.numberOrNull("fdotYs", r.fdotYs * lf);
        o.numberOrNull("longTerm", r.longTerm * lf);
        o.numberOrNull("contractionYs", r.contractionYs * lf);
        o.numberOrNull("totalDepth", r.totalDepth * lf);
        o.numberOrNull("elevation", r.computed ? r.elevation * lf : std::numeric_limits<double>::quiet_NaN());
        std::string note = r.note;
        if (!tableNotes.empty())
            note += (note.empty() ? "" : "; ") + tableNotes;
        o.stringOrNull("note", note);
        out << (i ? ",\n " : "") << o.text();
    }
    out << "]\n";
    return 0;
}

} // namespace scour::cli
