#pragma once
// The project a window shows: its text form (every field's text as typed,
// the grids, the switches), the text form as last saved or opened (or as a
// New left it), and the history of the changes made since, for Undo and
// Redo.
//
// Every change of the project goes through the model as one step: a typed
// field (the keystrokes of one field, up to the end of its editing, make
// one step), a grid cell, a paste, a row inserted or deleted, an import or
// a tool's result. The model says which fields and grids a step changed;
// the window writes those into its widgets. "Changed?" is the comparison of
// the text form with the saved one, so a value typed and typed back, or a
// step undone back to the saved project, is no change.
//
// The revision counts every change of the text form (a step, an undo, a
// redo, a New or an Open): results computed at one revision belong to the
// input as long as the revision stays.

#include "scour/TextGrid.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QUndoCommand>
#include <QtGui/QUndoStack>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ProjectModel : public QObject {
    Q_OBJECT
public:
    explicit ProjectModel(QObject* parent = nullptr);

    // The history of the steps (Undo and Redo of the window's Edit menu).
    QUndoStack* undoStack() const { return m_undo; }
    quint64 revision() const { return m_revision; }
    // True when the text form differs from the one last saved or opened.
    virtual bool isChanged() const = 0;
    // The text form as it is now is the saved one.
    virtual void markSaved() = 0;
    // The field being typed is left: the next keystroke starts a new step.
    void endTyping() { ++m_typingRun; }

signals:
    // A field's text (by the control name of its table entry) changed.
    void fieldChanged(const QString& name);
    // A grid (by the object name of its view) changed.
    void gridChanged(const QString& name);
    // A part that is neither a field nor a grid changed (the switches,
    // where imported numbers came from).
    void otherChanged();
    // The whole text form was replaced (New, Open).
    void replaced();
    // Emitted after every change, with the signals above.
    void revisionChanged();

protected:
    void bump()
    {
        ++m_revision;
        emit revisionChanged();
    }

    QUndoStack* m_undo;
    quint64 m_revision = 0;
    quint64 m_typingRun = 0;
};

// The parts of a text form the model names in its signals: the fields
// (control name and the text the form holds for it) and the grids (the
// object name of the grid's view and the member that holds it). Any other
// member is compared whole.
template <class Text> struct TextFormParts {
    struct Field {
        std::string name;
        std::function<std::string&(Text&)> text;
    };
    struct Grid {
        std::string name;
        scour::TextGrid Text::*grid;
    };
    std::vector<Field> fields;
    std::vector<Grid> grids;
};

// The model over one kind of text form (which needs ==).
template <class Text> class TextFormModel : public ProjectModel {
public:
    TextFormModel(Text fresh, TextFormParts<Text> parts, QObject* parent = nullptr)
        : ProjectModel(parent)
        , m_text(std::move(fresh))
        , m_saved(m_text)
        , m_parts(std::move(parts))
    {
    }

    const Text& text() const { return m_text; }
    const Text& saved() const { return m_saved; }
    bool isChanged() const override { return !(m_text == m_saved); }
    void markSaved() override { m_saved = m_text; }

    // Open and New: the text form is replaced and saved as it is; the
    // history starts afresh.
    void reset(Text text)
    {
        m_undo->clear();
        m_text = std::move(text);
        m_saved = m_text;
        emit replaced();
        bump();
    }

    // One step named Label: Change made on a copy of the text form. A change
    // that changes nothing is no step. True when the text form changed.
    bool edit(const QString& label, const std::function<void(Text&)>& change)
    {
        Text after = m_text;
        change(after);
        if (after == m_text)
            return false;
        ++m_typingRun;
        m_undo->push(new Step(*this, label, m_text, std::move(after), {}));
        return true;
    }

    // A field typed: the keystrokes in one field make one step until
    // endTyping().
    void typeField(const std::string& name, const std::string& text)
    {
        const Field* field = findField(name);
        if (!field || field->text(m_text) == text)
            return;
        Text after = m_text;
        field->text(after) = text;
        m_undo->push(new Step(*this, "Typing", m_text, std::move(after), name + "#" + std::to_string(m_typingRun)));
    }

    std::string field(const std::string& name) const
    {
        const Field* field = findField(name);
        return field ? field->text(const_cast<Text&>(m_text)) : std::string();
    }

private:
    using Field = typename TextFormParts<Text>::Field;

    const Field* findField(const std::string& name) const
    {
        for (const Field& f : m_parts.fields)
            if (f.name == name)
                return &f;
        return nullptr;
    }

    // Makes Next the text form and names what changed.
    void apply(const Text& next)
    {
        Text before = std::move(m_text);
        m_text = next;
        std::vector<QString> fields, grids;
        Text rest = before;
        for (const Field& f : m_parts.fields) {
            std::string& old = f.text(rest);
            const std::string& now = f.text(m_text);
            if (old != now) {
                fields.push_back(QString::fromStdString(f.name));
                old = now;
            }
        }
        for (const auto& g : m_parts.grids)
            if (!(rest.*g.grid == m_text.*g.grid)) {
                grids.push_back(QString::fromStdString(g.name));
                rest.*g.grid = m_text.*g.grid;
            }
        const bool other = !(rest == m_text);
        for (const QString& name : fields)
            emit fieldChanged(name);
        for (const QString& name : grids)
            emit gridChanged(name);
        if (other)
            emit otherChanged();
        bump();
    }

    // A step holds the text form before and after it. Typed steps of one
    // field and one typing run merge; a run typed back to where it began is
    // no step at all.
    class Step : public QUndoCommand {
    public:
        Step(TextFormModel& model, const QString& label, Text before, Text after, std::string typing)
            : QUndoCommand(label)
            , m_model(model)
            , m_before(std::move(before))
            , m_after(std::move(after))
            , m_typing(std::move(typing))
        {
        }
        int id() const override { return m_typing.empty() ? -1 : 1; }
        bool mergeWith(const QUndoCommand* other) override
        {
            const auto* next = static_cast<const Step*>(other);
            if (next->m_typing != m_typing)
                return false;
            m_after = next->m_after;
            setObsolete(m_after == m_before);
            return true;
        }
        void redo() override { m_model.apply(m_after); }
        void undo() override { m_model.apply(m_before); }

    private:
        TextFormModel& m_model;
        Text m_before;
        Text m_after;
        std::string m_typing;
    };

    Text m_text;
    Text m_saved;
    TextFormParts<Text> m_parts;
};
