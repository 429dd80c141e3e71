#include "sections/UpstreamForm.h"

#include "forms/GridEditor.h"
#include "forms/TextGridModel.h"
#include "forms/WindowFields.h"
#include "forms/WindowParts.h"
#include "sections/HecRasImportDialog.h"
#include "sections/HecRasStaForm.h"
#include "sections/SectionWindowParts.h"
#include "shell/MessageBox.h"
#include "shell/MyStatusBar.h"
#include "support/Error.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using WindowFields::qs;
using WindowFields::ss;

TUpstreamForm::TUpstreamForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_tool(scour::newUpstreamSectionText())
{
    setObjectName("UpstreamForm");
    setWindowTitle("Bridge Upstream Section");
    auto* layout = new QVBoxLayout(this);

    // Top panel: title, bank stations and Manning n, "Import HecRas".
    auto* title = new QLabel("Bridge Upstream Section", this);
    title->setObjectName("TitleLabel");
    title->setStyleSheet("font-weight: bold;");
    layout->addWidget(title);
    auto* fields = new QGridLayout;
    // Help texts of the fields: this tool uses its values as typed.
    const QString asTyped = "In the units of the section as typed or imported (ft or m): this tool converts nothing.";
    auto help = [&asTyped](const QString& meaning, const QString& range, const QString& usedBy, bool length = true) {
        return Help::FieldHelpText { meaning, length ? asTyped : WindowFields::unitOf(scour::UnitKind::None), range,
            usedBy };
    };
    const Help::FieldHelpText bankHelp
        = help("Station of a bank point of the cross section on the upstream side of the bridge: where the channel "
               "ends and the overbank begins. The HEC-RAS import fills it from the section's bank stations.",
            "A station of the section, between its first and last points; the left bank below the right bank.",
            "Kept with the section for the engineer's reference; the ground and deck elevations at a station do not "
            "depend on it.");
    m_leftBank = WindowFields::edit(this, "LeftBPtEd", "Left bank station",
        "Station of the left bank point of the upstream section (filled by the import)", 4941, bankHelp);
    m_rightBank = WindowFields::edit(this, "RightBPtEd", "Right bank station",
        "Station of the right bank point of the upstream section (filled by the import)", 4942, bankHelp);
    const char* nNames[] = { "nLBEd", "nCBEd", "nRBEd" };
    const char* nZones[] = { "left overbank", "channel", "right overbank" };
    for (int z = 0; z < 3; ++z)
        m_n[z] = WindowFields::edit(this, nNames[z], "Manning n",
            QString("Manning n of the ") + nZones[z] + " of the upstream section", 4943,
            help("Manning roughness coefficient of each zone of the upstream section (left overbank, channel, right "
                 "overbank), as the HEC-RAS model gives it.",
                "0.025 to 0.07 in channels, 0.03 to 0.15 on overbanks.",
                "Kept with the section for the engineer's reference; the elevations at a station do not depend on it.",
                false));
    const std::pair<const char*, QLineEdit*> boxes[]
        = { { "Left bank Sta.:", m_leftBank }, { "Right bank Sta.:", m_rightBank }, { "Manning n Left:", m_n[0] },
              { "Channel:", m_n[1] }, { "Right:", m_n[2] } };
    for (int i = 0; i < 5; ++i) {
        const int row = i < 2 ? 0 : 1;
        const int col = (i < 2 ? i : i - 2) * 2;
        fields->addWidget(WindowFields::label(this, boxes[i].first, boxes[i].second), row, col);
        fields->addWidget(boxes[i].second, row, col + 1);
    }
    auto* import = new QPushButton("Import HecRas", this);
    import->setObjectName("ImportButton");
    WindowFields::describe(import, "Import HecRas",
        "Imports the upstream deck of a bridge and the cross section upstream of it from a HEC-RAS "
        "project",
        4944);
    connect(import, &QPushButton::clicked, this, [this] { ImportClick(); });
    fields->addWidget(import, 0, 4, 1, 2);
    layout->addLayout(fields);

    // The two grids beside the side panel.
    auto* body = new QHBoxLayout;
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("PageControl1");
    m_sectionGrid = new GridEditor("StringGrid3", &m_tool.sectionGrid, { 1, 2 }, m_tabs);
    m_deckGrid = new GridEditor("StringGrid4", &m_tool.deckGrid, { 1, 2, 3 }, m_tabs);
    m_sectionView = m_sectionGrid->view();
    m_deckView = m_deckGrid->view();
    m_sectionModel = m_sectionGrid->model();
    m_deckModel = m_deckGrid->model();
    m_tabs->addTab(m_sectionView, "Stream Section");
    m_tabs->addTab(m_deckView, "Deck Data");
    m_tabs->setCurrentIndex(0);
    body->addWidget(m_tabs, 1);

    auto* side = new QVBoxLayout;
    auto button = [this, side](const char* name, const char* text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
        return b;
    };
    button("InsertRowBtn", "Insert Row", [this] { InsertRowClick(); });
    button("DeleteRowBtn", "Delete Row", [this] { DeleteRowClick(); });
    button("CancelBtn", "Cancel", [this] { hide(); });
    m_station = WindowFields::edit(this, "StaEd", "Station",
        "Station at which the ground and deck elevations are wanted", 4945,
        help("Station across the upstream section at which the ground, high chord and low chord elevations are wanted, "
             "for example the middle of a zone, to read the upstream low chord of that zone.",
            "A station within the section and the deck; outside them the elevations read 0.",
            "Ground EL (the section at the station), Hi CHD EL and Low CHD EL (the deck at the station)."));
    connect(m_station, &QLineEdit::returnPressed, this, [this] { ComputeClick(); });
    const QString readBy = "Read by the engineer for the \"Upstream Bridge Data\" page (the upstream low chord "
                           "elevations of each zone).";
    m_ground = WindowFields::resultBox(this, "GELEd", "Ground EL",
        "Ground elevation of the upstream section at the station; 0 outside it", 4946,
        help("Ground elevation of the upstream section at the station, between its two neighbouring points.",
            "An elevation of the section; 0 outside it.", readBy));
    m_high = WindowFields::resultBox(this, "HELEd", "Hi CHD EL",
        "High chord elevation of the upstream deck at the station; 0 outside it", 4947,
        help("High chord (top of deck) elevation of the upstream deck at the station.",
            "An elevation of the deck; 0 outside it.", readBy));
    m_low = WindowFields::resultBox(this, "LELEd", "Low CHD EL",
        "Low chord elevation of the upstream deck at the station, as given; 0 outside it", 4948,
        help("Low chord (underside of deck) elevation of the upstream deck at the station, as given: it is not raised "
             "to the ground where the deck rests on it.",
            "An elevation of the deck; 0 outside it.", readBy));
    for (auto [text, box] : { std::pair { "Station:", m_station }, std::pair { "Ground EL:", m_ground },
             std::pair { "Hi CHD EL:", m_high }, std::pair { "Low CHD EL:", m_low } }) {
        side->addWidget(WindowFields::label(this, text, box));
        side->addWidget(box);
    }
    auto* compute = button("ComputeBtn", "Compute", [this] { ComputeClick(); });
    compute->setDefault(true);
    side->addStretch();
    body->addLayout(side);
    layout->addLayout(body, 1);

    auto* status = new TMyStatusBar(this);
    layout->addWidget(status);
}

TUpstreamForm::~TUpstreamForm()
{
    // The grid views read m_tool, which is gone before the QWidget base
    // hides and deletes its children: take them down first.
    delete m_tabs;
}

const scour::UpstreamSectionText& TUpstreamForm::sectionText()
{
    // A cell still being edited holds the value the user sees.
    WindowParts::commitGridEdits(this);
    m_tool.leftBank = ss(m_leftBank->text());
    m_tool.rightBank = ss(m_rightBank->text());
    for (int z = 0; z < 3; ++z)
        m_tool.n[z + 1] = ss(m_n[z]->text());
    return m_tool;
}

void TUpstreamForm::showFields()
{
    m_leftBank->setText(qs(m_tool.leftBank));
    m_rightBank->setText(qs(m_tool.rightBank));
    for (int z = 0; z < 3; ++z)
        m_n[z]->setText(qs(m_tool.n[z + 1]));
}

void TUpstreamForm::reloadGrids()
{
    m_sectionModel->reload();
    m_deckModel->reload();
}

void TUpstreamForm::ImportClick()
{
    if (!m_picker)
        m_picker = std::make_unique<THecRasStaForm>();
    // The grids are replaced only once a section was read and the user
    // agreed: a cancelled dialog or a refused file leaves them as they were.
    try {
        const auto texts = HecRasImportDialog::askBridge(this, *m_picker, scour::BridgeSide::Upstream);
        if (!texts)
            return;
        sectionText();
        if ((scour::GridHasData(m_tool.sectionGrid) || scour::GridHasData(m_tool.deckGrid))
            && Messages::ask(this, "Replace the stream section and deck with the ones imported?", "Confirm",
                   QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes)
            return;
        scour::clearUpstreamImport(m_tool);
        scour::fillUpstreamImport(m_tool, *texts);
        reloadGrids();
        showFields();
        m_tabs->setCurrentIndex(0);
        if (!texts->section.note.empty())
            Messages::showInfo(this, qs(texts->section.note).trimmed(), "Note");
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}

void TUpstreamForm::ComputeClick()
{
    try {
        const scour::UpstreamElevationTexts r = scour::computeUpstreamElevations(sectionText(), ss(m_station->text()));
        m_ground->setText(qs(r.ground));
        m_high->setText(qs(r.highChord));
        m_low->setText(qs(r.lowChord));
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
    }
}

void TUpstreamForm::InsertRowClick()
{
    (m_tabs->currentIndex() == 0 ? m_sectionGrid : m_deckGrid)->insertRow();
}

void TUpstreamForm::DeleteRowClick()
{
    (m_tabs->currentIndex() == 0 ? m_sectionGrid : m_deckGrid)->deleteRow();
}
