#pragma once
// The launcher: the program's main window, from which every module window is
// opened. Each module window is created the first time it is asked for and
// kept, with its data, until the program ends; asking again shows the same
// window. Closing the launcher ends the program.

#include "printing/PreviewPlace.h"

#include <QtWidgets/QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

enum class ModuleWindow {
    Abutment,
    Culvert,
    Pier,
    AbutmentRiprap, // "Riprap at Abutment" and "Riprap at Culvert" share it
    PierRiprap,
    CriticalVelocity,
    RockScour,
    Upstream,
    About,
    Disclaimer,
};

class TScourForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TScourForm(QWidget* parent = nullptr);
    ~TScourForm() override;

    // The window of a module, created at its first request (nullptr never).
    QWidget* moduleWindow(ModuleWindow which);
    // The window if it was created, else nullptr.
    QWidget* existingWindow(ModuleWindow which) const;
    // Creates (once) and shows a module window, as the launcher commands do.
    QWidget* openModule(ModuleWindow which);

    // Supplies the factory of a module window; later modules plug in here.
    using Factory = std::function<QWidget*()>;
    void setFactory(ModuleWindow which, Factory factory);

    // The one print preview of the session: every window the launcher opens
    // shows its reports and plots there.
    TPreviewPlace& previewPlace() const { return *m_preview; }

    // The folder of the executable, with a trailing separator.
    QString programFolder() const { return m_programFolder; }

    // Opens each project file in the window of its kind (.scf abutment,
    // .csf culvert, .psf pier, .rsf rock scour), as a file named when the
    // program starts or opened from a file manager. A file the window cannot
    // read gets that window's message; the others still open. Returns how
    // many were opened.
    int openFiles(const QStringList& files);

    // The launcher commands (also reachable by the buttons and the menu).
    void openRiprapAtAbutment();
    void openRiprapAtCulvert();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* bigButton(const QString& objectName, const QString& caption, const QString& hint);

    QString m_programFolder;
    PreviewPlace m_preview = std::make_shared<TPreviewPlace>();
    std::map<ModuleWindow, Factory> m_factories;
    std::map<ModuleWindow, std::unique_ptr<QWidget>> m_windows;
    QMenu* m_utilitiesMenu = nullptr;
};
