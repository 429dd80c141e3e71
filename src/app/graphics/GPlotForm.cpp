/*
 * Builds the "Plot info" dialog and, through TGPanel::Plot, sends the drawing to the page printer
 * and its print preview. The dialog's two edits are filled by fillSuggestedScale from the panel's
 * client size and the printer page, and they are read back in accept through ParsePlotInfo. Plot
 * shows the dialog, may turn the drawing, and sets the header from headerText. It then renders
 * through RenderForPlot between beginDoc and endDoc and shows the preview. On every exit after the
 * dialog is accepted, it closes an open document and turns the drawing back.
 */
#include "graphics/GPlotForm.h"
#include "forms/QtText.h"

#include "graphics/CadGlobal.h"
#include "graphics/GPanel.h"
#include "graphics/ScaleForm.h"
#include "printing/PagePrinter.h"
#include "printing/PreviewForm.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "support/NumberText.h"

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

using QtText::qs;

QLabel* redNote(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet("color: red;");
    return label;
}

// A field of the dialog as a number; the plot stops when it is not one.
} // namespace

TGPlot2Form::TGPlot2Form(TGPanel* panel, TPagePrinter* printer, QWidget* parent)
    : QDialog(parent)
    , m_panel(panel)
    , m_printer(printer)
{
    setObjectName("GPlot2Form");
    setWindowTitle("Plot info");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_scale = hintedEdit(this, "ScaleEd", "Feet or metres that one inch on paper shows");
    m_angle = hintedEdit(this, "AngleEd", "Rotation of the drawing on paper, degrees counterclockwise from east");
    grid->addWidget(new QLabel("Plotting scale (1\"=? '):", this), 0, 0);
    grid->addWidget(m_scale, 0, 1);
    grid->addWidget(new QLabel("Rotation angle (from east counterclockwise in degree):", this), 1, 0);
    grid->addWidget(m_angle, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(redNote("Note: Program will use center of screen as the center of rotation,.", this));
    layout->addWidget(redNote("Position your drawing properly before doing rotation plotting!", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("PlotButtons");
    QPushButton* setup = buttons->addButton("Printer Setup", QDialogButtonBox::ActionRole);
    setup->setObjectName("PrinterSetupButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &TGPlot2Form::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Printer Setup does not close the dialog; it only refreshes both edits when the page set-up
    // is confirmed.
    connect(setup, &QPushButton::clicked, this, [this] { PrinterSetupClick(); });
    layout->addWidget(buttons);
}

// If parsing fails, the error box is shown and the dialog stays open, so m_info only ever holds
// values that parsed.
void TGPlot2Form::accept()
{
    try {
        m_info = scour::ParsePlotInfo(m_scale->text().toStdString(), m_angle->text().toStdString());
    } catch (const scour::Error& e) {
        Messages::showError(this, QString::fromStdString(e.what()));
        return;
    }
    QDialog::accept();
}

QString TGPlot2Form::scaleText() const
{
    return m_scale->text();
}

QString TGPlot2Form::angleText() const
{
    return m_angle->text();
}

// The result is world units per printer pixel times printer pixels per inch. For example, take a
// landscape page of 8000 by 6000 pixels, a client of 1000 by 600, scale 0.5 and 600 ppi. Width
// gives 1000/8000*0.5 = 0.0625 and height gives 0.05; the larger, 0.0625, times 600 is 37.5.
// Taking the larger ratio keeps the whole visible area on the page.
double TGPlot2Form::suggestedScale(QPageLayout::Orientation orientation, int pageWidth, int pageHeight, int clientWidth,
    int clientHeight, double scale, double pixelsPerInch)
{
    const double down = double(clientHeight) / pageHeight * scale;
    double ratio = down;
    if (orientation == QPageLayout::Landscape)
        ratio = std::max(double(clientWidth) / pageWidth * scale, down);
    return ratio * pixelsPerInch;
}

QString TGPlot2Form::scaleEditText(double scale)
{
    // std::llround rounds halves away from zero, so 37.5 shows as "38". A value of exactly 0.5
    // takes the 4-decimal branch.
    if (scale > 0.5)
        return QString::number(std::llround(scale));
    return qs(scour::FormatNumber(10, 4, scale));
}

QString TGPlot2Form::headerText(
    const QString& fileName, double scale, double angle, const QString& extraText, bool singleScale)
{
    QString text = "File:" + QFileInfo(fileName).fileName();
    text += singleScale ? " Scale: 1" : " Horiz. Scale: 1";
    text += "\"=" + qs(scour::FormatNumberTrim(10, 4, scale)) + "',";
    // QChar(0xB0) is the degree sign placed after the angle.
    text += " Rotation:" + qs(scour::FormatNumberTrim(10, 4, angle)) + QChar(0xB0);
    // ExtraText is appended only for a plot with separate scales; a single-scale header leaves it
    // out.
    if (!singleScale)
        text += extraText;
    return text + "|{$DATE}";
}

void TGPlot2Form::fillSuggestedScale()
{
    // The client size is brought up to date first, because the suggestion depends on ClientWidth
    // and ClientHeight.
    m_panel->updateClientSize();
    const scour::GraphicView& view = m_panel->view();
    const double scale = suggestedScale(m_printer->orientation(), m_printer->pageWidth(), m_printer->pageHeight(),
        view.ClientWidth(), view.ClientHeight(), view.Scale(), TPagePrinter::pixelsPerInch());
    m_scale->setText(scaleEditText(scale));
    m_angle->setText("0");
}

void TGPlot2Form::PrinterSetupClick()
{
    QPageSetupDialog dialog(&m_printer->printer(), this);
    if (dialog.exec() == QDialog::Accepted)
        fillSuggestedScale();
}

// ---- TGPanel::Plot ------------------------------------------------------------

void TGPanel::Plot(const QString& fileName, const QString& extraText, QPageLayout::Orientation orientation,
    bool showHeader, bool singleScale)
{
    // If the widget reports no logical DPI, 96 is used, so the division below always has a
    // positive divisor.
    const double screenPpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    const double printerPpi = TPagePrinter::pixelsPerInch();
    // Pens and dashes keep their width on paper; everything plots black.
    scour::TPaintContext plotContext = screenContext();
    plotContext.Monochrome = true;
    // Pens are widened by the whole number of printer pixels per screen pixel. For example, 600/96
    // = 6.25 truncates to 6, and a printer coarser than the screen still gets 1.
    plotContext.PixelRatio = std::max(1, static_cast<int>(printerPpi / screenPpi));

    TPreviewForm* preview = m_preview->form();
    TPagePrinter* printer = preview->pagePrinter();
    double scale = 0.0, angle = 0.0;
    {
        // The form lives in this block only, so the dialog is destroyed before any rendering
        // starts.
        std::unique_ptr<TGPlot2Form> form;
        try {
            form = std::make_unique<TGPlot2Form>(this, printer, window());
        } catch (const std::bad_alloc&) {
            scour::RaiseError("Error! Can not create plot scale form");
        }
        // The orientation is set before fillSuggestedScale, because the suggestion reads the
        // printer's orientation and page size.
        printer->setOrientation(orientation);
        form->fillSuggestedScale();
        // On Cancel the drawing has not been turned and no document has begun, so returning here
        // needs no restore.
        if (form->exec() != QDialog::Accepted)
            return;
        scale = form->plotInfo().scale;
        angle = form->plotInfo().angle;
    }

    // Turned about the world point under the centre of the screen; angles
    // of a degree or less plot unturned.
    const bool rotated = std::fabs(angle) > 1.0;
    double centreX = 0.0, centreY = 0.0;
    if (rotated) {
        updateClientSize();
        // The centre is taken from the screen's pixel size mapped through the view, with 1280 by
        // 1024 when no screen is known.
        const QSize screenSize = screen() ? screen()->size() : QSize(1280, 1024);
        centreX = m_view.WorldX(screenSize.width() / 2);
        centreY = m_view.WorldY(screenSize.height() / 2);
        m_view.RotateDrawing(centreX, centreY, angle);
    }
    // Restoring turns the drawing back by the opposite angle about the same world point and ends a
    // document still open. It runs on both the normal and the throwing path.
    auto restore = [&] {
        if (printer->inDocument())
            printer->endDoc();
        if (rotated)
            m_view.RotateDrawing(centreX, centreY, -angle);
    };
    try {
        printer->setHeaderText(
            showHeader ? TGPlot2Form::headerText(fileName, scale, angle, extraText, singleScale) : QString());
        printer->setHeaderFormat(orientation == QPageLayout::Landscape ? "<7.0|>1.5" : "<5.5|>1.5");
        QFont headerFont("Arial", 10);
        printer->setHeaderFont(headerFont);
        printer->beginDoc();
        RenderForPlot(*printer->canvas(), printer->pageHeight(), printer->pageWidth(), scale, printerPpi, plotContext);
        printer->endDoc();
        preview->setDocumentName(fileName);
        preview->showPreviewFitted();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
