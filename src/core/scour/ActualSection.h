#pragma once
// The surveyed sections of a project ("Actual Sections" page): the approach
// section, the bridge section and the bridge deck. Used for drawings and the
// section tools; the scour computation does not read them.
//
// Points stay in the order typed (stations are expected to increase from left
// to right; nothing sorts them). Stations and elevations are in feet.
// Index i of every array is point i + 1 of the grid. The grids hold 500 rows
// in a fresh window; a grid grown with Insert Row is read whole, so a section
// may hold more than 500 points.

#include <vector>

namespace scour {

struct ActualSection {
    std::vector<double> Station; // ft
    std::vector<double> Elevation; // ft
    // Stations of the bank points (edges of the channel zone), ft. Divided by
    // the length factor like the grid stations, so that both compare in one
    // unit also for a metric project.
    double LeftBankSta = 0.0;
    double RightBankSta = 0.0;
    double nLeft = 0.0; // Manning n of the left overbank
    double nChannel = 0.0;
    double nRight = 0.0;

    // Number of ground points; 0 means the section was not surveyed.
    int PointCount() const { return static_cast<int>(Station.size()); }
};

struct DeckProfile {
    std::vector<double> Station; // ft
    std::vector<double> HighChord; // ft, top of the deck
    std::vector<double> LowChord; // ft, underside of the superstructure

    int PointCount() const { return static_cast<int>(Station.size()); }
};

} // namespace scour
