#include "sections/SectionWindowParts.h"

#include "forms/WindowFields.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using WindowFields::qs;
using WindowFields::ss;

namespace SectionWindowParts {

void addZoneHeadings(QGridLayout* grid, int row, QWidget* parent)
{
    int col = 1;
    for (const char* heading : { "Left Overbank", "Channel", "Right Overbank" }) {
        auto* label = new QLabel(heading, parent);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, row, col++);
    }
}

scour::ZoneArray<std::string> ZoneRow::texts() const
{
    return { { ss(boxes[0]->text()), ss(boxes[1]->text()), ss(boxes[2]->text()) } };
}

void ZoneRow::show(const scour::ZoneArray<std::string>& texts)
{
    for (int z = 0; z < 3; ++z)
        boxes[static_cast<size_t>(z)]->setText(qs(texts[z + 1]));
}

void ZoneRow::setVisible(bool visible)
{
    label->setVisible(visible);
    for (QLineEdit* box : boxes)
        box->setVisible(visible);
}

ZoneRow addZoneRow(QGridLayout* grid, int row, QWidget* parent, const QString& label,
    const std::array<const char*, 3>& names, const QString& longText, int help)
{
    static const char* zones[] = { "left overbank", "channel", "right overbank" };
    ZoneRow r;
    for (size_t z = 0; z < 3; ++z) {
        r.boxes[z]
            = WindowFields::resultBox(parent, names[z], WindowFields::titleOf(label), longText + ", " + zones[z], help);
        grid->addWidget(r.boxes[z], row, static_cast<int>(z) + 1);
    }
    r.label = WindowFields::label(parent, label, r.boxes[0]);
    grid->addWidget(r.label, row, 0);
    return r;
}

QHBoxLayout* buttonRow(QWidget* window, std::function<void()> compute, std::function<void()> useAsInput,
    std::initializer_list<QLineEdit*> inputs)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* computeButton = new QPushButton("Compute", window);
    computeButton->setObjectName("ComputeBtn");
    computeButton->setDefault(true);
    computeButton->setAutoDefault(true);
    QObject::connect(computeButton, &QPushButton::clicked, window, std::move(compute));
    row->addWidget(computeButton);
    auto* cancel = new QPushButton("Cancel", window);
    cancel->setObjectName("CancelBtn");
    QObject::connect(cancel, &QPushButton::clicked, window, &QWidget::hide);
    row->addWidget(cancel);
    if (useAsInput) {
        auto* use = new QPushButton("Use as Input", window);
        use->setObjectName("UseBtn");
        use->setEnabled(false); // nothing computed yet
        QObject::connect(use, &QPushButton::clicked, window, std::move(useAsInput));
        for (QLineEdit* input : inputs)
            QObject::connect(input, &QLineEdit::textChanged, use, [use] { use->setEnabled(false); });
        row->addWidget(use);
    }
    return row;
}

void resultsCurrent(QWidget* window, bool current)
{
    if (auto* use = window->findChild<QPushButton*>("UseBtn"))
        use->setEnabled(current);
}

} // namespace SectionWindowParts
