#pragma once
// The about box and the disclaimer window of the launcher. Each exists once
// and is shown again when asked for.

#include <QtWidgets/QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

class TDisclaimerForm : public QDialog {
    Q_OBJECT
public:
    explicit TDisclaimerForm(QWidget* parent = nullptr);
};
