/*
 * The preview window and its lazy owner: TPreviewPlace creates the TPreviewForm on first request
 * and deletes it when the place goes. The form stacks menus, a TPagePrinter page area and a row
 * with page buttons, a page label and an editable zoom box. Page changes from the printer refresh
 * the "n of m" label, and any zoom change restarts a 10 ms single-shot timer whose tick writes the
 * zoom in effect into the box. Print commands first settle the printer in choosePrinter, then
 * printPages routes PDF output to savePdf and anything else to print; thrown errors end in a
 * message box.
 */
#include "printing/PreviewForm.h"

#include "printing/PagePrinter.h"
#include "printing/PreviewPlace.h"
#include "shell/FileDialogs.h"
#include "shell/MessageBox.h"
#include "support/NumberText.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>

namespace {

// The zoom percents of the first seven items of the zoom box.
const int kZoomItems[] = { 200, 175, 150, 125, 100, 75, 50 };

// Adds ".pdf" only when the name has no suffix at all: "report" becomes "report.pdf", while
// "report.txt" is kept as it is.
QString withPdfExtension(QString name)
{
    if (QFileInfo(name).suffix().isEmpty())
        name += ".pdf";
    return name;
}

} // namespace

// The QPointer reads null once the form has been destroyed elsewhere, so this never deletes a form
// twice.
TPreviewPlace::~TPreviewPlace()
{
    delete m_form.data();
}

TPreviewForm* TPreviewPlace::existing() const
{
    return m_form.data();
}

// A form destroyed meanwhile nulls the QPointer, so the next call makes a fresh one; the form has
// no parent and lives until this place deletes it.
TPreviewForm* TPreviewPlace::form()
{
    if (!m_form)
        m_form = new TPreviewForm;
    return m_form;
}

TPreviewForm::TPreviewForm(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName("PreviewForm");
    setWindowTitle("Print Preview Form");
    // Closing the preview does not count toward quitting the application, even when it is the last
    // window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);

    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* print = menus->addMenu("Print");
    print->setObjectName("Print1");
    QAction* current = print->addAction("Current Page");
    current->setObjectName("CurrentPage1");
    connect(current, &QAction::triggered, this, [this] { PrintPageClick(); });
    QAction* all = print->addAction("All");
    all->setObjectName("All1");
    connect(all, &QAction::triggered, this, [this] { PrintAllClick(); });
    print->addSeparator();
    QAction* pdf = print->addAction("Save as PDF...");
    pdf->setObjectName("SaveasPDF1");
    connect(pdf, &QAction::triggered, this, [this] { SaveAsPdfClick(); });
    QAction* close = menus->addAction("Close");
    close->setObjectName("Close1");
    connect(close, &QAction::triggered, this, [this] { this->close(); });

    m_printer = new TPagePrinter(this);
    m_printer->setObjectName("PagePrinter1");
    QFont courier("Courier New");
    // The TypeWriter hint lets font matching fall back to a fixed-pitch face when this family is
    // not installed.
    courier.setStyleHint(QFont::TypeWriter);
    m_printer->setBodyFont(courier);
    m_printer->setHeaderFont(courier);
    layout->addWidget(m_printer, 1);

    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 2, 6, 2);
    m_prev = new QPushButton("Prev.", panel);
    m_prev->setObjectName("PrevBtn");
    m_prev->setAutoDefault(false);
    m_next = new QPushButton("Next", panel);
    m_next->setObjectName("NextBtn");
    // Next is the default button, so Enter anywhere in the window steps to the next page; Prev and
    // Print Page opt out so focus does not make them the default.
    m_next->setDefault(true);
    m_pageLabel = new QLabel("Page", panel);
    m_pageLabel->setObjectName("PageLabel");
    m_pageLabel->setMinimumWidth(60);
    auto* printPage = new QPushButton("Print Page", panel);
    printPage->setObjectName("PrintPageBtn");
    printPage->setAutoDefault(false);
    auto* zoomLabel = new QLabel("Zoom", panel);
    zoomLabel->setObjectName("ZoomLabel");
    m_zoomBox = new QComboBox(panel);
    m_zoomBox->setObjectName("ZoomBox");
    m_zoomBox->setEditable(true);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    // The order must match kZoomItems and the indexes 7 to 9 that ZoomBoxSelect tests; the edit
    // text agrees with the zoom of 25 set at the end of the constructor.
    m_zoomBox->addItems({ "200", "175", "150", "125", "100", "75", "50", "To Width", "To Height", "Fit All" });
    m_zoomBox->setEditText("25%");
    m_zoomBox->setMinimumContentsLength(8);
    const QString zoomHint = "Zoom of the page: choose a percent or a fit, or type a whole percent and press Enter";
    m_zoomBox->setToolTip(zoomHint);
    m_zoomBox->setStatusTip("|" + zoomHint);
    // Lets eventFilter catch Enter typed into the zoom box before the dialog treats it as pressing
    // Next.
    m_zoomBox->lineEdit()->installEventFilter(this);
    zoomLabel->setBuddy(m_zoomBox);
    row->addWidget(m_prev);
    row->addWidget(m_next);
    row->addWidget(m_pageLabel);
    row->addStretch(1);
    row->addWidget(printPage);
    row->addWidget(zoomLabel);
    row->addWidget(m_zoomBox);
    layout->addWidget(panel);

    m_zoomTimer.setObjectName("Timer1");
    m_zoomTimer.setParent(this);
    m_zoomTimer.setInterval(10);
    // Being single-shot and queued, the tick runs after the current event, so its percent replaces
    // whatever text the box set while handling the choice.
    m_zoomTimer.setSingleShot(true);
    connect(&m_zoomTimer, &QTimer::timeout, this, [this] { zoomTimerTick(); });

    connect(m_prev, &QPushButton::clicked, this, [this] { PrevClick(); });
    connect(m_next, &QPushButton::clicked, this, [this] { NextClick(); });
    connect(printPage, &QPushButton::clicked, this, [this] { PrintPageClick(); });
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) { ZoomBoxSelect(index); });
    connect(m_printer, &TPagePrinter::currentPageChanged, this, [this] { updatePageLabel(); });
    // Whatever changed the zoom, the box shows the zoom in effect.
    connect(m_printer, &TPagePrinter::zoomChanged, this, [this] { m_zoomTimer.start(); });

    m_printer->setZoomPercent(25);
    resize(494, 434);
}

void TPreviewForm::showPreview()
{
    updatePageLabel();
    show();
    raise();
    activateWindow();
}

void TPreviewForm::showPreviewFitted()
{
    showPreview();
    // Activating the layout gives the page area its real size now, so zoomToFit measures the
    // visible viewport rather than an empty one.
    if (QLayout* l = layout())
        l->activate();
    m_printer->zoomToFit();
    m_zoomTimer.start();
}

void TPreviewForm::showEvent(QShowEvent* event)
{
    updatePageLabel();
    // Centres the window on its screen at the first showing only; later showings keep wherever the
    // user moved it.
    if (!m_placed) {
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    QDialog::showEvent(event);
}

QString TPreviewForm::pageLabelText() const
{
    return m_pageLabel->text();
}

void TPreviewForm::updatePageLabel()
{
    // For example page 3 of a 7-page document reads "3 of 7".
    m_pageLabel->setText(QString::number(m_printer->currentPage()) + " of " + QString::number(m_printer->pageCount()));
}

void TPreviewForm::PrevClick()
{
    // On page 1 nothing changes; the label is refreshed either way.
    if (m_printer->currentPage() >= 2)
        m_printer->setCurrentPage(m_printer->currentPage() - 1);
    updatePageLabel();
}

void TPreviewForm::NextClick()
{
    if (m_printer->currentPage() < m_printer->pageCount())
        m_printer->setCurrentPage(m_printer->currentPage() + 1);
    updatePageLabel();
}

void TPreviewForm::ZoomBoxSelect(int index)
{
    // Indexes 0 to 6 map through kZoomItems, so index 4 sets 100 percent; 7 to 9 are the fits, and
    // any other index (such as -1) returns without starting the timer.
    if (index >= 0 && index < 7)
        m_printer->setZoomPercent(kZoomItems[index]);
    else if (index == 7)
        m_printer->zoomToWidth();
    else if (index == 8)
        m_printer->zoomToHeight();
    else if (index == 9)
        m_printer->zoomToFit();
    else
        return;
    // The box shows the item's text until the tick replaces it with the
    // percent the choice gave.
    m_zoomTimer.start();
}

void TPreviewForm::zoomTimerTick()
{
    m_zoomTimer.stop();
    // A zoom of 137 shows as "137%", so after a fit the box shows the percent the fit gave rather
    // than "Fit All".
    m_zoomBox->setEditText(QString::number(m_printer->zoomPercent()) + "%");
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    // Typing "150" and Enter sets 150 percent (the printer clamps it to 1..1000); "150%" fails to
    // parse and leaves the zoom as it was. Returning true swallows the key in both cases.
    if (watched == m_zoomBox->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A whole number becomes the zoom; anything else ("150%") is
            // ignored. Either way Enter goes no further (not to "Next").
            if (const auto percent = scour::ParseInteger(m_zoomBox->currentText().toStdString()))
                m_printer->setZoomPercent(*percent);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TPreviewForm::choosePrinter()
{
    QPrinter& printer = m_printer->printer();
    // A named native printer is used as is, with no dialog.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        return true;
    // No print server: the print dialog offers the PDF printer.
    if (printer.outputFileName().isEmpty())
        printer.setOutputFileName(suggestedPdfName());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialog");
    dialog.setWindowTitle("Print");
    // Accepting is not enough: a PDF choice must also carry a file name, otherwise there is
    // nowhere to write.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printer.outputFormat() == QPrinter::NativeFormat || !printer.outputFileName().isEmpty();
}

void TPreviewForm::printPages(int from, int to)
{
    QPrinter& printer = m_printer->printer();
    // The PDF target gets ".pdf" appended when its name has no suffix.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        m_printer->savePdf(withPdfExtension(printer.outputFileName()), from, to);
    else
        m_printer->print(printer, from, to);
}

void TPreviewForm::PrintPageClick()
{
    try {
        if (!choosePrinter())
            return;
        // From and To both equal the current page, so exactly one page goes out.
        const int page = m_printer->currentPage();
        printPages(page, page);
    } catch (const std::exception&) {
        // Any failure is reported with one fixed message rather than the exception's text.
        Messages::showError(this, "Printing error!");
    }
}

void TPreviewForm::PrintAllClick()
{
    try {
        if (!choosePrinter())
            return;
        Messages::BusyCursor wait;
        printPages(0, 0);
    } catch (const std::exception& e) {
        Messages::showError(this, QString::fromStdString(e.what()));
    }
}

void TPreviewForm::SaveAsPdfClick()
{
    const QString name = FileDialogs::saveFile(this, "Save as PDF", FileKinds::pdf(), suggestedPdfName());
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    try {
        Messages::BusyCursor wait;
        m_printer->savePdf(name);
        // Reached only when savePdf did not throw, so the remembered folder is always one that
        // received a file.
        FileDialogs::rememberFolder(FileKinds::pdf(), name);
    } catch (const std::exception& e) {
        Messages::showError(this, QString::fromStdString(e.what()));
    }
}

QString TPreviewForm::suggestedPdfName() const
{
    const QFileInfo document(m_documentName);
    // A document without a folder of its own goes where PDF files went last.
    if (m_documentName.isEmpty() || !document.isAbsolute())
        return QDir(FileDialogs::lastFolder(FileKinds::pdf()))
            .filePath((m_documentName.isEmpty() ? QString("NONAME") : document.completeBaseName()) + ".pdf");
    // An absolute name keeps its own folder; completeBaseName drops only the last suffix, so
    // "/data/site.v2.txt" gives "/data/site.v2.pdf".
    return document.absolutePath() + "/" + document.completeBaseName() + ".pdf";
}
