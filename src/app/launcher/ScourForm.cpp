#include "launcher/ScourForm.h"

#include "launcher/AboutBox.h"
#include "launcher/BigButton.h"
#include "pier/PierForm.h"
#include "scour/CulvertMainForm.h"
#include "scour/ScourMainForm.h"
#include "sections/UpstreamForm.h"
#include "shell/FileNames.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "shell/ProjectDocument.h"
#include "shell/Resources.h"
#include "support/Version.h"
#include "utilities/AbutRipForm.h"
#include "utilities/PierRipForm.h"
#include "utilities/RockMainForm.h"
#include "utilities/VcForm.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <vector>

TScourForm::TScourForm(QWidget* parent)
    : QMainWindow(parent)
{
    initScourResources();
    setObjectName("ScourForm");
    setWindowTitle("Quenmark Scour Program");
    setWindowIcon(QIcon(":/icons/quenmark-scour.png"));
    m_programFolder = QDir::toNativeSeparators(QApplication::applicationDirPath() + "/");

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* title = new QLabel("Welcome to Quenmark Bridge Scour Program", central);
    title->setObjectName("TitleLabel");
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPixelSize(20);
    title->setFont(tf);
    title->setStyleSheet("color: navy;");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* row = new QHBoxLayout;
    auto* picture = new QToolButton(central);
    picture->setObjectName("AboutPicture");
    picture->setIcon(QIcon(":/icons/quenmark-scour.png"));
    picture->setIconSize(QSize(64, 64));
    picture->setAutoRaise(true);
    picture->setToolTip("About");
    connect(picture, &QToolButton::clicked, this, [this] { openModule(ModuleWindow::About); });
    row->addWidget(picture, 0, Qt::AlignTop);

    auto* abutment = bigButton(
        "AbutmentButton", "Abutment && Contraction Scour (BRISKEL7)", "|Abutment and contraction scour at a bridge");
    connect(abutment, &QPushButton::clicked, this, [this] { openModule(ModuleWindow::Abutment); });
    auto* culvert
        = bigButton("CulvertButton", "Bottomless Culvert", "|Contraction and abutment scour at a bottomless culvert");
    connect(culvert, &QPushButton::clicked, this, [this] { openModule(ModuleWindow::Culvert); });
    auto* pier = bigButton("PierButton", "Pier Local Scour", "|Local scour at bridge piers (HEC-18)");
    connect(pier, &QPushButton::clicked, this, [this] { openModule(ModuleWindow::Pier); });
    auto* utilities = bigButton(
        "UtilitiesButton", "Utilities", "|Riprap, critical velocity, rock scour and the bridge upstream section");

    m_utilitiesMenu = new QMenu(utilities);
    m_utilitiesMenu->setObjectName("UtilitiesMenu");
    auto addUtility = [this](const QString& objectName, const QString& text, std::function<void()> run) {
        QAction* a = m_utilitiesMenu->addAction(text);
        a->setObjectName(objectName);
        connect(a, &QAction::triggered, this, std::move(run));
    };
    addUtility("RiprapAtAbutment", "Riprap at Abutment", [this] { openRiprapAtAbutment(); });
    addUtility("RiprapAtCulvert", "Riprap at Culvert", [this] { openRiprapAtCulvert(); });
    addUtility("RiprapAtPier", "Riprap at Pier", [this] { openModule(ModuleWindow::PierRiprap); });
    addUtility("CriticalVelocity", "Critical Velocity", [this] { openModule(ModuleWindow::CriticalVelocity); });
    addUtility("RockScour", "Rock Scour", [this] { openModule(ModuleWindow::RockScour); });
    addUtility("BridgeUpstreamSection", "Bridge Upstream Section", [this] { openModule(ModuleWindow::Upstream); });
    utilities->setMenu(m_utilitiesMenu);

    for (auto* b : { abutment, culvert, pier, utilities })
        row->addWidget(b);
    layout->addLayout(row);

    auto* note = new QLabel("Before using this program, read the chapter on bridge scour of the state design manual\n"
                            "and FHWA HEC-18, Evaluating Scour at Bridges.",
        central);
    note->setObjectName("NoteLabel");
    QFont nf = note->font();
    nf.setBold(true);
    note->setFont(nf);
    note->setStyleSheet("color: navy;");
    layout->addWidget(note);

    auto* bottom = new QHBoxLayout;
    auto* version = new QLabel("Version x. Build x.xx,  mmmm. dd, yyyy", central);
    version->setObjectName("VersionLabel");
    version->setText(QString::fromLatin1(scour::ProgramVersion));
    bottom->addWidget(version);
    bottom->addStretch();
    auto* disclaimer = new QPushButton("Disclaimer", central);
    disclaimer->setObjectName("DisclaimerButton");
    QFont df = disclaimer->font();
    df.setBold(true);
    disclaimer->setFont(df);
    disclaimer->setStyleSheet("color: red;");
    connect(disclaimer, &QPushButton::clicked, this, [this] { openModule(ModuleWindow::Disclaimer); });
    auto* exitButton = new QPushButton("&Exit", central);
    exitButton->setObjectName("ExitButton");
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(disclaimer);
    bottom->addWidget(exitButton);
    layout->addLayout(bottom);

    setCentralWidget(central);
    resize(605, 291);

    // The abutment and culvert windows share one engine state.
    auto scourState = std::make_shared<SharedScourState>();
    // Every report and plot of the session goes to the launcher's one print
    // preview; it goes when the launcher and its windows go.
    const PreviewPlace preview = m_preview;
    setFactory(ModuleWindow::Abutment, [scourState, preview] { return new TScourMainForm(scourState, preview); });
    setFactory(ModuleWindow::Culvert, [scourState, preview] { return new TCulvertMainForm(scourState, preview); });
    setFactory(ModuleWindow::Pier, [scourState, preview] { return new TPierForm(scourState->hecras, preview); });
    setFactory(ModuleWindow::AbutmentRiprap, [] { return new TAbutRipForm; });
    setFactory(ModuleWindow::PierRiprap, [] { return new TPierRipForm; });
    setFactory(ModuleWindow::CriticalVelocity, [] { return new TVcForm; });
    setFactory(ModuleWindow::RockScour, [preview] { return new TRockMainForm(preview); });
    setFactory(ModuleWindow::Upstream, [] { return new TUpstreamForm; });
    setFactory(ModuleWindow::About, [] { return new TAboutBox; });
    setFactory(ModuleWindow::Disclaimer, [] { return new TDisclaimerForm; });
}

TScourForm::~TScourForm() = default;

QPushButton* TScourForm::bigButton(const QString& objectName, const QString& caption, const QString& hint)
{
    // A caption "&&" shows one "&" on the button.
    auto* b = new TBigButton(QIcon(":/icons/" + objectName + ".png"), caption, this);
    b->setObjectName(objectName);
    b->setStatusTip(hint);
    b->setToolTip(hint.mid(1));
    return b;
}

void TScourForm::setFactory(ModuleWindow which, Factory factory)
{
    m_factories[which] = std::move(factory);
}

QWidget* TScourForm::existingWindow(ModuleWindow which) const
{
    auto it = m_windows.find(which);
    return it == m_windows.end() ? nullptr : it->second.get();
}

QWidget* TScourForm::moduleWindow(ModuleWindow which)
{
    if (QWidget* w = existingWindow(which))
        return w;
    QWidget* w = m_factories.at(which)();
    // Closing a module window only hides it; the launcher ends the program.
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    m_windows[which].reset(w);
    return w;
}

QWidget* TScourForm::openModule(ModuleWindow which)
{
    QWidget* w = moduleWindow(which);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void TScourForm::openRiprapAtAbutment()
{
    QWidget* w = moduleWindow(ModuleWindow::AbutmentRiprap);
    w->setWindowTitle("Abutment Riprap Design");
    static_cast<TAbutRipForm*>(w)->setRiprapAtAbutmentMode(true);
    openModule(ModuleWindow::AbutmentRiprap);
}

void TScourForm::openRiprapAtCulvert()
{
    QWidget* w = moduleWindow(ModuleWindow::AbutmentRiprap);
    w->setWindowTitle("Culvert Riprap Design");
    static_cast<TAbutRipForm*>(w)->setRiprapAtAbutmentMode(false);
    openModule(ModuleWindow::AbutmentRiprap);
}

int TScourForm::openFiles(const QStringList& files)
{
    int opened = 0;
    for (const QString& file : files) {
        const QString name = FileNames::absolute(file);
        const QString extension = QFileInfo(file).suffix().toLower();
        bool ok = false;
        if (extension == "scf")
            ok = static_cast<TScourMainForm*>(openModule(ModuleWindow::Abutment))->openProjectFile(name);
        else if (extension == "csf")
            ok = static_cast<TCulvertMainForm*>(openModule(ModuleWindow::Culvert))->openProjectFile(name);
        else if (extension == "psf")
            ok = static_cast<TPierForm*>(openModule(ModuleWindow::Pier))->openProjectFile(name);
        else if (extension == "rsf")
            ok = static_cast<TRockMainForm*>(openModule(ModuleWindow::RockScour))->openProjectFile(name);
        else
            Messages::showError(
                this, "Can not open file " + name + ": the program opens scour projects (.scf, .csf, .psf, .rsf)");
        opened += ok ? 1 : 0;
    }
    return opened;
}

void TScourForm::closeEvent(QCloseEvent* event)
{
    // The module windows close with the launcher. First every project
    // window is asked about its unsaved input; a Yes saves at once, a No
    // counts only once no window cancelled, so that a Cancel leaves every
    // window shown and every unsaved edit still unsaved.
    std::vector<ProjectDocument*> agreed;
    for (auto& [which, w] : m_windows) {
        auto* document = w ? w->findChild<ProjectDocument*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!document)
            continue;
        if (!document->askBeforeExit()) {
            event->ignore();
            return;
        }
        agreed.push_back(document);
    }
    for (ProjectDocument* document : agreed)
        document->discardUnsavedInput();
    for (auto& [which, w] : m_windows) {
        if (w && !w->close()) {
            event->ignore();
            return;
        }
    }
    Help::closeViewer();
    event->accept();
    QApplication::quit();
}
