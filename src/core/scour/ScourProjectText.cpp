/*
 * Builds and resets the text form of a project. clearProjectText walks the field table, blanking
 * each edit field or zone row while skipping combo boxes, then empties the HEC-RAS source, resizes
 * the four grids and rewrites their headings and row numbers. newProjectText clears a fresh
 * project and then sets the default combo texts. projectChoices picks what the changed-project
 * prompt compares, and two small helpers test a pier elevation cell and choose the pier panel
 * caption.
 */
#include "scour/ScourProjectText.h"

#include "scour/ProjectFields.h"
#include "support/NumberText.h"

#include <string>
#include <vector>

namespace scour {

namespace {

void resetGrid(TextGrid& grid, int dataRows, int cols)
{
    // The extra row is the heading row 0, so the data rows are 1..dataRows.
    grid.reset(dataRows + 1, cols);
}

} // namespace

void writeGridHeadings(ScourProjectText& project)
{
    // Made once: a project is cleared on every load.
    static const std::vector<std::string> pier = { "Pier # from Left", "Pier ID", "Total Pier Scour Elev. (ft/m)",
        "Distance from Left Abut. Face to Centerline of Pier (ft/m)", "Pier Width (ft/m)",
        "Computed Scour Elev. (ft/m)" };
    static const std::vector<std::string> ground = { "Point#", "Station", "Elevation" };
    static const std::vector<std::string> deck = { "Point#", "Station", "Hi EL", "Low EL" };
    project.pierGrid.setHeadings(pier);
    project.approachGrid.setHeadings(ground);
    project.bridgeGrid.setHeadings(ground);
    project.deckGrid.setHeadings(deck);
    for (TextGrid* grid : { &project.pierGrid, &project.approachGrid, &project.bridgeGrid, &project.deckGrid })
        RenumberGrid(*grid);
}

void clearProjectText(ScourProjectText& project)
{
    // Every edit of the field table; a zone row is cleared whole.
    for (const FieldDescriptor& field : projectFields()) {
        // Combo boxes keep their chosen text, so scour and abutment types survive a clear.
        if (field.control == FieldControl::ComboBox)
            continue;
        // A field entry points either at a single string member or at a whole zone row.
        if (field.text)
            (project.*field.text).clear();
        else
            project.*field.zoneText = ZoneTexts {};
    }
    project.hecrasSource = {};
    resetGrid(project.pierGrid, PierGridRows, 6);
    resetGrid(project.approachGrid, SectionGridRows, 3);
    resetGrid(project.bridgeGrid, SectionGridRows, 3);
    resetGrid(project.deckGrid, SectionGridRows, 4);
    writeGridHeadings(project);
}

ScourProjectText newProjectText(WindowKind kind)
{
    ScourProjectText project;
    clearProjectText(project);
    // Channel live bed, both banks clear water.
    project.scourType = ZoneTexts { { "Clear Water", "Live Bed", "Clear Water" } };
    const std::string type = kind == WindowKind::Culvert ? "Rectangular" : "Vertical";
    // The channel element stays empty because the abutment type exists only at the two sides.
    project.abutmentType = ZoneTexts { { type, "", type } };
    project.pierNose = PierNoseTexts.front();
    project.pierHydraulics = PierHydraulicsChoiceTexts.front();
    return project;
}

ProjectChoices projectChoices(const ScourProjectText& project, WindowKind kind)
{
    ProjectChoices choices;
    choices.options = project.options;
    if (kind == WindowKind::Abutment) {
        choices.abutmentType = project.abutmentType;
        // Otherwise scourType stays default in both the snapshot and the current choices, so scour
        // type edits never count as a change.
        if (project.options.scourTypeSource == OptionSource::User)
            choices.scourType = project.scourType;
    }
    return choices;
}

bool pierElevationPending(const std::string& cell)
{
    const std::string text = Trim(cell);
    return text.empty() || text == "?";
}

std::string pierPanelCaption(SectionOrientation orientation)
{
    return orientation == SectionOrientation::LookingUpstream
        ? "Location && Scour Data Looking Upstream  (Computed From Pier Module)"
        : "Location && Scour Data Looking Downstream  (Computed From Pier Module)";
}

} // namespace scour
