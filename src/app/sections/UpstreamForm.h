#pragma once
// "Bridge Upstream Section": the cross section on the upstream side of a
// bridge and the upstream deck, typed or imported from HEC-RAS, and the
// ground, high chord and low chord elevations at a station. The engineer
// reads the upstream low chords of the "Upstream Bridge Data" page from it.
// The window keeps its own data; no project file stores it.

#include "sections/UpstreamSection.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class QLineEdit;
class QTabWidget;
class QTableView;
class GridEditor;
class TextGridModel;
class THecRasStaForm;

class TUpstreamForm : public QWidget {
    Q_OBJECT
public:
    explicit TUpstreamForm(QWidget* parent = nullptr);
    ~TUpstreamForm() override;

    void ImportClick();
    void ComputeClick();
    void InsertRowClick();
    void DeleteRowClick();

    // The window's storage (grids and the bank station and n boxes).
    const scour::UpstreamSectionText& sectionText();
    THecRasStaForm* picker() const { return m_picker.get(); }

private:
    void showFields();
    void reloadGrids();

    scour::UpstreamSectionText m_tool;
    std::unique_ptr<THecRasStaForm> m_picker;

    QLineEdit* m_leftBank = nullptr;
    QLineEdit* m_rightBank = nullptr;
    QLineEdit* m_n[3] {};
    QTabWidget* m_tabs = nullptr;
    GridEditor* m_sectionGrid = nullptr;
    GridEditor* m_deckGrid = nullptr;
    QTableView* m_sectionView = nullptr;
    QTableView* m_deckView = nullptr;
    TextGridModel* m_sectionModel = nullptr;
    TextGridModel* m_deckModel = nullptr;
    QLineEdit* m_station = nullptr;
    QLineEdit* m_ground = nullptr;
    QLineEdit* m_high = nullptr;
    QLineEdit* m_low = nullptr;
};
