// The application object is the last boundary of every window command: an
// exception a command did not catch (running out of memory, a failure of
// the library) becomes an error box, and the program and its windows go on.

#include "DialogDriver.h"
#include "shell/ScourApplication.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <new>
#include <stdexcept>

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { DialogDriver::start(); }
    void cleanup() { DialogDriver::stop(); }

    void uncaughtFailuresOfACommandAreShownAndTheWindowStays()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit("typed data", &window);
        auto* memory = new QPushButton("Run", &window);
        auto* library = new QPushButton("Draw", &window);
        layout->addWidget(field);
        layout->addWidget(memory);
        layout->addWidget(library);
        QObject::connect(memory, &QPushButton::clicked, [] { throw std::bad_alloc(); });
        QObject::connect(library, &QPushButton::clicked, [] { throw std::out_of_range("vector::_M_range_check"); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(memory, Qt::LeftButton);
        QTest::mouseClick(library, Qt::LeftButton);
        QCOMPARE(DialogDriver::recorded(),
            QStringList({ "Error Message: Not enough memory to finish the command",
                "Error Message: The command failed: vector::_M_range_check" }));
        QVERIFY(window.isVisible());
        QCOMPARE(field->text(), QString("typed data"));
    }

    // Every file dialog and message box asks the style for its standard
    // icons; the program's style hands out the same icon each time, so that
    // their pixmaps are drawn once instead of filling the pixmap cache with
    // copies (bench_window_cycles prints the memory of many File > Open).
    void standardIconsAreMadeOnce()
    {
        QWidget window;
        QStyle* style = QApplication::style();
        for (const auto pixmap : { QStyle::SP_FileDialogBack, QStyle::SP_DirIcon, QStyle::SP_MessageBoxWarning })
            QCOMPARE(style->standardIcon(pixmap, nullptr, &window).cacheKey(),
                style->standardIcon(pixmap, nullptr, &window).cacheKey());
        QVERIFY(
            style->standardIcon(QStyle::SP_DirIcon).cacheKey() != style->standardIcon(QStyle::SP_FileIcon).cacheKey());
        // A right-to-left window gets its own arrows.
        QWidget mirrored;
        mirrored.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(style->standardIcon(QStyle::SP_ArrowBack, nullptr, &mirrored).cacheKey()
            != style->standardIcon(QStyle::SP_ArrowBack, nullptr, &window).cacheKey());
    }
};

int main(int argc, char** argv)
{
    ScourApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
