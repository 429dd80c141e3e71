// Saves a picture of each window and page of the program, for the README and
// for reviewing the layout. Run under a real (or virtual) X server:
//   scour-screenshots OUTPUT-FOLDER [EXAMPLE.scf]

#include "DialogDriver.h"
#include "launcher/ScourForm.h"
#include "pier/PierForm.h"
#include "printing/PreviewForm.h"
#include "scour/CulvertMainForm.h"
#include "scour/ScourMainForm.h"
#include "scour/pictures/SectionPictures.h"
#include "sections/DischargeForm.h"
#include "sections/FlowDepthForm.h"
#include "sections/GroundELForm.h"
#include "sections/HecRasStaForm.h"
#include "sections/SectionPageCommands.h"
#include "sections/UpstreamForm.h"
#include "shell/HelpSystem.h"
#include "shell/MessageBox.h"
#include "utilities/GougeForm.h"
#include "utilities/JsForm.h"
#include "utilities/RockMainForm.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <clocale>
#include <cstdio>

namespace {

void save(QWidget* w, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder + "/" + name + ".png";
    if (!w->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void savePages(QWidget* window, const QString& folder, const QString& prefix)
{
    auto* pages = window->findChild<QTabWidget*>("PageControl1");
    if (!pages) {
        save(window, folder, prefix);
        return;
    }
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        pages->setCurrentIndex(i);
        QString tab = pages->tabText(i).toLower().replace(' ', '-');
        save(window, folder, prefix + "-" + tab);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuenmarkScour");
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2) {
        std::fprintf(stderr, "usage: scour-screenshots OUTPUT-FOLDER [EXAMPLE.scf] [EXAMPLE.csf]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // Boxes and file dialogs are answered as a user would.
    DialogDriver::start();

    TScourForm launcher;
    launcher.show();
    save(&launcher, folder, "launcher");

    auto* abutment = static_cast<TScourMainForm*>(launcher.openModule(ModuleWindow::Abutment));
    abutment->resize(1000, 700);
    if (argc > 2) {
        DialogDriver::setNextFileName(QString::fromLocal8Bit(argv[2]));
        abutment->Open1Click();
        abutment->Run1Click();
        // The scour picture on the Graphic page, at the suggested scales.
        DialogDriver::whenDialog("ScaleForm", DialogDriver::clickOk);
        abutment->show();
        abutment->drawPicture(scour::PictureKind::ScourResults);
    }
    savePages(abutment, folder, "abutment");

    auto* culvert = static_cast<TScourMainForm*>(launcher.openModule(ModuleWindow::Culvert));
    culvert->resize(1000, 700);
    if (argc > 3) {
        DialogDriver::setNextFileName(QString::fromLocal8Bit(argv[3]));
        culvert->Open1Click();
        culvert->Run1Click();
        // The culvert section with its arch or flat top, at the suggested scales.
        DialogDriver::whenDialog("ScaleForm", DialogDriver::clickOk);
        culvert->show();
        culvert->drawPicture(scour::PictureKind::ScourResults);
    }
    savePages(culvert, folder, "culvert");

    // The print preview with the abutment report, its width filling the window.
    abutment->findChild<QAction*>("Print1")->trigger();
    if (TPreviewForm* preview = launcher.previewPlace().existing()) {
        preview->resize(700, 800);
        preview->ZoomBoxSelect(7); // "To Width"
        QElapsedTimer waited; // for the zoom box's timer
        waited.start();
        while (waited.elapsed() < 200)
            QApplication::processEvents();
        save(preview, folder, "print-preview");
        preview->hide();
    }

    // The pier window with the pile group example run, and the utility windows.
    const QString examples = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath() + "/" : QString();

    // The section tools on the surveyed sections of the example with sections,
    // the river station picker of the HEC-RAS import, the upstream section tool.
    if (!examples.isEmpty()) {
        DialogDriver::setNextFileName(examples + "abutment-piers-sections.scf");
        abutment->Open1Click();
        // The total scour on its surveyed bridge section, at the suggested
        // scales, with the example's pier type (3 ft round-nosed piers).
        abutment->Run1Click();
        DialogDriver::whenDialog("ScaleForm", DialogDriver::clickOk);
        abutment->drawPicture(scour::PictureKind::TotalScour);
        save(abutment, folder, "abutment-total-scour");
    }
    if (auto* sections = abutment->findChild<SectionPageCommands*>()) {
        const scour::ScourProjectText project = abutment->projectText();
        auto shoot
            = [&folder](QWidget* tool, const char* box, const std::string& value, auto compute, const char* name) {
                  tool->findChild<QLineEdit*>(box)->setText(QString::fromStdString(value));
                  compute();
                  save(tool, folder, name);
                  tool->hide();
              };
        sections->openFlowGeometry(scour::FlowGeometryMode::Bridge);
        if (auto* flow = sections->flowDepthForm())
            shoot(
                flow, "WSEd", project.dsWS, [flow] { flow->ComputeClick(); }, "tool-flow-geometry");
        sections->openDischargeDistribution();
        if (auto* discharge = sections->dischargeForm()) {
            discharge->findChild<QLineEdit*>("QEd")->setText("10000");
            shoot(
                discharge, "WSEd", project.approachWS, [discharge] { discharge->ComputeClick(); }, "tool-discharge");
        }
        sections->openGroundElevation();
        if (auto* ground = sections->groundELForm())
            shoot(
                ground, "StaEd", "100", [ground] { ground->ComputeClick(); }, "tool-ground-elevation");
    }
    const QString hecras = examples + "../tests/data/sections/scour/SCOUR.PRJ";
    DialogDriver::whenDialog("HecRasStaForm", [&folder](QDialog* dialog) {
        auto& picker = *static_cast<THecRasStaForm*>(dialog);
        picker.comboBox()->setCurrentIndex(3);
        save(&picker, folder, "hecras-picker");
        picker.ApplyClick();
    });
    if (!examples.isEmpty() && QFileInfo::exists(hecras)) {
        DialogDriver::setNextFileName(hecras);
        abutment->findChild<QPushButton*>("ImportApproachButton")->click();
    }
    auto* upstream = static_cast<TUpstreamForm*>(launcher.openModule(ModuleWindow::Upstream));
    upstream->resize(760, 520);
    if (!examples.isEmpty() && QFileInfo::exists(hecras)) {
        DialogDriver::setNextFileName(hecras);
        upstream->ImportClick();
        upstream->findChild<QLineEdit*>("StaEd")->setText("300");
        upstream->ComputeClick();
    }
    save(upstream, folder, "upstream-section");
    auto* pier = static_cast<TPierForm*>(launcher.openModule(ModuleWindow::Pier));
    pier->resize(800, 640);
    if (!examples.isEmpty()) {
        DialogDriver::setNextFileName(examples + "pier-pile-group.psf");
        pier->Open1Click();
        pier->Run1Click();
    }
    savePages(pier, folder, "pier");
    if (auto* pierPages = pier->findChild<QTabWidget*>("PageControl1"); pierPages && pierPages->isTabVisible(2)) {
        pierPages->setCurrentIndex(2); // its caption holds a "/", which a file name cannot
        save(pier, folder, "pier-footing-pile-group-data");
    }
    pier->DebrisNoteClick();
    if (auto* debris = pier->findChild<QDialog*>("DebrisForm"))
        save(debris, folder, "pier-debris-note");
    launcher.openRiprapAtAbutment();
    save(launcher.existingWindow(ModuleWindow::AbutmentRiprap), folder, "riprap-abutment");
    save(launcher.openModule(ModuleWindow::PierRiprap), folder, "riprap-pier");
    save(launcher.openModule(ModuleWindow::CriticalVelocity), folder, "critical-velocity");
    auto* rock = static_cast<TRockMainForm*>(launcher.openModule(ModuleWindow::RockScour));
    if (!examples.isEmpty()) {
        DialogDriver::setNextFileName(examples + "rock_scour_abutment.rsf");
        rock->Open1Click();
        rock->Run1Click();
    }
    savePages(rock, folder, "rock");
    rock->gougeForm()->show();
    save(rock->gougeForm(), folder, "rock-gouge-picker");
    rock->gougeForm()->hide();
    rock->jsForm()->show();
    save(rock->jsForm(), folder, "rock-js-picker");
    rock->jsForm()->hide();

    save(launcher.openModule(ModuleWindow::About), folder, "about");
    save(launcher.openModule(ModuleWindow::Disclaimer), folder, "disclaimer");
    Help::showContents();
    if (auto* help = QApplication::topLevelWidgets().isEmpty() ? nullptr : [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "HelpViewer")
                    return w;
            return static_cast<QWidget*>(nullptr);
        }())
        save(help, folder, "help");
    for (const QString& line : DialogDriver::recorded())
        std::fprintf(stderr, "message: %s\n", qPrintable(line));
    return 0;
}
