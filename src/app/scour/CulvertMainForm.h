#pragma once
// The bottomless culvert window: the abutment window with the side walls in
// place of the abutments and the culvert crown in place of the low chord.

#include "scour/ScourMainForm.h"

class TCulvertMainForm : public TScourMainForm {
    Q_OBJECT
public:
    explicit TCulvertMainForm(
        std::shared_ptr<SharedScourState> shared = {}, PreviewPlace preview = {}, QWidget* parent = nullptr);

protected:
    void Contents1Click() override;
};
