#include "core/base/localization.h"
#include "core/base/logging.h"
#include "core/base/logrules.h"
#include "core/ipc/trustedsenders.h"
#include "platform/appearance/appearance.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/web/webenginesandbox.h"
#include "quicklook/quicklookdocument.h"
#include "quicklook/quicklookdump.h"
#include "quicklook/quicklookpreviewcontroller.h"
#include "shared-views/web/webenginelocalimagehandler.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

Q_LOGGING_CATEGORY(lcQuickLookEntry, TOLVANE_IDENTIFIER_PREFIX ".app.quicklook.Preview", QtInfoMsg)

namespace {

int usage()
{
    std::fputs("usage: BrevixQuickLook --dump FILE | --show FILE | --preview-fd N [--transient-for WINDOW] FILE\n", stderr);
    return 2;
}

// A sandboxed run, started by the preview host with its socket as fd.
struct PreviewArguments
{
    int fd = -1;
    WId transientFor = 0;
    const char *file = nullptr;
};

std::optional<PreviewArguments> previewArguments(int argc, char **argv)
{
    if (argc < 4 || std::strcmp(argv[1], "--preview-fd") != 0)
        return std::nullopt;
    PreviewArguments arguments;
    bool ok = false;
    arguments.fd = QByteArray(argv[2]).toInt(&ok);
    if (!ok || arguments.fd < 0)
        return std::nullopt;
    int next = 3;
    if (argc == 6 && std::strcmp(argv[3], "--transient-for") == 0) {
        arguments.transientFor = WId(QByteArray(argv[4]).toULongLong(&ok, 16));
        if (!ok)
            return std::nullopt;
        next = 5;
    }
    if (argc != next + 1)
        return std::nullopt;
    arguments.file = argv[next];
    return arguments;
}

// The window titled by the file; Esc closes it, and closing it is the preview's end.
void showPreviewWindow(tolvane::QuickLookPreviewController &controller, const char *file)
{
    QWidget *window = controller.view();
    window->setWindowTitle(QFileInfo(QString::fromLocal8Bit(file)).fileName());
    auto *escape = new QAction(window);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    window->addAction(escape);
    QObject::connect(escape, &QAction::triggered, window, &QWidget::close);
}

// Keeps the preview transient for the caller's window: each native window
// the view gets (installing some content replaces it) has that parent before
// it is mapped. The X11 platform writes WM_TRANSIENT_FOR for dialog-like
// windows only, so the preview becomes one.
class TransientParent : public QObject
{
public:
    TransientParent(QWidget *window, WId parent) : QObject(window), m_window(window), m_parent(QWindow::fromWinId(parent))
    {
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        window->installEventFilter(this);
        window->winId();
        apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WinIdChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        if (QWindow *handle = m_window->windowHandle(); handle && m_parent && handle->transientParent() != m_parent.get())
            handle->setTransientParent(m_parent.get());
    }

    QWidget *m_window;
    std::unique_ptr<QWindow> m_parent;
};

QUrl fileArgument(const char *argument)
{
    return QUrl::fromLocalFile(QFileInfo(QString::fromLocal8Bit(argument)).absoluteFilePath());
}

} // namespace

int main(int argc, char **argv)
{
    // Diagnostics only when asked for (BREVIX_DEBUG or QT_LOGGING_RULES).
    tolvane::installDefaultLogRules();
    const bool dump = argc == 3 && std::strcmp(argv[1], "--dump") == 0;
    const bool show = argc == 3 && std::strcmp(argv[1], "--show") == 0;
    const std::optional<PreviewArguments> preview = previewArguments(argc, argv);
    // --dump draws nothing, so it needs no display.
    if (dump && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tolvane::platform::configureWebEngineSandbox();
    // The web views' schemes must be known before the application object exists.
    tolvane::WebEngineLocalImageHandler::registerScheme();
    tolvane::platform::IsolatedWebPage::registerLocalPageScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrevixQuickLook"));
    QApplication::setOrganizationDomain(QStringLiteral("brevix.io"));
    // The application's language, passed by the host; the desktop's otherwise.
    tolvane::installTranslations(app, tolvane::interfaceLanguage(qEnvironmentVariable("BREVIX_LANGUAGE")));

    if (dump) {
        const tolvane::QuickLookDocument document = tolvane::QuickLookDocument::load(fileArgument(argv[2]));
        const QByteArray json = QJsonDocument(tolvane::dumpQuickLookDocument(document)).toJson(QJsonDocument::Compact);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    if (preview) {
        // The host closing the channel is the preview's disappearance.
        tolvane::relayNotificationsThrough(preview->fd, [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
        tolvane::platform::Appearance::shared();
        tolvane::QuickLookPreviewController controller;
        showPreviewWindow(controller, preview->file);
        if (preview->transientFor)
            new TransientParent(controller.view(), preview->transientFor);
        controller.view()->show();
        controller.preparePreviewOfFile(fileArgument(preview->file), [](bool success) { tolvane::relayPreviewDone(success); });
        const int result = app.exec();
        controller.viewDidDisappear();
        return result;
    }
    if (show) {
        qCWarning(lcQuickLookEntry, "Showing a preview without the sandbox (development window)");
        // Light or dark as the desktop prefers.
        tolvane::platform::Appearance::shared();
        tolvane::QuickLookPreviewController controller;
        showPreviewWindow(controller, argv[2]);
        controller.view()->show();
        controller.preparePreviewOfFile(fileArgument(argv[2]), [](bool) { });
        return app.exec();
    }
    if (argc > 1)
        return usage();
    return 0;
}
