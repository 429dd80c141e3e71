// The help pages of the input fields, written once from the field tables
// the windows are built from.

#include "scour/ProjectFields.h"
#include "shell/HelpSystem.h"

namespace Help {

namespace {

void registerOnce(int context, const QString& title, const FieldHelpText& text)
{
    if (context > 0 && !hasContext(context))
        registerFieldPage(context, title, text);
}

} // namespace

void registerFieldPages()
{
    // A help number shared by several fields gets the page of the first;
    // the abutment window's texts come before the culvert window's own.
    for (const scour::WindowKind kind : {scour::WindowKind::Abutment, scour::WindowKind::Culvert})
        for (const scour::FieldDescriptor& field : scour::projectFields())
            registerOnce(field.helpFor(kind), QString::fromStdString(field.labelFor(kind)).replace("&&", "&"),
                         projectFieldText(field, kind));
}

} // namespace Help
