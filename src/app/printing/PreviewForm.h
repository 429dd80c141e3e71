#pragma once
// The "Print Preview Form": every printed report and every plot is laid out
// on its page printer and shown here, page by page, from where the user
// prints the current page or all pages, or saves the document as a PDF file.
// Its owner is a TPreviewPlace (PreviewPlace.h); it stays on top of the other
// windows and is shown without blocking them.

#include <QtCore/QTimer>
#include <QtWidgets/QDialog>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class TPagePrinter;

class TPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit TPreviewForm(QWidget* parent = nullptr);

    TPagePrinter* pagePrinter() const { return m_printer; }
    // The file the document was printed from: the PDF file name offered
    // by "Save as PDF..." is made from it.
    void setDocumentName(const QString& fileName) { m_documentName = fileName; }

    // Shows (or raises) the window with page 1 of the new document.
    void showPreview();
    // Shows the preview with the whole page in view: the fit is computed once
    // the window is laid out (before, its page area has no size yet).
    void showPreviewFitted();
    QString pageLabelText() const;

    // Commands of the buttons and menus.
    void PrevClick();
    void NextClick();
    void PrintPageClick(); // also "Print" > "Current Page"
    void PrintAllClick();
    void SaveAsPdfClick();
    void ZoomBoxSelect(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updatePageLabel();
    void zoomTimerTick();
    // The printer a print command goes to: the system printer; without a
    // print server, the PDF printer chosen in the print dialog. False when
    // the user cancels.
    bool choosePrinter();
    // Prints pages From..To (all when 0) on the chosen printer.
    void printPages(int from, int to);
    QString suggestedPdfName() const;

    TPagePrinter* m_printer = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QTimer m_zoomTimer;
    QString m_documentName;
    bool m_placed = false; // centred on the screen at the first showing
};
