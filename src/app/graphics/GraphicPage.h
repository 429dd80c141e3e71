#pragma once
// The "Graphic" page of the abutment and culvert windows: a row of speed
// buttons over the drawing panel (on a black panel), and the commands that
// draw the section and scour pictures into it, export the drawing as DXF
// and plot it.

#include "scour/pictures/SectionPictures.h"

#include <QtWidgets/QWidget>

#include <functional>

class QToolButton;
class TGPanel;

class TGraphicPage : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicPage(QWidget* parent = nullptr);

    TGPanel* panel() const { return m_panel; }
    // The project file of the window (for the DXF folder and the plot header).
    void setProjectFileSource(std::function<QString()> source) { m_projectFile = std::move(source); }
    // Asked before Export DXF and Plot: false stops them (the window's
    // results belong to an earlier input and were not drawn again).
    void setOutputCheck(std::function<bool()> check) { m_outputCheck = std::move(check); }

    // What a draw command ended with. The window shows the Graphic page
    // after Drawn and NoPoints, and after Cancelled for the Draw menu.
    enum class DrawOutcome { Drawn, Cancelled, NotDrawn, NoPoints };
    // Reads the picture's inputs from the project text (errors are shown and
    // nothing is drawn), clears the panel, asks for the plotting scales and
    // builds the picture. Numeric, when given, receives the inputs read.
    DrawOutcome drawPicture(scour::PictureKind picture, scour::WindowKind kind, const scour::ScourProjectText& text,
        const scour::ScourResults* results, scour::ScourProjectData* numeric = nullptr);

    // The "Export DXF" button: save dialog, ".dxf" added to a name without
    // extension, the drawing written.
    void ExportDXFClick();
    // The "Plot" button: the drawing to the page printer at a paper scale,
    // with the project file, the scales and the vertical exaggeration in the
    // header.
    void PlotClick();

private:
    QToolButton* addSpeedButton(const char* name, const QString& caption, const QString& hint);

    TGPanel* m_panel = nullptr;
    std::function<QString()> m_projectFile;
    std::function<bool()> m_outputCheck;
};
