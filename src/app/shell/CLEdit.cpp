#include "shell/CLEdit.h"

#include "support/Error.h"
#include "support/NumberText.h"

TCLEdit::TCLEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

double TCLEdit::value() const
{
    const std::string t = text().toStdString();
    if (auto v = scour::ParseDouble(t))
        return *v;
    scour::RaiseError("'" + t + "' is not a valid floating point value");
}

QSize TCLEdit::sizeHint() const
{
    return { 89, QLineEdit::sizeHint().height() };
}
