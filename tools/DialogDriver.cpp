#include "DialogDriver.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <utility>

namespace DialogDriver {

namespace {

struct Handler {
    QString name;
    std::function<void(QDialog*)> answer;
    bool every = false;
};

struct State {
    bool active = false;
    QStringList texts;
    QList<QMessageBox::StandardButton> answers;
    QStringList fileNames;
    QString proposedFile;
    QList<Handler> handlers;
    QSet<QWidget*> answered; // dialogs answered and not yet closed
    QTimer* timer = nullptr;
};

State& state()
{
    static State s;
    return s;
}

void answerMessageBox(QMessageBox* box)
{
    auto& s = state();
    s.texts << box->windowTitle() + ": " + box->text();
    const auto buttons = box->standardButtons();
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    const bool question = box->buttons().size() > 1;
    if (question && !s.answers.isEmpty())
        answer = s.answers.takeFirst();
    if (answer == QMessageBox::NoButton || !buttons.testFlag(answer))
        for (auto b : { QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel })
            if (buttons.testFlag(b)) {
                answer = b;
                break;
            }
    if (QAbstractButton* button = box->button(answer))
        button->click();
    else
        box->reject();
}

void answerFileDialog(QFileDialog* dialog)
{
    auto& s = state();
    const bool opening = dialog->acceptMode() == QFileDialog::AcceptOpen;
    s.texts << QString(opening ? "Open: " : "Save: ") + dialog->nameFilters().join(";;");
    const QStringList selected = dialog->selectedFiles();
    auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
    s.proposedFile = selected.isEmpty() || !nameBox || nameBox->text().isEmpty() ? QString() : selected.first();
    const QString name = s.fileNames.isEmpty() ? QString() : s.fileNames.takeFirst();
    if (name.isEmpty()) {
        dialog->reject();
        return;
    }
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
    QPushButton* accept = box ? box->button(opening ? QDialogButtonBox::Open : QDialogButtonBox::Save) : nullptr;
    QPointer<QFileDialog> guard(dialog);
    if (edit && accept) {
        edit->setFocus();
        edit->setText(name);
        if (accept->isEnabled())
            accept->click();
    }
    if (guard && guard->isVisible()) {
        s.texts << "Refused: " + name;
        guard->reject();
    }
}

void answer(QWidget* modal)
{
    auto& s = state();
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog)
        return;
    // The handler given last comes first.
    for (auto i = s.handlers.size() - 1; i >= 0; --i)
        if (s.handlers[i].name == dialog->objectName()) {
            auto handler = s.handlers[i].every ? s.handlers[i].answer : s.handlers.takeAt(i).answer;
            handler(dialog);
            return;
        }
    if (!s.active)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        answerMessageBox(box);
    else if (auto* files = qobject_cast<QFileDialog*>(dialog))
        answerFileDialog(files);
    else {
        s.texts << "Dialog: " + dialog->objectName();
        dialog->reject();
    }
}

// Every few milliseconds: a modal dialog that is up and not yet answered is
// answered from the event loop (not from inside the timer, so that the timer
// keeps running while the answer opens further dialogs).
void poll()
{
    auto& s = state();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || s.answered.contains(modal))
        return;
    if (!s.active) {
        bool wanted = false;
        for (const auto& h : s.handlers)
            wanted = wanted || h.name == modal->objectName();
        if (!wanted)
            return;
    }
    s.answered.insert(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { state().answered.remove(dialog); });
    QObject::connect(modal, &QObject::destroyed, [modal] { state().answered.remove(modal); });
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, [target] {
        if (target)
            answer(target);
    });
}

void ensureTimer()
{
    auto& s = state();
    if (!s.timer) {
        s.timer = new QTimer(qApp);
        s.timer->setInterval(3);
        QObject::connect(s.timer, &QTimer::timeout, [] { poll(); });
    }
    s.timer->start();
}

} // namespace

void start()
{
    auto& s = state();
    s.active = true;
    s.texts.clear();
    s.answers.clear();
    s.fileNames.clear();
    ensureTimer();
}

void stop()
{
    auto& s = state();
    s.active = false;
    s.answers.clear();
    s.fileNames.clear();
    s.handlers.clear();
    if (s.timer)
        s.timer->stop();
}

QStringList& recorded()
{
    return state().texts;
}

void setNextAnswer(QMessageBox::StandardButton answer)
{
    state().answers << answer;
}

void setNextFileName(const QString& name)
{
    state().fileNames << name;
}

QString lastProposedFile()
{
    return state().proposedFile;
}

void whenDialog(const QString& name, std::function<void(QDialog*)> answer)
{
    state().handlers << Handler { name, std::move(answer) };
    ensureTimer();
}

void everyDialog(const QString& name, std::function<void(QDialog*)> answer)
{
    state().handlers << Handler { name, std::move(answer), true };
    ensureTimer();
}

void clickOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void clickCancel(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
}

} // namespace DialogDriver
