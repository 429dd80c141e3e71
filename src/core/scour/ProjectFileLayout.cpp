/*
 * Builds the one table of project file records that the writer and the reader both walk. Each
 * small helper makes a single FileWord or FileRecord of one kind, and the modifiers (generations,
 * only, whenRows, kept, shortBelow) take a record by value, set one property and return it, so
 * they nest around a record in any order. buildRecords lists the records in file order, with each
 * older generation's form next to the current one. projectFileRecords builds that list once and
 * hands out the same vector afterwards. The two upgrade functions run while an older file is read
 * and rebuild current texts from lines kept earlier in it.
 */
#include "scour/ProjectFileLayout.h"

#include "support/NumberText.h"

#include <initializer_list>
#include <stdexcept>

namespace scour {

namespace {

using S = ScourProjectText;
using G = FileGeneration;
using W = FileWordKind;

// A word holding a whole text member; Number false marks a text that a draft leaves blank instead
// of writing "?".
FileWord text(std::string S::*member, bool number = true)
{
    FileWord w;
    w.text = member;
    w.number = number;
    return w;
}

// Z is the zone index of the row, 1 to 3 from left to right, as zones below uses it.
FileWord zone(ZoneTexts S::*member, int z, bool number = true)
{
    FileWord w;
    w.zones = member;
    w.zone = z;
    w.number = number;
    return w;
}

// The three zones of a row, left to right.
std::vector<FileWord> zones(ZoneTexts S::*member)
{
    return { zone(member, 1), zone(member, 2), zone(member, 3) };
}

// The left and right values of a row that exists only at the abutments.
std::vector<FileWord> sides(ZoneTexts S::*member, const std::string& absent = {})
{
    // Only zones 1 and 3 are taken, so the channel zone 2 of such a row is neither written nor
    // read; Absent goes to both sides.
    std::vector<FileWord> words { zone(member, 1), zone(member, 3) };
    for (FileWord& w : words)
        w.absent = absent;
    return words;
}

FileWord option(const char* controlName)
{
    FileWord w;
    w.kind = W::Switch;
    // The word keeps the address of the descriptor that projectSwitch returns for ControlName, so
    // that descriptor must outlive the table.
    w.option = &projectSwitch(controlName);
    return w;
}

FileWord count(FileCount what)
{
    FileWord w;
    w.kind = W::Count;
    w.count = what;
    return w;
}

FileWord constant(std::string word)
{
    FileWord w;
    w.kind = W::Constant;
    w.constant = std::move(word);
    return w;
}

FileWord tagged(ZoneTexts S::*member, int z)
{
    // Number is false, so a blank override is written as the bare tag rather than "?"; zone 2 is
    // tagged "2:".
    FileWord w = zone(member, z, false);
    w.kind = W::Tagged;
    w.constant = std::to_string(z) + ":";
    return w;
}

// A Checked word has no member; the reader only checks its number, and the line is kept whole for
// an upgrade.
FileWord checked()
{
    FileWord w;
    w.kind = W::Checked;
    return w;
}

FileWord fixed(ZoneTexts S::*member, int z, std::string value)
{
    // Built as a zone word so that reading knows which text to set, though a Fixed word takes no
    // place in the line.
    FileWord w = zone(member, z);
    w.kind = W::Fixed;
    w.constant = std::move(value);
    return w;
}

FileWord cell(int column, bool number = true)
{
    FileWord w;
    w.kind = W::Cell;
    w.column = column;
    w.number = number;
    return w;
}

// The text from this word to the end of the line into Column.
FileWord rest(int column)
{
    // Reading takes everything up to the line end, so a pier id that holds blanks comes back as
    // typed.
    FileWord w = cell(column, false);
    w.kind = W::Rest;
    return w;
}

std::vector<FileWord> join(std::initializer_list<std::vector<FileWord>> parts)
{
    std::vector<FileWord> words;
    for (const auto& part : parts)
        words.insert(words.end(), part.begin(), part.end());
    return words;
}

// The condition of the fields a record's words hold, from the field table;
// the fields of one record share it.
FieldCondition conditionOf(const std::vector<FileWord>& words)
{
    // Each word is matched against every field descriptor: a text word by its string member, a
    // zone word by its member and zone. Words with no field (switches, counts, constants, Checked)
    // leave the condition alone, and a record none of whose words names a field is Always. A
    // second field with another condition throws logic_error, which surfaces when the table is
    // first built.
    std::optional<FieldCondition> condition;
    for (const FileWord& w : words) {
        for (const FieldDescriptor& f : projectFields()) {
            const bool same = (w.text && f.text == w.text) || (w.zones && f.zoneText == w.zones && f.zone == w.zone);
            if (!same)
                continue;
            if (condition && *condition != f.condition)
                throw std::logic_error("a project file record holds fields of different conditions");
            condition = f.condition;
        }
    }
    return condition.value_or(FieldCondition::Always);
}

FileRecord words(std::vector<FileWord> words)
{
    FileRecord r;
    // The condition is taken before Words is moved into the record; after the move the parameter
    // would be empty and every record would come out Always.
    r.condition = conditionOf(words);
    r.words = std::move(words);
    return r;
}

FileRecord line(FileWord word)
{
    // A Line record still goes through words, so a combo text under an option switch gets its
    // field's condition.
    FileRecord r = words({ std::move(word) });
    r.kind = FileRecordKind::Line;
    return r;
}

FileRecord grid(TextGrid S::*member, FileCount rows, std::vector<FileWord> cells)
{
    // Grid records do not go through conditionOf and keep the Always condition; whenRows alone
    // decides whether they appear.
    FileRecord r;
    r.kind = FileRecordKind::Grid;
    r.grid = member;
    r.rows = rows;
    r.words = std::move(cells);
    return r;
}

FileRecord generations(FileRecord r, G oldest, G newest)
{
    // The range is inclusive at both ends, as FileRecord::holds tests it.
    r.oldest = oldest;
    r.newest = newest;
    return r;
}

FileRecord only(FileRecord r, WindowKind kind)
{
    r.window = kind;
    return r;
}

FileRecord whenRows(FileRecord r, FileCount rows)
{
    r.whenRows = rows;
    return r;
}

FileRecord kept(FileRecord r, KeptLine keep, void (*upgrade)(const KeptLines&, ScourProjectText&) = nullptr)
{
    // With no Upgrade the line is only stored for the upgrade of a later record that reads it
    // again.
    r.keep = keep;
    r.upgrade = upgrade;
    return r;
}

FileRecord shortBelow(FileRecord r, int words)
{
    r.shortBelow = words;
    return r;
}

const std::string& keptLine(const KeptLines& lines, KeptLine which)
{
    // The enum value is the slot, so KeptLine::None is slot 0 and never holds a line a record
    // keeps.
    return lines[static_cast<size_t>(which)];
}

// The older files stored the discharge over the road; what passes under the
// bridge is the rest of the approach discharge.
void dischargeUnderBridge(const KeptLines& lines, ScourProjectText& p)
{
    // This runs when the older approach discharge line is read, which follows the kept
    // water-surface line, so both lines are present. Words 2 to 4 of the water-surface line are
    // the three Checked numbers: with an approach discharge of 1000 in zone 2 and 150 in word 3,
    // Q2hecras[2] becomes 850.
    const std::string& surfaces = keptLine(lines, KeptLine::WaterSurfaces);
    const std::string& approach = keptLine(lines, KeptLine::ApproachDischarge);
    for (int z = 1; z <= 3; ++z) {
        const double total = WordAsDouble(approach, z);
        p.Q2hecras[z] = FormatNumberTrim(10, 2, total - WordAsDouble(surfaces, 1 + z));
    }
}

// The oldest files described the bridge by flow depths and low chord heights
// above the bed; rebuild elevations and areas from them.
void bridgeFromDepths(const KeptLines& lines, ScourProjectText& p)
{
    // This runs on the low chord heights line, the last of the oldest form's kept lines and after
    // W2 is read. The channel depths carry the water surface upstream: dsWS 100, downstream depth
    // 8 and upstream depth 9 give usWS 101. Per zone the area is the top width times the
    // downstream depth (50 × 8 = 400), and the bed (100 − 8 = 92) plus a chord height of 10 gives
    // a low chord of 102 on both faces.
    const std::string& usDepthLine = keptLine(lines, KeptLine::UpstreamDepths);
    const std::string& dsDepthLine = keptLine(lines, KeptLine::DownstreamDepths);
    const std::string& chordLine = keptLine(lines, KeptLine::LowChordHeights);
    const double dsWS = WordAsDouble(keptLine(lines, KeptLine::WaterSurfaces), 1);
    const double usDepthChannel = WordAsDouble(usDepthLine, 2);
    const double dsDepthChannel = WordAsDouble(dsDepthLine, 2);
    p.usWS = FormatNumber(10, 2, dsWS - dsDepthChannel + usDepthChannel);
    for (int z = 1; z <= 3; ++z) {
        const double dsDepth = WordAsDouble(dsDepthLine, z);
        p.longTermChange[z].assign(1, '0'); // no change recorded
        p.A2[z] = FormatNumber(10, 2, WordAsDouble(p.W2[z], 1) * dsDepth);
        const std::string lowChord = FormatNumber(12, 2, dsWS - dsDepth + WordAsDouble(chordLine, z));
        p.lowChordUS[z] = lowChord;
        p.lowChordDS[z] = lowChord;
    }
}

std::vector<FileRecord> buildRecords()
{
    const G oldest = G::Oldest;
    const G overtopping = G::Overtopping;
    const G current = G::Current;
    FileRecord magic;
    magic.kind = FileRecordKind::Magic;
    FileRecord source;
    source.kind = FileRecordKind::SourceBlock;
    FileWord migration = text(&S::lateralMigration);
    // A blank lateral migration answer reads as "No".
    migration.blank = "No";

    // Reader and writer follow this order, so a record moves only with both in step. Where a
    // record has several forms, their generation ranges do not overlap, so each generation reads
    // exactly one form, and only the form holding Current is written.
    return {
        magic,
        line(text(&S::projectName)),
        line(text(&S::projectNumber)),
        line(text(&S::description1)),
        line(text(&S::description2)),
        // The switches and the point counts of the section grids; the
        // oldest files end the line after the unit option.
        shortBelow(words({ option("CheckBox1"), option("CheckBox2"), option("CheckBox3"), option("CheckBox4"),
                       option("CheckBox5"), option("GroupBox5"), option("UnitGroup"), constant("1"),
                       option("CheckBox6"), option("OrientationGroup"), count(FileCount::ApproachPoints),
                       count(FileCount::BridgePoints), count(FileCount::DeckPoints) }),
            9),
        // Water surfaces, discharges under the bridge, safety factor.
        generations(kept(words(join({ { text(&S::dsWS) }, zones(&S::Q2hecras),
                             { text(&S::safetyFactor), text(&S::usWS), text(&S::approachWS, false) } })),
                        KeptLine::WaterSurfaces),
            current, current),
        generations(kept(words({ text(&S::dsWS), checked(), checked(), checked(), text(&S::safetyFactor),
                             text(&S::usWS), text(&S::approachWS, false) }),
                        KeptLine::WaterSurfaces),
            oldest, overtopping),
        generations(words({ tagged(&S::Q2override, 1), tagged(&S::Q2override, 2), tagged(&S::Q2override, 3) }), current,
            current),
        generations(words(zones(&S::Q1)), current, current),
        generations(kept(words(zones(&S::Q1)), KeptLine::ApproachDischarge, dischargeUnderBridge), oldest, overtopping),
        words(zones(&S::W1)),
        words(zones(&S::y1)),
        words(join({ zones(&S::D50approach), sides(&S::bankSlopeZ), { text(&S::energySlope) } })),
        words(zones(&S::tauCritical)),
        words(zones(&S::tauBoundary)),
        line(zone(&S::scourType, 1)),
        line(zone(&S::scourType, 2)),
        line(zone(&S::scourType, 3)),
        words(zones(&S::k2)),
        line(zone(&S::abutmentType, 1)),
        line(zone(&S::abutmentType, 3)),
        // Setbacks, shape factors and skew angles; a short line of the
        // abutment window keeps X2 1 and the skew angles 90.
        generations(only(shortBelow(words(join({ sides(&S::setback), sides(&S::X1), sides(&S::X2, "1"),
                                        sides(&S::skewAngle, "90") })),
                             5),
                        WindowKind::Abutment),
            overtopping, current),
        generations(only(shortBelow(words(join({ sides(&S::setback), sides(&S::X1), sides(&S::skewAngle, "90"),
                                        { fixed(&S::X2, 1, "1"), fixed(&S::X2, 3, "1") } })),
                             5),
                        WindowKind::Abutment),
            oldest, oldest),
        only(words(join({ sides(&S::setback), sides(&S::skewAngle) })), WindowKind::Culvert),
        generations(words(zones(&S::A2)), overtopping, current),
        generations(words(zones(&S::longTermChange)), overtopping, current),
        generations(kept(words({}), KeptLine::UpstreamDepths), oldest, oldest),
        generations(kept(words({}), KeptLine::DownstreamDepths), oldest, oldest),
        words(zones(&S::W2)),
        generations(words(zones(&S::lowChordUS)), overtopping, current),
        generations(words(zones(&S::lowChordDS)), overtopping, current),
        generations(kept(words({}), KeptLine::LowChordHeights, bridgeFromDepths), oldest, oldest),
        words(join({ zones(&S::D50bridge), { migration } })),
        words(zones(&S::q2)),
        words(zones(&S::Vc2)),
        words(sides(&S::Vface)),
        words(sides(&S::Vave)),
        // Piers: the count and the left abutment offset, then a line per
        // pier of scour elevation, distance and id (the rest of the line).
        words({ count(FileCount::Piers), text(&S::leftAbutmentOffset, false) }),
        grid(&S::pierGrid, FileCount::Piers,
            { cell(PierElevationColumn), cell(PierDistanceColumn), rest(PierIdColumn) }),
        // The surveyed sections, each with its bank stations and Manning n
        // when its grid has points.
        whenRows(words(join({ { text(&S::approachLeftBank), text(&S::approachRightBank) }, zones(&S::approachN) })),
            FileCount::ApproachPoints),
        whenRows(
            grid(&S::approachGrid, FileCount::ApproachPoints, { cell(StationColumn, false), cell(ElevationColumn) }),
            FileCount::ApproachPoints),
        whenRows(words(join({ { text(&S::bridgeLeftBank), text(&S::bridgeRightBank) }, zones(&S::bridgeN) })),
            FileCount::BridgePoints),
        whenRows(grid(&S::bridgeGrid, FileCount::BridgePoints, { cell(StationColumn, false), cell(ElevationColumn) }),
            FileCount::BridgePoints),
        whenRows(grid(&S::deckGrid, FileCount::DeckPoints,
                     { cell(StationColumn, false), cell(HighChordColumn), cell(LowChordColumn) }),
            FileCount::DeckPoints),
        source,
    };
}

} // namespace

const std::vector<FileRecord>& projectFileRecords()
{
    // Built on the first call and shared afterwards; a logic_error from conditionOf is thrown from
    // that first call.
    static const std::vector<FileRecord> records = buildRecords();
    return records;
}

std::string fileCountName(FileCount count)
{
    // FileCount::None, and any value outside the enum, gives the empty string.
    switch (count) {
    case FileCount::ApproachPoints:
        return "approach section points";
    case FileCount::BridgePoints:
        return "bridge section points";
    case FileCount::DeckPoints:
        return "deck points";
    case FileCount::Piers:
        return "piers";
    case FileCount::None:
        break;
    }
    return {};
}

} // namespace scour
