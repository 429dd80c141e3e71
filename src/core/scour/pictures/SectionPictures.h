#pragma once
// The six pictures of the abutment and culvert windows' "Graphic" page and
// the logic of their "Plotting Scale" dialog:
//
//   Approach        "Draw" menu "Approach section": the approach flow zones
//                   with widths, depths and the surveyed approach section;
//   Bridge          "Draw" menu "Bridge section": the bridge (culvert)
//                   structure, water surfaces, bed, adjusted ground, the
//                   surveyed bridge section and deck;
//   ScourResults    "Draw" menu "Scour Results": the bridge picture with the
//                   scour line (abutment holes, possibly merged, contraction
//                   scour and pier holes) and its elevation labels;
//   ApproachSection "Tools..." "Draw Section" of the approach section grid;
//   BridgeSection   "Tools..." "Draw Section" of the bridge and deck grids;
//   TotalScour      "Draw" menu "Total Scour" (abutment window): the
//                   surveyed bridge section with the contracted bed (per
//                   zone the ground lowered by the long-term lowering and
//                   the final contraction scour depth), the scour hole of
//                   every pier and of both abutment toes, the water
//                   surfaces, the deck and the piers, labelled with their
//                   elevations.
//
// Pictures are true to scale horizontally and exaggerated vertically: with
// the horizontal and vertical plotting scales H and V (display units per
// plotted inch) a world point is (f x station, f x E x elevation), where f is
// the length factor of the project's unit option and E = H / V. Every
// annotation size (text height, arrows, offsets) is a multiple of H, the
// world length of one plotted inch, so that it plots at a fixed paper size.
//
// How the window's Draw commands use this (the command line `scour draw`
// does exactly the same, see src/cli/DrawCli.cpp):
//
//   ScourProjectData data = ReadPictureInputs(picture, kind, projectText);
//                                   // reader errors: show, draw nothing
//   if (!PictureHasPoints(picture, data)) ...   // "Draw Section" on an empty
//                                   // grid: just show the Graphic page
//   view.Clear();                   // cancelling the dialog leaves it empty
//   PlottingScaleTexts s = SuggestedScales(picture, data, results, panel);
//   ... fill the dialog's two edits with s, run it; on OK:
//   PlottingScale scale = ParsePlottingScales(hEdit, vEdit);
//                                   // throws scour::Error: show the message
//                                   // and keep the dialog open
//   BuildPicture(picture, kind, data, results, scale, view);
//   ... the widget redraws the view and shows the Graphic page.
//
// "Scour Results" first checks ScourDataOverridden(results, kind) and shows
// ScourDataOverriddenText with caption "Warning" when it is set. "Total
// Scour" does the same and also needs the scour at every pier of the run
// (computeBridgePiers of the project text, the data read and the results),
// passed as Piers to SuggestedScales and BuildPicture.

#include "graphics/GraphicView.h"
#include "scour/ScourProjectData.h"
#include "scour/ScourProjectText.h"
#include "scour/WindowKind.h"
#include "scour/engine/Engine.h"
#include "scour/piers/BridgePiers.h"

#include <optional>
#include <string>

namespace scour {

enum class PictureKind { Approach, Bridge, ScourResults, ApproachSection, BridgeSection, TotalScour };

// The command-line names "approach", "bridge", "scour", "approach-section",
// "bridge-section", "total" and back (none for an unknown name).
std::string PictureKindName(PictureKind picture);
std::optional<PictureKind> PictureKindFromName(const std::string& name);

// Warning of "Scour Results" when the shared results were last computed by
// the other window (caption "Warning").
inline constexpr const char* ScourDataOverriddenText = "The scour data is overriden, Please run again";
// True when Results were computed by the window of the other kind.
bool ScourDataOverridden(const ScourResults& results, WindowKind window);
// Error of BuildPicture / SuggestedScales for the scour picture without any
// results (no run yet).
inline constexpr const char* NoScourResultsText = "No scour results to draw, Please run first";
// Errors of BuildPicture for a "Draw Section" picture of a grid without
// points (the window never draws it; the command line reports it).
inline constexpr const char* NoApproachPointsText = "The approach section has no points to draw";
inline constexpr const char* NoBridgePointsText = "The bridge section has no points to draw";
// Errors of BuildPicture / SuggestedScales for the total scour picture: it
// stands on the surveyed bridge section (at least two ground points), and
// only a bridge has piers and abutments.
inline constexpr const char* NoTotalScourSectionText
    = "The total scour picture is drawn on the surveyed bridge section: the bridge section on the "
      "Actual Sections page has no points";
inline constexpr const char* TotalScourOfCulvertText
    = "The total scour picture is drawn for a bridge (an abutment scour project), not for a culvert";

// What the picture's command reads from the project text: the whole project
// through readProject for Approach, Bridge and ScourResults (throws its
// "Error in input: ..."); only the approach section grid, or the bridge
// section and deck grids, for the two "Draw Section" pictures (with the
// project's unit option). Lengths in feet.
ScourProjectData ReadPictureInputs(PictureKind picture, WindowKind kind, const ScourProjectText& text);

// False only for a "Draw Section" picture whose section has no points.
bool PictureHasPoints(PictureKind picture, const ScourProjectData& data);

// The drawing panel the dialog suggests scales for: its client size in
// pixels and the form's pixels per inch (96 on a standard screen).
struct PanelGeometry {
    int width = 0;
    int height = 0;
    double pixelsPerInch = 96.0;
};

// The texts of the dialog's "Horizontal Scale:" and "Vertical Scale:" edits.
struct PlottingScaleTexts {
    std::string horizontal;
    std::string vertical;
};

// The suggested scales: for the picture's extent (x span by y span, feet)
// and p = pixelsPerInch x 13/15, H = x span / (width / p) x f and
// V = y span / (height / p) x f, each written by FormatNumberTrim(10, 4).
// Results are used by ScourResults and TotalScour only (NoScourResultsText
// when null), Piers by TotalScour only (null: no pier holes).
PlottingScaleTexts SuggestedScales(PictureKind picture, const ScourProjectData& data, const ScourResults* results,
    const PanelGeometry& panel, const BridgePierTable* piers = nullptr);

// The chosen scales. Exaggeration E = H / V; the annotation scale S = H.
struct PlottingScale {
    double horizontal = 1.0;
    double vertical = 1.0;
    double Exaggeration() const { return horizontal / vertical; }
};

// The dialog's OK: both texts must be numbers ("Input error" otherwise, the
// dialog stays open) and both greater than zero ("The plotting scales must
// be greater than zero", the dialog stays open too: a zero or negative scale
// would give an empty, mirrored or infinite picture).
PlottingScale ParsePlottingScales(const std::string& horizontal, const std::string& vertical);
inline constexpr const char* ScaleInputErrorText = "Input error";
inline constexpr const char* ScaleNotPositiveText = "The plotting scales must be greater than zero";

// The plot dialog's OK: the paper scale (world units per plotted inch) and
// the rotation must be numbers ("Error in plot info: " + the text), and the
// scale greater than zero and finite ("The plotting scale must be greater
// than zero": a scale of 0 would plot a blank page headed 1"=0'). The
// dialog stays open on either message.
struct PlotInfo {
    double scale = 0.0;
    double angle = 0.0;
};
PlotInfo ParsePlotInfo(const std::string& scale, const std::string& angle);
inline constexpr const char* PlotScaleNotPositiveText = "The plotting scale must be greater than zero";

// Builds the picture into View: View.Clear(), every object of the picture,
// View.FitAll() and View.SetVertDivisor(E): the view keeps the picture's
// vertical exaggeration E for the cursor readout and the plot header. Kind
// selects the structure: abutments, or the culvert (a rectangular culvert
// draws the abutment structure, an arched one the arch).
// Results are needed by ScourResults and TotalScour (NoScourResultsText when
// null), Piers by TotalScour only: a hole at every row computed (null or no
// rows: the bridge without pier holes).
// Throws NoApproachPointsText / NoBridgePointsText for a "Draw Section"
// picture without points, NoTotalScourSectionText / TotalScourOfCulvertText
// for a total scour picture that can not be drawn and ScaleNotPositiveText
// for a non-positive scale.
// The scour picture (and its suggested scales) is refused in words for a
// result that is not a number or a scour depth beyond any physical meaning
// ("The drawing can not be made: the contraction scour depth of the channel
// 12000 ft (flow depth 10 ft) is beyond any physical meaning").
void BuildPicture(PictureKind picture, WindowKind kind, const ScourProjectData& data, const ScourResults* results,
    const PlottingScale& scale, GraphicView& view, const BridgePierTable* piers = nullptr);

} // namespace scour
