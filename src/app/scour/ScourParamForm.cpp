/*
 * A dialog that shows scour parameter rows as a read-only table with Left, Channel and Right
 * columns under three heading lines. The constructor builds the headings in grid row 0, and fill
 * adds one label and three boxes per row below them. summary returns the same rows that fill last
 * received, as text with one line per row.
 */
#include "scour/ScourParamForm.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TScourParamForm::TScourParamForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ScourParamForm");
    setWindowTitle("Scour Parameter table");
    auto* layout = new QVBoxLayout(this);
    auto* h1 = new QLabel("Scour parameters calculated by the program ", this);
    h1->setStyleSheet("font-weight: bold;");
    layout->addWidget(h1);
    layout->addWidget(new QLabel("User may override these parameters", this));
    layout->addWidget(new QLabel("The override options are located in the project info page", this));
    m_grid = new QGridLayout;
    const char* heads[] = { "Left", "Channel", "Right" };
    // Column 0 is left for the row labels, so the headings take columns 1 to 3.
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(heads[c], this);
        h->setAlignment(Qt::AlignCenter);
        m_grid->addWidget(h, 0, c + 1);
    }
    layout->addLayout(m_grid);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

void TScourParamForm::fill(const std::vector<scour::ScourParameterRow>& rows)
{
    m_rows = rows;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Grid row 0 holds the headings, so rows[0] goes to grid row 1.
        const int row = static_cast<int>(r) + 1;
        m_grid->addWidget(new QLabel(QString::fromStdString(rows[r].label), this), row, 0);
        const std::string* values[] = { &rows[r].left, &rows[r].channel, &rows[r].right };
        for (int c = 0; c < 3; ++c) {
            auto* box = new QLineEdit(QString::fromStdString(*values[c]), this);
            box->setReadOnly(true);
            box->setStyleSheet("background-color: aqua;");
            // For example, the first row's Channel box is named "Param1_2".
            box->setObjectName(QString("Param%1_%2").arg(row).arg(c + 1));
            m_grid->addWidget(box, row, c + 1);
        }
    }
}

QString TScourParamForm::summary() const
{
    QStringList lines;
    // The label and the three values are joined by single spaces; with no rows the result is an
    // empty string.
    for (const auto& r : m_rows)
        lines << QString::fromStdString(r.label + " " + r.left + " " + r.channel + " " + r.right);
    return lines.join("\n");
}
