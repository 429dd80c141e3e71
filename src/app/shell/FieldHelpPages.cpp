// The help pages of the input fields, written once from the field tables
// the windows are built from: the abutment and culvert project, the pier
// project and the design utilities.

#include "forms/QtText.h"
#include "pier/PierText.h"
#include "scour/ProjectFields.h"
#include "shell/HelpSystem.h"
#include "utilities/UtilityFields.h"

namespace Help {

namespace {

using QtText::qs;

void registerOnce(int context, const QString& title, const FieldHelpText& text)
{
    if (context > 0 && !hasContext(context))
        registerFieldPage(context, title, text);
}

// The hint without its leading "|": the meaning of a field whose table
// writes none.
QString hintText(const scour::InputField& field)
{
    const QString hint = qs(field.hint);
    return hint.startsWith('|') ? hint.mid(1) : hint;
}

// The texts of a field's help number: meaning (the hint's text where none
// is written), range and use.
FieldHelpText writtenText(const scour::InputField& field)
{
    const scour::FieldHelpEntry& written = scour::fieldHelp(fieldHelpTexts(), field.help);
    FieldHelpText text;
    text.meaning = qs(written.meaning);
    if (text.meaning.isEmpty())
        text.meaning = hintText(field);
    text.range = qs(written.range);
    text.usedBy = qs(written.usedBy);
    return text;
}

template <class Table> void registerUtilityTable(const Table& fields)
{
    for (const scour::UtilityField& field : fields)
        registerOnce(field.help, qs(field.helpTitle()), utilityFieldText(field));
}

} // namespace

QString titleOf(const QString& labelText)
{
    QString t = labelText.trimmed();
    while (t.endsWith(':'))
        t.chop(1);
    return t.trimmed();
}

QString convertedUnitText(scour::UnitKind kind)
{
    QString text = unitText(kind);
    if (scour::unitFactor(kind, scour::UnitOption::Metric) != 1.0)
        text += "\nTyped and shown in the units of the unit option in use; the computation runs in English units.";
    return text;
}

FieldHelpText pierFieldText(const scour::PierFieldInfo& field)
{
    FieldHelpText text = writtenText(field);
    text.unit = field.wholeNumber ? QString("None: a whole number.") : convertedUnitText(field.unit);
    return text;
}

FieldHelpText utilityFieldText(const scour::UtilityField& field)
{
    FieldHelpText text = writtenText(field);
    if (!field.unitText.empty()) {
        text.unit = qs(field.unitText);
    } else if (field.unitUse == scour::UnitUse::Converted) {
        text.unit = convertedUnitText(field.unit);
    } else {
        text.unit = unitText(field.unit);
        if (scour::unitFactor(field.unit, scour::UnitOption::Metric) != 1.0)
            text.unit += "\nUsed as typed, in the units of the unit option of the window: nothing is converted.";
    }
    return text;
}

void registerFieldPages()
{
    // A help number shared by several fields gets the page of the first;
    // the abutment window's texts come before the culvert window's own.
    for (const scour::WindowKind kind : { scour::WindowKind::Abutment, scour::WindowKind::Culvert })
        for (const scour::FieldDescriptor& field : scour::projectFields())
            registerOnce(
                field.helpFor(kind), qs(field.labelFor(kind)).replace("&&", "&"), projectFieldText(field, kind));

    using scour::PierProjectInput;
    for (PierProjectInput input : { PierProjectInput::Name, PierProjectInput::Number, PierProjectInput::Description1,
             PierProjectInput::Description2, PierProjectInput::Option, PierProjectInput::Units }) {
        const scour::InputField& field = scour::PierProjectInputOf(input);
        registerOnce(field.help, titleOf(qs(field.label)), { hintText(field), {}, {}, {} });
    }
    for (const scour::PierFieldInfo& field : scour::PierFieldTable())
        registerOnce(field.help, titleOf(qs(field.label)), pierFieldText(field));

    registerUtilityTable(scour::abutRipFields());
    registerUtilityTable(scour::pierRipFields());
    registerUtilityTable(scour::criticalVelocityFields());
    registerUtilityTable(scour::rockScourFields());
    registerUtilityTable(scour::gougePickerFields());
    registerUtilityTable(scour::jointStructurePickerFields());
}

} // namespace Help
