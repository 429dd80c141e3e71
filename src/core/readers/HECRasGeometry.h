#pragma once
// Reader of a HEC-RAS model (the river hydraulics program of the U.S. Army
// Corps of Engineers): from the project file (.prj) to its current plan (or
// a plan chosen by its id), from the plan to its geometry file, and from the
// geometry file the cross sections (ground points, bank stations, Manning n),
// the bridge and culvert decks (high and low chords) and the piers of a
// bridge (stations, skew and width tables).
//
// The geometry file is scanned once when the reader is created: every record
// line "Type RM Length L Ch R = type ,station ,..." is found and the records
// are listed in file order with their river and reach ("River Reach=" lines)
// and the node name a record may have ("Node Name=" at the start of a line
// of the record).
// Type 1 records are cross sections; type 2 (culvert) and type 3 (bridge)
// records are structures; other records (inline and lateral structures,
// ...) are neither. A "*" after a station (an interpolated section) is
// dropped. Keys match in any letter case; CR LF and LF line ends both read.
//
// Fixed-column data is read by 8-character fields as HEC-RAS writes it, so
// blank fields and values that run together read correctly:
// - ground points: five station/elevation pairs per line;
// - Manning n: (start station, n, 0) per roughness region, three regions per
//   line, as many regions as the "#Mann=" line counts (three on the line
//   after the next when a section has no such line); the left, channel and
//   right n are the n in effect at the start of each zone (the first point,
//   the left bank, the right bank). The bank stations come from the
//   "Bank Sta=" line, else from the starts of the second and third regions;
// - deck: ten fields per line, blocks of stations, high chords and low
//   chords, upstream side then downstream side. A blank station field holds
//   no point, a blank high chord reads 0, and a blank low chord means that
//   the deck is solid down to the ground there: it takes the ground
//   elevation of the imported section at that station.
// - piers: each pier of a bridge is a line "Pier Skew, UpSta & Num, DnSta &
//   Num= skew ,upstream station ,count ,downstream station ,count ,..."
//   (comma-separated; a blank skew is 0) followed by four blocks of
//   8-character fields, ten to a line: the upstream widths, the upstream
//   elevations, the downstream widths and the downstream elevations, as many
//   of each as the side's count. Width i stands at elevation i.
//
// Stations and elevations are in the units of the model, not converted.
//
// Every count of the file ("#Sta/Elev=", "#Mann=", the deck's NumUp and
// NumDn) is checked before it is used, and a record that ends before its
// counts are met is refused, never read as a partial section or deck. Only
// the last line of a file that was cut off can lack its line end: it is read
// when whole, and refused when it is shorter than the fields it should hold
// (a number cut in two). A short line that has its line end is one HEC-RAS
// wrote short: its missing fields are blank.
//
// The file is scanned once (the places of the records and where each ends)
// and each record is read again from the file as it is asked for: time and
// memory grow with the file's size, whatever the length of its lines.
//
// Errors (scour::Error), FILE being the geometry file and RS a river station:
// - "Can not find the project file: " + name, "Can not find the current plan
//   information in project file", "Can not find the current plan file: " +
//   name, "Can not find the plan file: " + name (a plan chosen by its id),
//   "Can not find the geom file information in plan file: " + name,
//   "Can not find the geometry file: " + name;
// - name + " is outside the model folder": an extension read from the
//   project or plan file leads outside the project's folder ("../x", "/x",
//   "x\y": any name with a folder in it), or to a file of the folder that
//   is a link to a file elsewhere;
// - FILE + " is not a HEC-RAS geometry file": a NUL byte comes before the
//   first record or reach line (HEC-RAS writes text; the scan reads pieces of
//   256 KB, a NUL in the piece that holds the first record is after it), or
//   the file has no record and no reach and does not begin with "Geom
//   Title=";
// - "Can not find the section at river station: " + station, "Can not find
//   the bridge/culvert data in : " + FILE, "Can not find the downstream
//   section", "Index -1 out of bound" (no cross section before a bridge);
// - a word or field that is not a number: "FILE line N, river station RS: "
//   + "'" + field + "' is not a valid floating point value" for an
//   8-character field, or + "Can not assign a double from " / "Can not
//   assign an interger from " + word + " " for a word (bank stations,
//   counts); the river station of a record line: "FILE line N: Can not
//   assign a double from " + word + " ";
// - counts: "FILE: the cross section at river station RS has a negative
//   count of points (-5)" (also "of Manning n regions"; for a deck "FILE:
//   the deck of the bridge at river station RS has a negative count of
//   upstream stations (-1)", "culvert" for a culvert, "downstream
//   stations"), and "FILE: the cross section at river station RS ends
//   before its 2147483647 points" (or "Manning n regions", or the deck's
//   stations) when the rest of the record has too few lines to hold them;
// - records cut short: "FILE: the cross section at river station RS holds 3
//   of its 5 points", "FILE: the Manning n values of the cross section at
//   river station RS end after 2 of its 3 regions", "FILE: the deck of the
//   bridge at river station RS holds 5 of its 12 downstream low chords" (or
//   "stations", "high chords"; "upstream");
// - piers: "FILE: pier 2 of the bridge at river station RS has a negative
//   count of upstream widths (-1)" (or "downstream widths"), "... ends
//   before its 12 upstream widths", "... holds 1 of its 2 upstream
//   elevations"; a field that is not a number as for the other records.

#include "support/Arrays.h"
#include "support/VertList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scour {

// One cross section read from the geometry file.
struct HecRasSection {
    double RiverStation = 0.0;
    TVertList Points; // X = station, Y = elevation
    double LeftBankSta = 0.0;
    double RightBankSta = 0.0;
    // The n of each zone: the n in effect at the zone's start.
    double nLeft = 0.0;
    double nChannel = 0.0;
    double nRight = 0.0;
    // Every n of the Manning regions that reach into each zone (left
    // overbank, channel, right overbank), in station order, each once: more
    // than one where n varies across the zone.
    std::array<std::vector<double>, 3> nInZone;
};

// One side of a pier: its station and its width table, in the file's order
// (normally from the lowest elevation up).
struct HecRasPierWidth {
    double Width = 0.0;
    double Elevation = 0.0;
};
struct HecRasPierSide {
    double Station = 0.0;
    std::vector<HecRasPierWidth> Widths;
};
// One pier of a bridge, as the model describes it.
struct HecRasPier {
    double Skew = 0.0; // degrees; 0 when the model leaves it blank
    HecRasPierSide Upstream;
    HecRasPierSide Downstream;
};

// The width of a pier side at Elevation: interpolated between the two
// elevations of its table that enclose it, the width of the lowest elevation
// below them all and of the highest above. Throws "The pier at station S has
// no widths" for an empty table.
double PierWidthAt(const HecRasPierSide& side, double elevation);

// One side of a bridge deck with the cross section beside it.
struct HecRasBridge {
    TVertList HighChord; // X = station, Y = high chord elevation
    TVertList LowChord; // X = station, Y = low chord elevation
    HecRasSection Section;
    // Of the deck's values line ("Deck Dist Width WeirC Skew NumUp NumDn
    // ..."): the skew of the bridge to the flow, degrees (0, HEC-RAS's "no
    // skew", when blank), and the weir coefficient of the road (0 when
    // blank).
    double Skew = 0.0;
    double WeirCoefficient = 0.0;
};

// The project's file name up to its extension, with the point
// ("dir/MODEL.prj" -> "dir/MODEL."): the model's other files are named by
// it and an extension ("p01", "g02").
std::string ModelFileStem(const std::string& projectFileName);
// The model file that an extension read from the project or plan file names:
// the stem and the extension, or a file of the project's folder whose name
// differs from that only in letter case (HEC-RAS writes extensions in either
// case); none when there is no such file. Raises name + " is outside the
// model folder" for an extension that leads out of the folder, or to a file
// of the folder that links to one elsewhere.
std::optional<std::string> FindModelFile(const std::string& projectFileName, const std::string& extension);

// The model files of one project, as FindModelFile finds them, for many
// extensions at once (every plan of a project, its results, geometry and
// flow files): the folder is listed once, the first time a name is not there
// in the letter case asked for, however many files are looked up.
class ModelFolder {
public:
    explicit ModelFolder(const std::string& projectFileName);
    // FindModelFile(ProjectFileName, Extension), with its errors.
    std::optional<std::string> find(const std::string& extension) const;

private:
    // The folder's file names by their upper-case form, each list in the
    // folder's order.
    const std::unordered_map<std::string, std::vector<std::string>>& namesInFolder() const;

    std::string m_projectFileName;
    std::string m_stem;
    mutable bool m_listed = false;
    mutable std::unordered_map<std::string, std::vector<std::string>> m_names;
};

class THECRasGeometry {
public:
    // Finds the current plan and its geometry file and scans the geometry
    // file.
    explicit THECRasGeometry(const std::string& projectFileName);
    // The same for the plan PlanId, the plan's extension as the project
    // lists it ("p02"; the current plan when blank).
    THECRasGeometry(const std::string& projectFileName, const std::string& planId);
    // A geometry file scanned on its own, without its project and plan (the
    // geometry of any plan, named by the plan): "Can not find the geometry
    // file: " + name when there is no such file.
    static THECRasGeometry ForGeometryFile(const std::string& geometryFileName);

    const std::string& ProjectFileName() const { return m_projectFileName; }
    const std::string& PlanFileName() const { return m_planFileName; }
    const std::string& GeometryFileName() const { return m_geometryFileName; }

    // River stations of the cross sections and of the bridges and culverts,
    // in file order.
    const TDoubleList& SectionStations() const { return m_sectionStations; }
    const TDoubleList& BridgeStations() const { return m_bridgeStations; }
    // "River, Reach" of the section or bridge of that 0-based list index.
    const std::string& SectionReach(int index) const;
    const std::string& BridgeReach(int index) const;
    // More than one river/reach holds sections or structures.
    bool HasSeveralReaches() const { return m_severalReaches; }
    // The "River, Reach" names in file order.
    const std::vector<std::string>& Reaches() const { return m_reaches; }
    // The node name of the section or bridge of that 0-based list index
    // ("County Road"); empty when the record has none.
    const std::string& SectionName(int index) const;
    const std::string& BridgeName(int index) const;
    // The river station of the section or bridge of that 0-based list index
    // as the file writes it ("77737.", "83999*" for an interpolated section).
    std::string SectionStationText(int index) const;
    std::string BridgeStationText(int index) const;
    // The structure of that list index is a culvert (a type 2 record), not a
    // bridge.
    bool BridgeIsCulvert(int index) const;
    // List index of a cross section next to bridge BridgeNumber (1-based) on
    // its reach: Step -1 the section just upstream of it (the one before it
    // in the file), -2 the one upstream of that, 1 the section just
    // downstream, 2 the next one; -1 when the bridge's reach holds no such
    // section (or for Step 0 or a bridge that is not there).
    int SectionNearBridge(int bridgeNumber, int step) const;

    // List index of the first cross section within 0.0005 of RiverStation,
    // on Reach when one is given (matched as "River, Reach" or as the reach
    // name alone, ignoring case and surrounding blanks); -1 when none.
    int FindSection(double riverStation, const std::string& reach = {}) const;

    // The cross section of the first record within 0.0005 of RiverStation.
    HecRasSection ReadSection(double riverStation) const;
    // The cross section of list index Index (0-based).
    HecRasSection ReadSectionAt(int index) const;
    // The downstream deck of bridge BridgeNumber (1-based, file order) and
    // the cross section that follows the bridge on its reach.
    HecRasBridge ReadDownstreamBridge(int bridgeNumber) const;
    // The upstream deck of bridge BridgeNumber and the cross section that
    // precedes the bridge on its reach.
    HecRasBridge ReadUpstreamBridge(int bridgeNumber) const;
    // The piers of bridge BridgeNumber in the file's order; none for a
    // bridge without piers or a culvert.
    std::vector<HecRasPier> ReadPiers(int bridgeNumber) const;

private:
    // A cross section or structure record: where it is in the geometry file
    // (from its record line to the next record or reach line, or the file's
    // end), its reach, its block (records between two "River Reach=" lines
    // share it), its type (1 cross section, 2 culvert, 3 bridge) and its
    // node name (an index into m_names; -1 for a record without one). Made
    // from what the scan keeps when a record is read or looked at.
    struct RecordPlace {
        std::size_t begin = 0;
        std::size_t end = 0;
        int reach = 0;
        int block = 0;
        int type = 0;
        int name = -1;
    };
    // A "River Reach=" line: its offset and its reach (an index into
    // m_reaches). The records after it, up to the next one, are its block.
    struct ReachLine {
        std::size_t begin = 0;
        int reach = 0;
    };
    // The node name of the record at Begin.
    struct RecordName {
        std::size_t begin = 0;
        int name = 0;
    };
    struct ScanState {
        int reach = -1; // current reach
        int firstRecordReach = -1;
        // The last record kept, while no record or reach line has followed
        // it: a node name on a line of it names it.
        bool open = false;
        std::size_t openBegin = 0;
        std::unordered_multimap<std::size_t, int> reachIndex; // hash of a reach name -> index into m_reaches
    };
    struct GeometryFileOnly { };
    THECRasGeometry(GeometryFileOnly, const std::string& geometryFileName);
    RecordPlace sectionPlace(int index) const;
    RecordPlace bridgePlace(int index) const;
    RecordPlace placeAt(std::size_t begin, int type) const;
    // Records between the start of the file and Begin, and between two reach
    // lines, share a block.
    int blockAt(std::size_t begin) const;
    // A river station as the file writes it: the text kept for it ("5.49*",
    // "5.0") when there is one, else the digits of the whole number.
    struct WrittenStation {
        std::uint32_t index = 0; // of the section or structure
        std::uint32_t at = 0; // in m_stationTexts
        std::uint32_t length = 0;
    };
    struct StationsWritten {
        std::vector<bool> kept; // per section or structure: whether its text is kept
        std::vector<WrittenStation> texts; // those kept, in file order
    };
    std::string stationText(const StationsWritten& written, const TDoubleList& stations, int index) const;
    void keepWrittenStation(
        StationsWritten& written, std::size_t index, std::string_view line, std::string_view word, bool whole);
    void scan();
    // Whether the scan has met no record and no reach line so far.
    bool noRecordYet() const;
    void scanPiece(std::string_view text, std::size_t base, ScanState& state);
    // The text of a record, read again from the geometry file into
    // m_record: valid until the next record is read.
    std::string_view recordText(const RecordPlace& place) const;
    HecRasSection readSectionRecord(const RecordPlace& place, double station) const;
    HecRasBridge readBridge(int bridgeNumber, bool downstream) const;
    // The bridge record of BridgeNumber; "Can not find the bridge/culvert
    // data in : FILE" when there is none.
    RecordPlace bridgeRecord(int bridgeNumber) const;
    // Index into m_sections of the section Step places from the record (see
    // SectionNearBridge); -1 when there is none on the record's reach.
    int sectionNear(const RecordPlace& record, int step) const;
    [[noreturn]] void stationNotFound(double riverStation) const;

    std::string m_projectFileName;
    std::string m_planFileName;
    std::string m_geometryFileName;
    // What the scan keeps of every record: a cross section its offset (a
    // model may hold hundreds of thousands of them), a structure its offset
    // and type; the other records, reach lines and node names their
    // offsets, which the places of the records are made from.
    std::vector<std::size_t> m_sectionBegins; // beside SectionStations
    std::vector<std::size_t> m_bridgeBegins; // beside BridgeStations
    std::vector<char> m_bridgeTypes; // beside BridgeStations: 2 culvert, 3 bridge
    std::vector<std::size_t> m_otherBegins; // records of other types (they end the record before them)
    std::vector<ReachLine> m_reachLines;
    std::vector<RecordName> m_recordNames; // in file order
    std::size_t m_fileEnd = 0;
    std::vector<std::string> m_reaches;
    std::vector<std::string> m_names; // node names of the records that have one
    // The river stations not written as the digits of a whole number, as
    // written, in file order, and their texts one after the other.
    StationsWritten m_sectionWritten;
    StationsWritten m_bridgeWritten;
    std::string m_stationTexts;
    bool m_severalReaches = false;
    TDoubleList m_sectionStations;
    TDoubleList m_bridgeStations;
    // The buffer every record is read into, kept from one read to the next
    // (so one reader is not for several threads at once).
    mutable std::string m_record;
    // The geometry file as the scan opened it, read again by place for each
    // record; shared by the copies of a model.
    std::shared_ptr<std::FILE> m_file;
};

} // namespace scour
