#pragma once
// The "Plot info" dialog of a plot: the paper scale (world units, feet or
// metres, shown by one plotted inch) and the rotation angle, with the
// printer setup. The dialog suggests the scale at which the part of the
// drawing visible in the panel fills the printer page.

#include "scour/pictures/SectionPictures.h"

#include <QtGui/QPageLayout>
#include <QtWidgets/QDialog>

class QLineEdit;
class TGPanel;
class TPagePrinter;

class TGPlot2Form : public QDialog {
    Q_OBJECT
public:
    TGPlot2Form(TGPanel* panel, TPagePrinter* printer, QWidget* parent = nullptr);

    // Fills ScaleEd with the suggested scale for the printer's orientation
    // and AngleEd with "0".
    void fillSuggestedScale();
    QString scaleText() const;
    QString angleText() const;

    // OK: the scale and the rotation as read (ParsePlotInfo); a text that is
    // not a number or a scale not above zero keeps the dialog open with its
    // message.
    void accept() override;
    scour::PlotInfo plotInfo() const { return m_info; }

    // "Printer Setup": the page set-up dialog of the printer; when it is
    // confirmed the scale is suggested again for the (new) orientation.
    void PrinterSetupClick();

    // The world length one paper inch must show for the visible part of the
    // panel (ClientWidth by ClientHeight screen pixels at Scale world units
    // per pixel) to fill the page (PageWidth by PageHeight printer pixels at
    // PixelsPerInch): in landscape the larger of the two directions, in
    // portrait the height.
    static double suggestedScale(QPageLayout::Orientation orientation, int pageWidth, int pageHeight, int clientWidth,
        int clientHeight, double scale, double pixelsPerInch);
    // The scale as ScaleEd shows it: a whole number above 0.5, else with 4
    // decimals.
    static QString scaleEditText(double scale);
    // The plot header: "File:" + name + scale + rotation + ExtraText and the
    // date field, the two header columns separated by "|".
    static QString headerText(
        const QString& fileName, double scale, double angle, const QString& extraText, bool singleScale);

private:
    TGPanel* m_panel;
    TPagePrinter* m_printer;
    QLineEdit* m_scale = nullptr;
    QLineEdit* m_angle = nullptr;
    scour::PlotInfo m_info;
};
