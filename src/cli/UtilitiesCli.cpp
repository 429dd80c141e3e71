// `scour vc` and `scour riprap`: the critical velocity calculator and the
// riprap windows. Options carry the field texts as typed; the core parses
// them, so a bad number gets the window's own message.

#include "Commands.h"
#include "support/NumberText.h"
#include "utilities/CriticalVelocityCalculator.h"
#include "utilities/Riprap.h"
#include "utilities/RiprapImport.h"

#include <ostream>

namespace scour::cli {

namespace {

const char* kRiprapUsage = R"(Usage: scour riprap abutment|culvert [--import FILE] [OPTIONS]
       scour riprap pier --velocity V [--shape TEXT] [--ss SS] [--si]

Sizes riprap stone as the riprap windows' Compute does and prints the
output fields. Values are field texts in the units of the unit option
(ft, cfs, fps; with --si m, cms, mps).

Abutment or culvert side wall (zones looking downstream; a zone without a
depth is absent; an overbank without --X-q takes --X-velocity as its
characteristic velocity):
  --left-depth Y       average flow depth at the downstream face
  --left-type TEXT     abutment type: Vertical (default) or Spill-through
  --left-q Q           HEC-RAS discharge under the bridge
  --left-qo Q          override discharge under the bridge
  --left-width W       top flow width under the bridge, normal to flow
  --left-setback S     abutment setback from the channel edge
  --left-velocity V    characteristic velocity (alternate input)
  --channel-depth Y, --channel-q Q, --channel-qo Q, --channel-width W
  --right-depth ... --right-velocity V   as for the left overbank
  --ss SS              specific gravity of the riprap rock (2.65)
  --si                 metric SI units (with --import: the project's option
                       unless --si is given)
  --import FILE        fill the fields from an abutment (.scf) or culvert
                       (.csf) project first, as "Import..." does (culvert:
                       both types Vertical); the options above then
                       replace single fields

Pier:
  --velocity V         flow velocity at the pier
  --shape TEXT         pier nose shape: Round-nose (default) or Rectangular
  --ss SS              specific gravity of the riprap rock (2.65)
  --si                 metric SI units

Examples:
  scour riprap abutment --left-depth 4 --left-q 1000 --left-width 50 --left-setback 10
  scour riprap culvert --import project.csf --ss 2.5
)";

UnitOption unitsOf(const Args& args)
{
    return args.has("--si") ? UnitOption::Metric : UnitOption::English;
}

void take(const Args& args, const std::string& option, std::string& field)
{
    if (auto v = args.value(option))
        field = *v;
}

int runAbutmentRiprap(const Words& words, bool abutmentMode, std::ostream& out)
{
    std::vector<std::string> withValue = { "--ss", "--import" };
    for (const char* side : { "--left-", "--right-" })
        for (const char* field : { "depth", "type", "q", "qo", "width", "setback", "velocity" })
            withValue.push_back(std::string(side) + field);
    for (const char* field : { "depth", "q", "qo", "width" })
        withValue.push_back(std::string("--channel-") + field);
    const Args args = parseArgs(words, withValue, { "--si" });
    if (!args.positional.empty())
        throw UsageError("unexpected argument " + args.positional.front());

    AbutRipText t;
    if (auto project = args.value("--import"))
        ImportProjectValues(*project, abutmentMode, t);
    if (args.has("--si"))
        t.units = UnitOption::Metric;
    take(args, "--ss", t.SsEd);
    take(args, "--left-depth", t.d0DSLEd);
    take(args, "--left-type", t.ComboBox4);
    take(args, "--left-q", t.QLEd);
    take(args, "--left-qo", t.QOLEd);
    take(args, "--left-width", t.WBLEd);
    take(args, "--left-setback", t.SetbackLEd);
    take(args, "--left-velocity", t.VLEd);
    take(args, "--channel-depth", t.d0DSCEd);
    take(args, "--channel-q", t.QCEd);
    take(args, "--channel-qo", t.QoCEd);
    take(args, "--channel-width", t.WBCEd);
    take(args, "--right-depth", t.d0DSREd);
    take(args, "--right-type", t.ComboBox5);
    take(args, "--right-q", t.QREd);
    take(args, "--right-qo", t.QoREd);
    take(args, "--right-width", t.WBREd);
    take(args, "--right-setback", t.SetbackREd);
    take(args, "--right-velocity", t.VREd);

    ApplyShownFields(ComputeAbutmentRiprap(t), t);
    out << AbutmentRiprapReport(t, abutmentMode).text();
    return 0;
}

int runPierRiprap(const Words& words, std::ostream& out)
{
    const Args args = parseArgs(words, { "--velocity", "--shape", "--ss" }, { "--si" });
    if (!args.positional.empty())
        throw UsageError("unexpected argument " + args.positional.front());
    if (!args.value("--velocity"))
        throw UsageError("riprap pier needs --velocity V");
    PierRipText t;
    t.units = unitsOf(args);
    take(args, "--velocity", t.VEd);
    take(args, "--shape", t.ComboBox1);
    take(args, "--ss", t.SsEd);
    out << PierRiprapReport(ComputePierRiprap(t)).text();
    return 0;
}

} // namespace

int runVc(const Words& words, std::ostream& out)
{
    const Args args = parseArgs(words, { "--depth", "--d50" }, { "--si" });
    if (!args.positional.empty())
        throw UsageError("unexpected argument " + args.positional.front());
    if (!args.value("--depth") || !args.value("--d50"))
        throw UsageError("vc needs --depth Y and --d50 D");
    VcInputText input;
    input.yEd = *args.value("--depth");
    input.D50Ed = *args.value("--d50");
    input.units = unitsOf(args);
    const std::string vc = ComputeCriticalVelocity(input).VCEd;
    out << "Critical velocity (fps/mps): " << vc << "\n";
    return 0;
}

int runRiprap(const Words& words, std::ostream& out)
{
    if (words.empty())
        throw UsageError("riprap needs abutment, culvert or pier");
    const std::string& form = words.front();
    if (form == "--help" || form == "-h") {
        out << kRiprapUsage;
        return 0;
    }
    const Words rest(words.begin() + 1, words.end());
    for (const auto& w : rest)
        if (w == "--help" || w == "-h") {
            out << kRiprapUsage;
            return 0;
        }
    if (form == "abutment" || form == "culvert")
        return runAbutmentRiprap(rest, form == "abutment", out);
    if (form == "pier")
        return runPierRiprap(rest, out);
    throw UsageError("riprap needs abutment, culvert or pier, not " + form);
}

} // namespace scour::cli
