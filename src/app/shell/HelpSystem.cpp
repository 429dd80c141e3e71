#include "shell/HelpSystem.h"

#include "scour/ProjectFields.h"
#include "shell/Resources.h"
#include "support/Error.h"

#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace {

struct ContextPage {
    QString title;
    QString body;
};

QMap<int, ContextPage>& contextPages()
{
    static QMap<int, ContextPage> pages;
    // The pages of the input fields are there from the first question on.
    static bool fieldPagesWritten = false;
    if (!fieldPagesWritten) {
        fieldPagesWritten = true;
        Help::registerFieldPages();
    }
    return pages;
}

QString& lastShownText()
{
    static QString s;
    return s;
}

// The help window: one for the program, created when first asked for.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent)
        : QTextBrowser(parent)
    {
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { go(url.toString()); });
    }
    void go(const QString& url) { setHtml(Help::pageHtml(url)); }
};

QPointer<QWidget> g_viewer;
HelpBrowser* g_browser = nullptr;

void showPage(const QString& url)
{
    if (!g_viewer) {
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setObjectName("HelpViewer");
        w->setWindowTitle("Bridge Scour Program Help");
        w->setAttribute(Qt::WA_QuitOnClose, false);
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        g_browser = new HelpBrowser(w);
        g_browser->setObjectName("HelpBrowser");
        layout->addWidget(g_browser);
        w->resize(640, 560);
        g_viewer = w;
    }
    g_browser->go(url);
    g_viewer->show();
    g_viewer->raise();
}

QString resourcePage(const QString& name)
{
    initScourResources();
    QFile f(":/help/" + name + ".html");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

class F1Filter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w == QApplication::focusWidget()) {
                const int context = Help::contextOf(w);
                if (context > 0)
                    Help::showContext(context);
                else
                    Help::showContents();
                return true;
            }
        }
        return false;
    }
};

} // namespace

namespace Help {

void setContext(QWidget* w, int context)
{
    w->setProperty("helpContext", context);
}

int contextOf(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const int c = w->property("helpContext").toInt();
        if (c > 0)
            return c;
        if (w->isWindow())
            break;
    }
    return 0;
}

void registerContext(int context, const QString& title, const QString& body)
{
    contextPages().insert(context, { title, body });
}

bool hasContext(int context)
{
    return contextPages().contains(context);
}

void registerFieldPage(int context, const QString& title, const FieldHelpText& text)
{
    QString body;
    auto section = [&body](const char* heading, const QString& paragraphs) {
        if (paragraphs.trimmed().isEmpty())
            return;
        body += QStringLiteral("<h3>") + heading + QStringLiteral("</h3>");
        for (const QString& p : paragraphs.split('\n', Qt::SkipEmptyParts))
            body += "<p>" + p.trimmed().toHtmlEscaped() + "</p>";
    };
    section("Meaning", text.meaning);
    section("Unit", text.unit);
    section("Typical range", text.range);
    section("Used in", text.usedBy);
    registerContext(context, title, body);
}

QString unitText(scour::UnitKind kind)
{
    using scour::UnitKind;
    switch (kind) {
    case UnitKind::Text:
    case UnitKind::Choice:
        return {};
    case UnitKind::None:
        return "None: a dimensionless number, typed the same with English and metric SI units.";
    case UnitKind::Angle:
        return "Degrees, with English and metric SI units alike.";
    default:
        break;
    }
    return QString::fromStdString(scour::unitLabel(kind, scour::UnitOption::English)) + " with English units, "
        + QString::fromStdString(scour::unitLabel(kind, scour::UnitOption::Metric)) + " with metric SI units.";
}

const scour::FieldHelpTexts& fieldHelpTexts()
{
    static const scour::FieldHelpTexts texts = [] {
        initScourResources();
        QFile f(":/help/fields.txt");
        if (!f.open(QIODevice::ReadOnly)) {
            qWarning("The help texts of the input fields are missing from the program");
            return scour::FieldHelpTexts {};
        }
        try {
            return scour::parseFieldHelp(f.readAll().toStdString(), "help/fields.txt");
        } catch (const scour::Error& e) {
            qWarning("%s", e.what());
            return scour::FieldHelpTexts {};
        }
    }();
    return texts;
}

FieldHelpText projectFieldText(const scour::FieldDescriptor& field, scour::WindowKind kind)
{
    const scour::FieldHelpEntry& written = scour::fieldHelp(fieldHelpTexts(), field.helpFor(kind));
    FieldHelpText text;
    text.meaning = QString::fromStdString(written.meaning);
    if (text.meaning.isEmpty()) {
        const std::string hint = field.hintFor(kind);
        const size_t bar = hint.find('|');
        text.meaning = QString::fromStdString(bar == std::string::npos ? hint : hint.substr(bar + 1));
    }
    text.unit = unitText(field.unit);
    if (scour::unitFactor(field.unit, scour::UnitOption::Metric) != 1.0)
        text.unit += "\nThe value is converted to English units when it is read; every computation runs in English "
                     "units.";
    text.range = QString::fromStdString(written.range);
    text.usedBy = QString::fromStdString(written.usedBy);
    return text;
}

QString pageHtml(const QString& url)
{
    if (url.startsWith("context:")) {
        const int context = url.mid(8).toInt();
        auto it = contextPages().constFind(context);
        // A context without a page of its own opens the topic of the same
        // number ("IDH_5100"), where one is written.
        if (it == contextPages().constEnd() && !resourcePage("IDH_" + QString::number(context)).isEmpty())
            return resourcePage("IDH_" + QString::number(context));
        if (it == contextPages().constEnd())
            return "<h2>Help topic " + QString::number(context)
                + "</h2><p>No help is written for this topic.</p>"
                  "<p><a href=\"contents\">Contents</a></p>";
        return "<h2>" + it->title.toHtmlEscaped() + "</h2>" + it->body + "<p><a href=\"contents\">Contents</a></p>";
    }
    if (url.startsWith("topic:"))
        return pageHtml(url.mid(6));
    QString page = resourcePage(url);
    if (url == "contents") {
        if (page.isEmpty())
            page = "<h1>Bridge Scour Program</h1>";
        if (!contextPages().isEmpty()) {
            page += "<h3>Input fields</h3><ul>";
            for (auto it = contextPages().constBegin(); it != contextPages().constEnd(); ++it)
                page += "<li><a href=\"context:" + QString::number(it.key()) + "\">" + it->title.toHtmlEscaped()
                    + "</a></li>";
            page += "</ul>";
        }
        return page;
    }
    if (!page.isEmpty())
        return page;
    return "<p>No help topic " + url.toHtmlEscaped() + ".</p><p><a href=\"contents\">Contents</a></p>";
}

void showContext(int context)
{
    lastShownText() = "context:" + QString::number(context);
    showPage(lastShownText());
}

void showTopic(const QString& name)
{
    lastShownText() = "topic:" + name;
    showPage(name);
}

void showContents()
{
    lastShownText() = "contents";
    showPage("contents");
}

void closeViewer()
{
    if (g_viewer)
        g_viewer->close();
}

QString lastShown()
{
    return lastShownText();
}

void installF1Handler(QObject* application)
{
    application->installEventFilter(new F1Filter(application));
}

} // namespace Help
