#include "utilities/AbutRipForm.h"

#include "forms/WindowFields.h"
#include "scour/WindowKind.h"
#include "shell/FileDialogs.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "utilities/RiprapImport.h"
#include "utilities/UtilityFields.h"

#include <QtCore/QDir>
#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using WindowFields::qs;
using WindowFields::ss;

namespace {

constexpr int kFieldWidth = 110;

} // namespace

TAbutRipForm::TAbutRipForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("AbutRipForm");
    setWindowTitle("Abutment Riprap Design");
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Bridge Section Looking Downstream", this);
    heading->setObjectName("HeadingLabel");
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet("font-weight: bold;");
    layout->addWidget(heading);

    const auto& fields = scour::abutRipFields();
    // Adds to GRID, as its row ROW, the row of the field table that begins
    // with control FIRST: its zone fields in the columns 1 to 3 (a field of
    // one value in column 1), then its label in column 0.
    auto addRow
        = [this, &fields](QGridLayout* grid, QWidget* parent, const char* first, int row, bool wrapLabel = true) {
              const auto& head = scour::fieldNamed(fields, first);
              QWidget* firstBox = nullptr;
              for (size_t i = static_cast<size_t>(&head - fields.data());
                   i < fields.size() && fields[i].label == head.label; ++i) {
                  QWidget* box = WindowFields::control(parent, fields[i]);
                  box->setFixedWidth(kFieldWidth);
                  m_controls[fields[i].controlName] = box;
                  grid->addWidget(box, row, std::max(fields[i].zone, 1));
                  if (!firstBox)
                      firstBox = box;
              }
              auto* l = WindowFields::label(parent, qs(head.label), firstBox);
              if (wrapLabel)
                  l->setWordWrap(true);
              grid->addWidget(l, row, 0);
          };
    // Every grid ends at the same right edge with fields of one width, so
    // the zone columns line up across the groups.
    auto zoneGrid = [] {
        auto* grid = new QGridLayout;
        grid->setColumnStretch(0, 1);
        for (int c = 1; c <= 3; ++c)
            grid->setColumnMinimumWidth(c, kFieldWidth);
        return grid;
    };

    auto* top = zoneGrid();
    const char* headings[] = { "Left Overbank", "Channel", "Right Overbank" };
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(headings[c], this);
        h->setAlignment(Qt::AlignCenter);
        h->setStyleSheet("font-weight: bold;");
        top->addWidget(h, 0, c + 1);
    }
    addRow(top, this, "d0DSLEd", 1);
    addRow(top, this, "ComboBox4", 2, false);
    layout->addLayout(top);

    auto* optional = new QGroupBox("Optional Input and program determine the characteristic flow velocity", this);
    optional->setObjectName("DischargeGroup");
    auto* og = zoneGrid();
    optional->setLayout(og);
    og->setContentsMargins(11, 6, 0, 6);
    int row = 0;
    for (const char* first : { "QLEd", "QOLEd", "WBLEd", "SetbackLEd" })
        addRow(og, optional, first, row++);
    layout->addWidget(optional);

    auto* alternate = new QGroupBox("Alternate Input characetristic flow velocity", this);
    alternate->setObjectName("VelocityGroup");
    auto* ag = zoneGrid();
    alternate->setLayout(ag);
    ag->setContentsMargins(11, 6, 0, 6);
    addRow(ag, alternate, "VLEd", 0);
    layout->addWidget(alternate);

    auto* results = zoneGrid();
    row = 0;
    for (const char* first : { "DLEd", "FrLEd", "LRipDEd" })
        addRow(results, this, first, row++);
    addRow(results, this, "SsEd", row, false);
    layout->addLayout(results);

    layout->addWidget(
        WindowFields::unitRadios(this, scour::fieldNamed(fields, "UnitGroup"), m_units), 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption, std::function<void()> run) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    button("NewBtn", "New", [this] { NewClick(); });
    button("ImportBtn", "Import...", [this] { ImportClick(); });
    buttons->addLayout(WindowFields::computeCloseRow(this, [this] { ComputeClick(); }));
    button("HelpBtn", "Help", [] { Help::showTopic("IDH_4600"); });
    layout->addLayout(buttons);

    // The results shown belong to the inputs beside them: every change of
    // the model shows the inputs alone.
    m_model = new TextFormModel<scour::AbutRipText>({}, WindowFields::modelParts(fields), this);
    WindowFields::bindModel(fields, m_controls, m_units, m_model, &m_showing);
    WindowFields::addEditMenu(this, layout, m_model->undoStack());
}

void TAbutRipForm::setRiprapAtAbutmentMode(bool atAbutment)
{
    m_atAbutment = atAbutment;
}

QString TAbutRipForm::importFilter() const
{
    return m_atAbutment ? "Scour input file *.scf | *.scf" : "Culvert input file *.csf | *.csf";
}

void TAbutRipForm::ComputeClick()
{
    // Results of an earlier Compute go first: a zone removed since, or a
    // Compute that stops, leaves no old result beside the new inputs. The
    // model holds no result: velocities computed for overbanks with a
    // discharge are results too.
    WindowFields::showModel(scour::abutRipFields(), m_controls, m_units, *m_model, m_showing);
    scour::AbutRipText shown = m_model->text();
    scour::ClearAbutRipResults(shown);
    try {
        const scour::AbutRipResults results = scour::ComputeAbutmentRiprap(shown);
        scour::ApplyShownFields(results, shown);
    } catch (const scour::Error& e) {
        Messages::showError(this, e.what());
        return;
    }
    QScopedValueRollback showing(m_showing, true);
    WindowFields::showTexts(scour::abutRipFields(), m_controls, shown);
}

void TAbutRipForm::NewClick()
{
    // The abutment types and the unit option stay as shown.
    m_model->edit("New", [](scour::AbutRipText& t) { scour::ClearAbutRipText(t); });
}

void TAbutRipForm::ImportClick()
{
    // The projects' own folder memory: an import reads an abutment or a
    // culvert project.
    FileKind kind = FileKinds::project(m_atAbutment ? scour::WindowKind::Abutment : scour::WindowKind::Culvert);
    kind.filter = importFilter();
    const QString name = FileDialogs::openFile(this, "Import", kind);
    if (name.isEmpty())
        return;
    // One step; the fields filled before a failure stay.
    QString error;
    m_model->edit("Import", [&](scour::AbutRipText& t) {
        scour::ClearAbutRipResults(t);
        try {
            scour::ImportProjectValues(ss(name), m_atAbutment, t);
        } catch (const std::exception& e) {
            error = qs(scour::describeFailure(e, "read " + ss(name)));
        }
    });
    if (!error.isEmpty())
        Messages::showError(this, error);
}
