/*
 * Reads one pier of a HEC-RAS bridge and the steady results at the cross section just upstream of
 * it, and turns them into the pier window's y1, V1, a and theta. piersFromLeft orders the bridge's
 * piers by upstream station, so a pier index taken from pierPickerTexts's list names the same pier
 * in pierHydraulics. pierHydraulics finds the zone that holds the pier and checks that the zone
 * carries flow. It then takes the local depth and velocity from pierSite, and keeps HEC-RAS's zone
 * averages only for the source text. pierHydraulicsTexts and pierHydraulicsSource only format a
 * PierHydraulics already computed, and the first converts it to the window's units.
 */
#include "sections/HecRasPierHydraulics.h"

#include "sections/HecRasImport.h"
#include "sections/PierSites.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <algorithm>
#include <cmath>

namespace scour {

namespace {

// Four decimals with trailing zeros dropped; used for river and pier stations, and for the station
// text that findSection is given.
std::string number(double x)
{
    return FormatNumberTrim(12, 4, x);
}

// Two decimals with trailing zeros dropped, for the values the user reads: depths, velocities,
// widths and water surfaces.
std::string shown(double x)
{
    return FormatNumberTrim(12, 2, x);
}

// Zones are numbered as HEC-RAS numbers them, 1 to 3; any value other than 1 or 3 is named
// channel.
const char* zoneName(int zone)
{
    return zone == 1 ? "left overbank" : zone == 3 ? "right overbank" : "channel";
}

} // namespace

std::vector<HecRasPier> piersFromLeft(const THECRasGeometry& geometry, int bridgeNumber)
{
    std::vector<HecRasPier> piers = geometry.ReadPiers(bridgeNumber);
    // stable_sort keeps piers with equal upstream stations in the reader's order, so an index
    // means the same pier in the picker and in pierHydraulics.
    std::stable_sort(piers.begin(), piers.end(),
        [](const HecRasPier& a, const HecRasPier& b) { return a.Upstream.Station < b.Upstream.Station; });
    return piers;
}

std::vector<std::string> pierPickerTexts(const std::vector<HecRasPier>& piers)
{
    std::vector<std::string> texts;
    for (size_t i = 0; i < piers.size(); ++i)
        texts.push_back("Pier " + std::to_string(i + 1) + " (sta " + number(piers[i].Upstream.Station) + ")");
    return texts;
}

PierHydraulics pierHydraulics(
    const THECRasGeometry& geometry, const PlanResults& results, int bridgeNumber, int pierIndex, std::size_t profile)
{
    // bridgeNumber is 1-based and BridgeStations is indexed from 0, hence the minus one; the label
    // heads every error below.
    const std::string bridge = "Bridge " + number(geometry.BridgeStations().Get(bridgeNumber - 1));
    const std::vector<HecRasPier> piers = piersFromLeft(geometry, bridgeNumber);
    if (piers.empty())
        RaiseError(bridge + " has no piers");
    if (pierIndex < 0 || pierIndex >= static_cast<int>(piers.size()))
        RaiseError(bridge + " has no pier " + std::to_string(pierIndex + 1));
    const HecRasPier& pier = piers[static_cast<size_t>(pierIndex)];
    // -1 asks for the section just before the bridge on its reach; a negative result means there
    // is none.
    const int sectionIndex = geometry.SectionNearBridge(bridgeNumber, -1);
    if (sectionIndex < 0)
        RaiseError(bridge + ": its reach holds no cross section upstream of it");

    const auto units = resultUnits(results.unitsSystem);
    if (!units)
        RaiseError(results.fileName + ": the unit system '" + results.unitsSystem + "' is not one the program reads");

    PierHydraulics h;
    // Only a length unit of "m" counts as metric; every other unit system resultUnits accepts is
    // taken as English.
    h.modelUnits = units->length == "m" ? UnitOption::Metric : UnitOption::English;
    h.reach = geometry.SectionReach(sectionIndex);
    h.sectionStation = geometry.SectionStations().Get(sectionIndex);
    h.pierStation = pier.Upstream.Station;
    const HecRasSection section = geometry.ReadSectionAt(sectionIndex);
    // The bank stations themselves fall in the channel: with banks at 100 and 200, a pier at 100
    // is zone 2, at 99 zone 1 and at 250 zone 3.
    h.zone = h.pierStation < section.LeftBankSta ? 1 : h.pierStation > section.RightBankSta ? 3 : 2;

    // The section is found by its station formatted as number() writes it, together with its
    // reach.
    const SectionResults& values = results.sections[findSection(results, number(h.sectionStation), h.reach)];
    if (profile >= values.profiles.size())
        RaiseError(results.fileName + ": the results hold no profile " + std::to_string(profile + 1));
    const ProfileValues& p = values.profiles[profile];
    h.waterSurface = p.waterSurface;
    h.zoneDepth = p.hydraulicDepth[h.zone];
    h.zoneVelocity = p.velocity[h.zone];
    // The !(flow > 0) form also refuses a NaN flow, which a dry zone holds, along with a zero or
    // negative one.
    if (!std::isfinite(h.zoneDepth) || !std::isfinite(h.zoneVelocity) || !(p.flow[h.zone] > 0.0))
        RaiseError("The pier at station " + number(h.pierStation) + " stands in the " + zoneName(h.zone)
            + " of river station " + number(h.sectionStation) + ", which carries no flow in profile "
            + results.profileNames[profile]);
    // The depth at the pier and the zone's flow shared out by conveyance, as
    // the abutment window finds it at each pier of a bridge, not the zone's
    // average: over the thalweg the pier sees more.
    const PierSite site = pierSite(actualSectionOf(section), DeckProfile {}, h.waterSurface, h.pierStation, p.flow,
        PierHydraulicsChoice::LocalValues);
    // The same !(> 0) form refuses a NaN depth as well as a pier whose ground is at or above the
    // water surface.
    if (!(site.depth > 0.0))
        RaiseError("The pier at station " + number(h.pierStation) + " stands above the water surface "
            + shown(h.waterSurface) + " of profile " + results.profileNames[profile] + " at river station "
            + number(h.sectionStation));
    h.depth = site.depth;
    h.velocity = site.velocity;
    h.width = PierWidthAt(pier.Upstream, h.waterSurface);
    h.skew = pier.Skew;
    return h;
}

PierHydraulicsTexts pierHydraulicsTexts(const PierHydraulics& h, UnitOption windowUnits)
{
    // The model's value in English units, then in the window's.
    auto converted = [&](double value, UnitKind kind) {
        // Divide by the model's factor to reach English units, then multiply by the window's; when
        // both options are the same the factors cancel. Skew stays in degrees and is not
        // converted.
        return value / unitFactor(kind, h.modelUnits) * unitFactor(kind, windowUnits);
    };
    return { shown(converted(h.depth, UnitKind::Length)), shown(converted(h.velocity, UnitKind::Velocity)),
        shown(converted(h.width, UnitKind::Length)), shown(h.skew) };
}

std::string pierHydraulicsSource(const PierHydraulics& h)
{
    const std::string unit = h.modelUnits == UnitOption::Metric ? "m" : "ft";
    // The reach part is dropped when the reach is empty. The zone's average depth is written next
    // to the local y1 so the two can be compared.
    return "River station " + number(h.sectionStation) + (h.reach.empty() ? "" : " (" + h.reach + ")") + ", "
        + zoneName(h.zone) + ", y1 at the pier " + shown(h.depth) + " " + unit + " (zone average " + shown(h.zoneDepth)
        + " " + unit + "): water surface " + shown(h.waterSurface) + " " + unit;
}

} // namespace scour
