// Shows one window under the given activation policy and prints its X11 id,
// for the taskbar test to read the window's state with xprop.
#include "platform/activation/activationpolicy.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    using tolvane::platform::ActivationPolicy;
    const bool accessory = argc > 1 && qstrcmp(argv[1], "accessory") == 0;
    ActivationPolicy::shared().setPolicy(accessory ? ActivationPolicy::Policy::accessory : ActivationPolicy::Policy::regular);
    QWidget window;
    window.setWindowTitle(QStringLiteral("taskbar peer"));
    window.resize(200, 100);
    window.show();
    std::printf("%llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    // Runs until the test closes standard input or a minute passes.
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    QSocketNotifier *input = new QSocketNotifier(0, QSocketNotifier::Read, &app);
    QObject::connect(input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}
