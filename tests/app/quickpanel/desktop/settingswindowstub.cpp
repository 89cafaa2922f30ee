// Stands in for the desktop's accessibility settings in the desktop tests: a
// 640 x 480 window that writes its place (x y width height) to the file
// named by SETTINGS_STUB_REPORT once the window manager has mapped it.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Accessibility settings stub"));
    window.resize(640, 480);
    window.move(120, 90);
    window.show();
    QTimer report;
    report.setInterval(100);
    QObject::connect(&report, &QTimer::timeout, [&] {
        if (!window.isVisible() || window.frameGeometry() == window.geometry())
            return;
        QFile file(qEnvironmentVariable("SETTINGS_STUB_REPORT"));
        if (file.open(QIODevice::WriteOnly)) {
            const QRect place = window.geometry();
            file.write(QStringLiteral("%1 %2 %3 %4\n").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()).toUtf8());
        }
        report.stop();
    });
    report.start();
    // Never outlives the test by long.
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
