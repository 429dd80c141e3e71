#include "scour/CulvertMainForm.h"

#include "shell/HelpSystem.h"

TCulvertMainForm::TCulvertMainForm(std::shared_ptr<SharedScourState> shared, PreviewPlace preview, QWidget* parent)
    : TScourMainForm(scour::WindowKind::Culvert, std::move(shared), std::move(preview), parent)
{
    // The pages, fields and switches the culvert window differs in come
    // from the field table.
    FormCreate();
}

void TCulvertMainForm::Contents1Click()
{
    Help::showTopic("IDH_4500");
}
