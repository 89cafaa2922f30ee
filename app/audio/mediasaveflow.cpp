#include "app/audio/mediasaveflow.h"

#include "app/session/dialogprovider.h"
#include "core/base/cancellationerror.h"
#include "core/base/tolvaneerror.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace tolvane {

QString mediaFailureText(const std::exception_ptr &error, const QString &fallback)
{
    try {
        std::rethrow_exception(error);
    } catch (const TolvaneError &failure) {
        return failure.description();
    } catch (const std::exception &failure) {
        return QString::fromLocal8Bit(failure.what());
    } catch (...) {
    }
    return fallback;
}

bool isMediaCancellation(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return true;
    } catch (...) {
    }
    return false;
}

std::optional<QUrl> runMediaSavePanel(const QString &name, const QUrl &source, const QString &mimeType)
{
    QWidget *window = QApplication::activeWindow();
    if (window) {
        window->raise();
        window->activateWindow();
    }
    DialogProvider::SavePanelRequest request;
    request.name = name;
    request.directory = proposedSaveFolder(source);
    request.mimeTypes = { mimeType };
    return DialogProvider::shared().runSavePanel(request, window);
}

} // namespace tolvane
