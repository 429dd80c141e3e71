// The drawing panel on a screen of 200 %: the back buffer holds the screen's
// device pixels, so the drawing is as sharp as the screen, not pixel-doubled.

#include "graphics/GPanel.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

class HighDpiPanelTest : public QObject {
    Q_OBJECT
private slots:
    void backBufferHasTheDevicePixels()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        TGPanel panel;
        panel.resize(400, 300);
        panel.show();
        panel.Clear();
        // A horizontal line along the middle, one pixel wide.
        panel.Drawing().AddLine(1, scour::ByLayerBoth, 0, 0, 398, 0);
        panel.Drawing().AddLine(1, scour::ByLayerBoth, 0, 298, 398, 298);
        panel.FitAll();
        QApplication::processEvents();

        const QImage& buffer = panel.bitmap();
        QCOMPARE(buffer.devicePixelRatio(), 2.0);
        QVERIFY(buffer.width() >= 800 && buffer.height() >= 600);
        // The lines are drawn at device resolution: a one-pixel pen covers
        // two device rows, and the rows beside them stay background.
        auto rowLit = [&buffer](int y) {
            int lit = 0;
            for (int x = 100; x < 700; ++x)
                lit += (buffer.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
            return lit;
        };
        int litRows = 0;
        for (int y = 0; y < 600; ++y)
            litRows += rowLit(y) > 500 ? 1 : 0;
        QVERIFY2(litRows >= 2 && litRows <= 6, qPrintable(QString::number(litRows)));

        // What the control shows is the buffer, pixel for pixel.
        const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        for (int y = 0; y < 600; y += 7)
            QCOMPARE(shown.pixel(400, y), buffer.pixel(400, y));
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDpiPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDpiPanelTest.moc"
