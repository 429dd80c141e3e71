/*
 * Turns the text form of a project into the numbers of ScourProjectData and raises the input error
 * of the first field it cannot use. A Reader holds the texts and the unit option and converts one
 * field by its descriptor's read rule. readProject walks projectReadOrder and skips fields not
 * read in this window or whose option condition fails, then runs the cross-field check a field
 * carries right after that field. Piers, the two surveyed sections and the deck come next, then
 * the depths and submergences derived from them. The order matters: a blank override takes the
 * HEC-RAS discharge already stored, and each check uses values read before it.
 */
#include "scour/ProjectReader.h"

#include "scour/ProjectFields.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace scour {

namespace {

// Discharge totals may differ by rounding of the typed values only; the
// tolerance is in cfs whatever the unit option.
constexpr double DischargeTolerance = 0.9999;
// X1/X2 may exceed 1 by rounding only.
constexpr double MaxShapeRatio = 1.0001;
// A top width not above this counts as zero.
constexpr double ZeroWidth = 0.0001;
// An embankment meets the flow at an angle strictly between these (degrees).
constexpr double MinEmbankmentAngle = 0.0;
constexpr double MaxEmbankmentAngle = 180.0;

bool contains(const std::string& s, const char* key)
{
    return s.find(key) != std::string::npos;
}

// A text ParseDouble refuses raises the field's input message; an accepted number is divided by
// the unit factor, so with a factor of 3.28 a typed 32.8 is stored as 10.
double parseNumber(const std::string& text, UnitKind unit, UnitOption option, int errorNumber)
{
    const std::optional<double> value = ParseDouble(text);
    if (!value)
        RaiseError(inputErrorMessage(errorNumber));
    return *value / unitFactor(unit, option);
}

// Holds a reference to the texts, so a Reader must not outlive the project it was made from.
class Reader {
public:
    Reader(const ScourProjectText& project, UnitOption option)
        : m_project(project)
        , m_option(option)
    {
    }

    // The number of Field, converted by its unit kind.
    double number(const FieldDescriptor& f) const
    {
        return parseNumber(fieldText(m_project, f), f.unit, m_option, f.errorNumber);
    }

    // Grid cell as a length, failing with ErrorNumber.
    double lengthCell(const TextGrid& grid, int row, int col, int errorNumber) const
    {
        return parseNumber(grid.cell(row, col), UnitKind::Length, m_option, errorNumber);
    }

    // Ground points from the rows of Grid up to the first blank station.
    void groundPoints(const TextGrid& grid, int stationError, int elevationError, ActualSection& section) const
    {
        // Rows start at 1 and stop at the first blank station, so later rows are ignored. Both
        // numbers of a row are parsed before either is pushed, so the two vectors stay the same
        // length when a cell fails.
        section.Station.clear();
        section.Elevation.clear();
        for (int r = 1; r < grid.rowCount() && !IsBlank(grid.cell(r, StationColumn)); ++r) {
            const double station = lengthCell(grid, r, StationColumn, stationError);
            const double elevation = lengthCell(grid, r, ElevationColumn, elevationError);
            section.Station.push_back(station);
            section.Elevation.push_back(elevation);
        }
    }

    // The fields of a section with points, in table order: the approach
    // water surface into Data (when given), bank stations and n into Section.
    void sectionFields(FieldSection which, ActualSection& section, ScourProjectData* data) const
    {
        // Fields with a section member go into Section; the others go into Data only when Data is
        // given, so the bridge section, called with null, reads just its bank stations and n.
        for (const FieldDescriptor& f : projectFields()) {
            if (f.section != which)
                continue;
            if (f.sectionValue)
                section.*f.sectionValue = number(f);
            else if (data)
                (*data).*f.value = number(f);
        }
    }

    void approachSection(ActualSection& section, ScourProjectData* data) const
    {
        groundPoints(m_project.approachGrid, FieldApproachStation, FieldApproachElevation, section);
        // The bank stations and n are needed only when the section has points, as the file writes
        // them only then.
        if (section.PointCount() > 0)
            sectionFields(FieldSection::Approach, section, data);
    }

    void bridgeSection(ActualSection& section, DeckProfile& deck) const
    {
        groundPoints(m_project.bridgeGrid, FieldBridgeStation, FieldBridgeElevation, section);
        if (section.PointCount() > 0)
            sectionFields(FieldSection::Bridge, section, nullptr);

        const TextGrid& grid = m_project.deckGrid;
        // The deck is reset first, so a deck grid whose first station is blank leaves an empty
        // profile.
        deck = DeckProfile {};
        for (int r = 1; r < grid.rowCount() && !IsBlank(grid.cell(r, StationColumn)); ++r) {
            const double station = lengthCell(grid, r, StationColumn, FieldDeckStation);
            const double high = lengthCell(grid, r, HighChordColumn, FieldDeckHighChord);
            const double low = lengthCell(grid, r, LowChordColumn, FieldDeckLowChord);
            deck.Station.push_back(station);
            deck.HighChord.push_back(high);
            deck.LowChord.push_back(low);
        }
    }

    // One field of the read order into the numeric form.
    void field(const FieldDescriptor& f, WindowKind kind, ScourProjectData& data) const
    {
        const std::string& text = fieldText(m_project, f);
        const int z = f.zone;
        switch (f.read) {
        case FieldRead::None:
            return;
        case FieldRead::Number:
            store(f, number(f), data);
            return;
        case FieldRead::NumberOrZero:
            store(f, IsBlank(text) ? 0.0 : number(f), data);
            return;
        case FieldRead::NumberOrHecras:
            // A blank override falls back to the HEC-RAS discharge of the same zone, which has to
            // come earlier in the read order.
            store(f, IsBlank(text) ? data.Q2hecras[z] : number(f), data);
            return;
        case FieldRead::ScourType:
            (data.*f.zoneFlag)[z] = parseScourType(text, f.errorNumber);
            return;
        case FieldRead::StructureType:
            store(f, parseStructureType(text, kind, f.errorNumber), data);
            return;
        case FieldRead::RequiredText:
            if (IsBlank(text))
                RaiseError(inputErrorMessage(f.errorNumber));
            data.*f.textValue = text;
            return;
        case FieldRead::EmbankmentAngle: {
            // Ke = (angle / 90)^0.13 is 0 at 0 degrees: the abutment scour
            // would vanish without a word (HEC-RAS writes 0 for "no skew").
            const double angle = number(f);
            // The negated test also refuses NaN, and the bounds are exclusive, so 0 and 180 both
            // fail.
            if (!(angle > MinEmbankmentAngle && angle < MaxEmbankmentAngle))
                RaiseError(inputErrorMessage(f.errorNumber) + " (" + Trim(text)
                    + " degrees: the angle between the embankment and the flow must be above 0 and below 180; 90 "
                      "is perpendicular to the flow)");
            store(f, angle, data);
            return;
        }
        }
    }

private:
    static void store(const FieldDescriptor& f, double value, ScourProjectData& data)
    {
        // Zone fields go into their zone's slot; all other fields go into their own member.
        if (f.zoneValue)
            (data.*f.zoneValue)[f.zone] = value;
        else
            data.*f.value = value;
    }

    const ScourProjectText& m_project;
    UnitOption m_option;
};

double total(const ZoneValues& v)
{
    return v[1] + v[2] + v[3];
}

} // namespace

bool parseScourType(const std::string& text, int fieldNumber)
{
    // The match is on upper-cased substrings and LIVE is tested first, so a text that holds both
    // words counts as live bed.
    const std::string upper = UpperCase(text);
    if (contains(upper, "LIVE"))
        return true;
    if (contains(upper, "CLEAR"))
        return false;
    RaiseError(inputErrorMessage(fieldNumber));
}

int parseStructureType(const std::string& text, WindowKind kind, int fieldNumber)
{
    // The first key found wins, in the order listed: for an abutment, "Spill-through" gives 3 and
    // "Vertical wall" gives 1. A culvert text is not tested against the abutment keys.
    const std::string upper = UpperCase(text);
    if (kind == WindowKind::Culvert) {
        if (contains(upper, "RECTAN"))
            return 1;
        if (contains(upper, "ARCH"))
            return 2;
    } else {
        if (contains(upper, "VERT"))
            return 1;
        if (contains(upper, "WING"))
            return 2;
        if (contains(upper, "SPILL"))
            return 3;
    }
    RaiseError(inputErrorMessage(fieldNumber));
}

void ReadApproachSection(const ScourProjectText& project, ActualSection& section)
{
    // Reads only the points, bank stations and n; no other project numbers are touched.
    Reader(project, project.options.unitOption).approachSection(section, nullptr);
}

void ReadBridgeSection(const ScourProjectText& project, ActualSection& section, DeckProfile& deck)
{
    Reader(project, project.options.unitOption).bridgeSection(section, deck);
}

void readProject(const ScourProjectText& project, WindowKind kind, ScourProjectData& data)
{
    data.options = project.options;
    data.options.interpolateTransition = 1;
    const ScourOptions& options = data.options;
    const Reader read(project, options.unitOption);

    for (const FieldDescriptor* f : projectReadOrder()) {
        // A field is read and checked only when it belongs to this window and the option switches
        // hold its condition.
        if (!f->readIn(kind) || !conditionHolds(f->condition, options))
            continue;
        read.field(*f, kind, data);
        switch (f->checkAfter) {
        case ReadCheck::None:
            break;
        case ReadCheck::DischargeTotals:
            // Both totals must agree within the tolerance: HEC-RAS 1000 against 1000.5 passes,
            // against 1001 it fails. The structure's discharge may lie below the approach
            // discharge by any amount, but not above it by more than the tolerance.
            if (std::fabs(total(data.Q2hecras) - total(data.Q2)) > DischargeTolerance)
                RaiseError(inputErrorMessage(FieldOverrideTotalCheck));
            if (total(data.Q2) - total(data.Q1) > DischargeTolerance)
                RaiseError(inputErrorMessage(FieldStructureTotalCheck));
            break;
        case ReadCheck::ShapeRatio:
            // Both ratios are formed before either is checked. An X2 of 0 with a positive X1 gives
            // an infinite ratio, which fails the test.
            for (ZoneIndex side : AbutmentSides)
                data.X1overX2[side] = data.X1[side] / data.X2[side];
            for (ZoneIndex side : AbutmentSides) {
                const double ratio = data.X1overX2[side];
                // 0/0 (X1 = X2 = 0) is not a usable ratio either.
                if (!(ratio <= MaxShapeRatio))
                    RaiseError(inputErrorMessage(FieldX1X2Check));
            }
            break;
        }
    }

    data.piers.clear();
    const TextGrid& piers = project.pierGrid;
    // At most PierGridRows piers are read, and no more rows than the grid has after row 0. Reading
    // stops at the first row whose elevation pierElevationPending accepts.
    const int pierRows = std::min(PierGridRows, piers.rowCount() - 1);
    for (int r = 1; r <= pierRows && !pierElevationPending(piers.cell(r, PierElevationColumn)); ++r) {
        PierEntry pier;
        pier.pierId = piers.cell(r, PierIdColumn);
        pier.pierScourElevation = read.lengthCell(piers, r, PierElevationColumn, FieldPierElevation);
        pier.pierDistance = read.lengthCell(piers, r, PierDistanceColumn, FieldPierDistance);
        data.piers.push_back(pier);
    }
    data.hasPiers = !data.piers.empty();

    // The approach call also gets Data, so the approach water surface is stored when the grid has
    // points.
    read.approachSection(data.ApproachSection, &data);
    read.bridgeSection(data.BridgeSection, data.BridgeDeck);

    // Hydraulic depth under the bridge; a zone without flow width takes the
    // channel's depth so that the upstream depth stays meaningful.
    const double channelDepth = data.A2.channel() / data.W2.channel();
    for (int z = 1; z <= 3; ++z) {
        data.y0[z] = data.W2[z] > ZeroWidth ? data.A2[z] / data.W2[z] : channelDepth;
        data.usDepth[z] = (data.usWS - data.dsWS) + data.y0[z];
        data.lowChordSubmergence[z] = data.dsWS >= data.lowChordDS[z] ? data.dsWS - data.lowChordDS[z] : 0.0;
    }

    // The side zones take the channel's submergence. Clearing liveBed happens only when the scour
    // type comes from the user's choice.
    if (kind == WindowKind::Culvert) {
        // A culvert barrel is submerged as a whole, and the side walls see
        // clear-water scour whatever the user chose.
        data.lowChordSubmergence.left() = data.lowChordSubmergence.channel();
        data.lowChordSubmergence.right() = data.lowChordSubmergence.channel();
        if (options.scourTypeSource == OptionSource::User)
            data.liveBed = ZoneFlags {};
    }
}

ScourProjectData readProject(const ScourProjectText& project, WindowKind kind)
{
    // A fresh data object, so nothing from an earlier read is left in the fields that the options
    // skip.
    ScourProjectData data;
    readProject(project, kind, data);
    return data;
}

} // namespace scour
