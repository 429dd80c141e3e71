/*
 * Builds the graphics tab: a bar of speed buttons above a black-framed TGPanel. The buttons call
 * the panel's view commands, the plot, or the DXF export. drawPicture reads the picture's inputs,
 * adds bridge piers for a total scour picture, and gives a hidden page its final size so the panel
 * has real dimensions. It then clears the panel, asks for a scale in TScaleForm, builds the
 * picture into the panel's view and shows it. Plot and export first consult an optional output
 * check and report failures in the error box.
 */
#include "graphics/GraphicPage.h"

#include "graphics/CadGlobal.h"
#include "graphics/GPanel.h"
#include "graphics/ScaleForm.h"
#include "shell/FileDialogs.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>

namespace {

// This fixed message replaces the exception's own text for every plot failure.
const char* const kPlotFailed = "Error when sending to the printer/plotter";

} // namespace

TGraphicPage::TGraphicPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("TabSheet6");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(bar);

    // The panel fills a black panel under the speed buttons.
    auto* frame = new QFrame(this);
    frame->setObjectName("GraphicPanel");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet("QFrame#GraphicPanel { background: black; }");
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(0, 0, 0, 0);
    m_panel = new TGPanel(frame);
    inner->addWidget(m_panel);
    layout->addWidget(frame, 1);

    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
        std::function<void()> action;
    };
    // Each entry's action is connected to its button's clicked signal. Buttons are added to the
    // bar in this order, left to right.
    const Button buttons[] = {
        { "ZoomOutButton", "Zoom out", "scale down drawing two times", [this] { m_panel->ZoomOut(); } },
        { "ZoomInButton", "Zoom In", "Enlarge drawing two times", [this] { m_panel->ZoomIn(); } },
        { "ZoomWindowButton", "Zoom window", "Enlarge drawing within the selected rectangle",
            [this] { m_panel->StartZoomWindow(); } },
        { "PanButton", "Pan", "Move drawing from first point to second point", [this] { m_panel->StartPan(); } },
        { "FitAllButton", "Fit All", "Fit drawing to the window limit", [this] { m_panel->FitAll(); } },
        { "PlotButton", "Plot", "Send drawing to printer/plotter", [this] { PlotClick(); } },
        { "ExportDXFButton", "Export DXF", "DXF to be read by other CAD program", [this] { ExportDXFClick(); } },
    };
    for (const Button& b : buttons) {
        QToolButton* button = addSpeedButton(b.name, b.caption, b.hint);
        bar->addWidget(button);
        connect(button, &QToolButton::clicked, this, b.action);
    }
    bar->addStretch();
}

QToolButton* TGraphicPage::addSpeedButton(const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setStatusTip("|" + hint);
    // NoFocus keeps a click from taking keyboard focus away from the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// NotDrawn is returned after an error already shown while reading inputs, computing piers or
// suggesting scales. NoPoints is returned without a message, and Cancelled when the scale form is
// dismissed. Drawn is returned even when BuildPicture throws, after its error is shown.
TGraphicPage::DrawOutcome TGraphicPage::drawPicture(scour::PictureKind picture, scour::WindowKind kind,
    const scour::ScourProjectText& text, const scour::ScourResults* results, scour::ScourProjectData* numeric)
{
    scour::ScourProjectData data;
    try {
        data = scour::ReadPictureInputs(picture, kind, text);
    } catch (const std::exception& e) {
        Messages::showError(window(), QString::fromStdString(e.what()));
        return DrawOutcome::NotDrawn;
    }
    // Numeric receives the data before the points check, so a caller gets the values even when the
    // outcome is NoPoints.
    if (numeric)
        *numeric = data;
    if (!scour::PictureHasPoints(picture, data))
        return DrawOutcome::NoPoints;
    // The total scour picture digs the hole of every pier the run's results
    // give it.
    scour::BridgePierTable piers;
    // For any other picture, or without results, the pier table stays empty.
    if (picture == scour::PictureKind::TotalScour && results != nullptr) {
        try {
            piers = scour::computeBridgePiers(text, data, *results);
        } catch (const std::exception& e) {
            Messages::showError(window(), QString::fromStdString(e.what()));
            return DrawOutcome::NotDrawn;
        }
    }

    // A page not shown yet has neither its size nor its panel's: the
    // suggested scales and the fit need them. A hidden page of a tab widget
    // gets the stack's area when it is shown; give it that now.
    if (!isVisible())
        if (auto* stack = qobject_cast<QStackedWidget*>(parentWidget()))
            setGeometry(stack->contentsRect());
    // Rebuilding the page's layout and the frame's layout now gives the panel its geometry, so the
    // width and height read below are current.
    for (QWidget* w : { static_cast<QWidget*>(this), m_panel->parentWidget() }) {
        w->layout()->invalidate();
        w->layout()->activate();
    }
    m_panel->updateClientSize();
    m_panel->Clear();
    TScaleForm form(window());
    try {
        // The geometry is the panel's pixel size with the window's logical DPI.
        const scour::PanelGeometry geometry { m_panel->width(), m_panel->height(), double(window()->logicalDpiX()) };
        form.setScales(scour::SuggestedScales(picture, data, results, geometry, &piers));
    } catch (const std::exception& e) {
        Messages::showError(window(), QString::fromStdString(e.what()));
        return DrawOutcome::NotDrawn;
    }
    // Cancelled: the drawing stays empty; the screen keeps the old picture
    // until the next redraw.
    if (form.exec() != QDialog::Accepted)
        return DrawOutcome::Cancelled;
    try {
        scour::BuildPicture(picture, kind, data, results, form.scale(), m_panel->view(), &piers);
    } catch (const std::exception& e) {
        Messages::showError(window(), QString::fromStdString(e.what()));
    }
    // showView runs even after a failed build, so the screen shows whatever the view holds.
    m_panel->showView();
    return DrawOutcome::Drawn;
}

void TGraphicPage::ExportDXFClick()
{
    if (m_outputCheck && !m_outputCheck())
        return;
    // The dialog opens in the project's folder, suggesting the project's
    // name; a project without a name starts where DXF files went last.
    const QString project = m_projectFile ? m_projectFile() : QString();
    const QFileInfo info(project);
    // For example, "/proj/run.scr" suggests "/proj/run.dxf", and "a.b.scr" becomes "a.b.dxf". A
    // relative or empty name suggests nothing.
    const QString suggested
        = info.isAbsolute() ? info.absolutePath() + "/" + info.completeBaseName() + ".dxf" : QString();
    const QString fileName = FileDialogs::saveFile(window(), "Export DXF", FileKinds::dxf(), suggested);
    if (fileName.isEmpty())
        return;
    try {
        m_panel->ExportDxf(fileName);
        // The folder is remembered only after the file was written without an exception.
        FileDialogs::rememberFolder(FileKinds::dxf(), fileName);
    } catch (const std::exception& e) {
        Messages::showError(window(), QString::fromStdString(e.what()));
    }
}

void TGraphicPage::PlotClick()
{
    if (m_outputCheck && !m_outputCheck())
        return;
    // The panel shows the hourglass while it renders and restores the
    // cursor in every case.
    try {
        // The vertical divisor is shown with up to 2 decimals and passed as the header's extra
        // text.
        const std::string extra = " Vert. Exaggerate: " + scour::FormatNumberTrim(10, 2, m_panel->view().VertDivisor());
        m_panel->PlotWithHeader(
            m_projectFile ? m_projectFile() : QString(), QString::fromStdString(extra), QPageLayout::Landscape);
    } catch (const std::exception&) {
        Messages::showError(window(), kPlotFailed);
    }
}
