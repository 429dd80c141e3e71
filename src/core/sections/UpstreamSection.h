#pragma once
// The bridge upstream section tool: the cross section on the upstream side
// of a bridge and the upstream deck, typed or imported from HEC-RAS, and the
// ground, high chord and low chord elevations at a station. The engineer
// reads the upstream low chords of the "Upstream Bridge Data" page from it.
// Values are used as typed: no unit option applies, and the low chord is
// shown as given, not raised to the ground.
//
// Errors (scour::Error): "Input station error", "Input upstream section data
// error", "Input Deck Data error", "The stream section needs at least two
// points", "The deck needs at least two points", and those of the import
// (HECRasGeometry.h, HecRasImport.h).

#include "scour/TextGrid.h"
#include "scour/ZoneValues.h"
#include "sections/HecRasImport.h"

#include <string>

namespace scour {

// The window's storage: its two grids and its fields.
struct UpstreamSectionText {
    TextGrid sectionGrid; // "Stream Section": Point#, Station, Elevation
    TextGrid deckGrid; // "Deck Data": Point#, Station, Hi EL, Low EL
    std::string leftBank; // LeftBPtEd
    std::string rightBank;
    ZoneArray<std::string> n; // nLBEd, nCBEd, nRBEd
};

// The grids of a new window: headings and row numbers 1..500.
UpstreamSectionText newUpstreamSectionText();

// GELEd, HELEd, LELEd for the station typed in StaEd.
struct UpstreamElevationTexts {
    std::string ground;
    std::string highChord;
    std::string lowChord;
};
UpstreamElevationTexts computeUpstreamElevations(const UpstreamSectionText& tool, const std::string& stationText);

// The import of the window (upstream deck, section before the bridge).
void clearUpstreamImport(UpstreamSectionText& tool);
void fillUpstreamImport(UpstreamSectionText& tool, const BridgeImportTexts& texts);

} // namespace scour
