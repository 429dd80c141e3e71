#include "sections/HecRasImportDialog.h"

#include "sections/HecRasStaForm.h"
#include "shell/FileDialogs.h"
#include "shell/MessageBox.h"

#include <memory>

namespace HecRasImportDialog {

namespace {

// The chosen project's geometry, read with the hourglass showing; nothing
// when the file dialog is cancelled.
std::unique_ptr<scour::THECRasGeometry> askGeometry(QWidget* parent)
{
    const QString name = FileDialogs::openFile(parent, "Import HecRas", FileKinds::hecrasProject());
    if (name.isEmpty())
        return nullptr;
    Messages::BusyCursor busy;
    return std::make_unique<scour::THECRasGeometry>(name.toStdString());
}

} // namespace

std::optional<scour::SectionImportTexts> askSection(QWidget* parent, THecRasStaForm& picker)
{
    const auto geometry = askGeometry(parent);
    if (!geometry)
        return std::nullopt;
    if (!picker.pick(scour::SectionPickerLabel, scour::sectionPickerItems(*geometry)))
        return std::nullopt;
    return scour::importSection(*geometry, picker.pickedIndex());
}

std::optional<scour::BridgeImportTexts> askBridge(QWidget* parent, THecRasStaForm& picker, scour::BridgeSide side)
{
    const auto geometry = askGeometry(parent);
    if (!geometry)
        return std::nullopt;
    int picked = 0;
    if (scour::bridgeNeedsPicker(*geometry)) {
        if (!picker.pick(scour::BridgePickerLabel, scour::bridgePickerItems(*geometry)))
            return std::nullopt;
        picked = picker.pickedIndex();
    }
    return scour::importBridge(*geometry, scour::bridgeNumberFor(*geometry, picked), side);
}

} // namespace HecRasImportDialog
