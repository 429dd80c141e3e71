// `scour draw`: a picture of the Draw menu exported as DXF.
//
//   scour draw FILE.scf|FILE.csf --picture approach|bridge|scour|approach-section|bridge-section|total
//              [--hscale H --vscale V] -o OUT.dxf
//
// The picture is built exactly as the window's Draw command builds it: the
// inputs are read as the command reads them, the scour picture first runs
// the project, the total scour picture runs it and computes the scour at
// every pier of the pier grid, and the scales go through the "Plotting Scale" dialog's
// checks. A scale not given is the dialog's suggestion for a drawing panel
// of 800 by 600 pixels on a 96 pixels-per-inch screen. The DXF file is
// written by the panel's own export.
//
// Errors (exit 1, the message on standard error): the reader's "Error in
// input: ...", "Input error" for a scale that is not a number, "The plotting
// scales must be greater than zero", "The approach section has no points to
// draw" / "The bridge section has no points to draw" for a "Draw Section"
// picture of an empty grid, the total scour picture's "... the bridge
// section on the Actual Sections page has no points" and its refusal of a
// culvert project, and the file errors.

#include "Commands.h"

#include "graphics/GraphicView.h"
#include "scour/ProjectFile.h"
#include "scour/engine/Engine.h"
#include "scour/pictures/SectionPictures.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <ostream>

namespace scour::cli {

namespace {

// The drawing panel the suggested scales are computed for.
constexpr PanelGeometry DefaultPanel { 800, 600, 96.0 };

} // namespace

int runDraw(const Words& words, std::ostream& out)
{
    const Args args = parseArgs(words, { "--picture", "--hscale", "--vscale", "-o" }, {});
    if (args.positional.size() != 1)
        throw UsageError("draw needs one project file");
    const std::string& file = args.positional.front();
    const WindowKind kind = projectWindowKind(file, "draw reads");
    const auto pictureName = args.value("--picture");
    if (!pictureName)
        throw UsageError("missing --picture");
    const auto picture = PictureKindFromName(*pictureName);
    if (!picture)
        throw UsageError("unknown picture '" + *pictureName + "'");
    const auto output = args.value("-o");
    if (!output)
        throw UsageError("missing -o");

    const bool total = *picture == PictureKind::TotalScour;
    if (total && kind == WindowKind::Culvert)
        RaiseError(TotalScourOfCulvertText);
    const ScourProjectText text = loadProject(file, kind);
    const ScourProjectData data = ReadPictureInputs(*picture, kind, text);
    if (!PictureHasPoints(*picture, data))
        RaiseError(*picture == PictureKind::ApproachSection ? NoApproachPointsText : NoBridgePointsText);
    ScourResults results;
    if (*picture == PictureKind::ScourResults || total)
        results = computeScour(data, kind);
    BridgePierTable piers;
    if (total)
        piers = computeBridgePiers(text, data, results);

    // The dialog opens with the suggestions; a scale given replaces its edit.
    const PlottingScaleTexts suggested = SuggestedScales(*picture, data, &results, DefaultPanel, &piers);
    const PlottingScale scale = ParsePlottingScales(
        args.value("--hscale").value_or(suggested.horizontal), args.value("--vscale").value_or(suggested.vertical));

    GraphicView view(DefaultPanel.width, DefaultPanel.height);
    BuildPicture(*picture, kind, data, &results, scale, view, &piers);
    view.ExportDxf(*output);
    out << "Wrote " << *output << " (horizontal scale " << FormatNumberTrim(10, 4, scale.horizontal)
        << ", vertical scale " << FormatNumberTrim(10, 4, scale.vertical) << ")\n";
    return 0;
}

} // namespace scour::cli
