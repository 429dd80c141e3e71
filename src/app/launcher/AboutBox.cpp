#include "launcher/AboutBox.h"

#include "support/Version.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("About");
    resize(481, 265);

    auto* picture = new QLabel(this);
    picture->setObjectName("ProgramIcon");
    picture->setPixmap(
        QPixmap(":/icons/quenmark-scour.png").scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* product = new QLabel("Bridge Scour Program", this);
    product->setObjectName("ProductName");
    QFont f = product->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    product->setFont(f);
    auto* version = new QLabel(QString::fromLatin1(scour::ProgramVersion), this);
    version->setObjectName("Version");

    auto* credits = new QPlainTextEdit(this);
    credits->setObjectName("Comments");
    credits->setReadOnly(true);
    credits->setPlainText("Quenmark Bridge Scour Program\n\n"
                          "Contraction scour, abutment scour and pier local scour at highway bridges and bottomless "
                          "culverts by the methods of HEC-18 (Evaluating Scour at Bridges, FHWA), with riprap sizing "
                          "after HEC-23, critical velocity of bed material and rock scour by the erodibility index.\n\n"
                          "Cross sections may be imported from HEC-RAS models (U.S. Army Corps of Engineers, "
                          "Hydrologic Engineering Center).");

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* labels = new QVBoxLayout;
    labels->addWidget(product);
    labels->addWidget(version);
    labels->addStretch();
    top->addLayout(labels, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(credits, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
}

TDisclaimerForm::TDisclaimerForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("DisclaimerForm");
    setWindowTitle("Disclaimer");
    resize(464, 232);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Memo1");
    memo->setReadOnly(true);
    memo->setPlainText("DISCLAIMER\n\n"
                       "The material presented in this program has been carefully researched and evaluated. "
                       "However, no warranty, expressed or implied, is made on the program or on the accompanying "
                       "design manual, and the distribution of the program does not make its maker or any "
                       "contributor responsible for any omissions, errors or misrepresentations that may result "
                       "from its use or interpretation.");

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
}
