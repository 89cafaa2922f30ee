/*
 * Follows NSExtension and then NSExtensionPointIdentifier through a JSON manifest, with every
 * failed step ending in application. The answer for the running process puts the embedded manifest
 * through the same parser and is kept for the rest of the run.
 */
#include "core/base/previewscope.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolvane {

namespace {

constexpr auto manifestPath = ":/tolvane/Info.json";

} // namespace

PreviewScope previewScopeFromManifest(const QByteArray &manifest)
{
    const QJsonDocument doc = QJsonDocument::fromJson(manifest);
    if (!doc.isObject())
        return PreviewScope::application;
    const QJsonValue extension = doc.object().value(QLatin1String("NSExtension"));
    if (!extension.isObject() || extension.toObject().isEmpty())
        return PreviewScope::application;
    const QJsonValue point = extension.toObject().value(QLatin1String("NSExtensionPointIdentifier"));
    if (!point.isString())
        return PreviewScope::application;
    return point.toString() == QLatin1String("com.apple.quicklook.preview") ? PreviewScope::quickLook : PreviewScope::application;
}

PreviewScope currentPreviewScope()
{
    // The initialiser of a local static runs once even when several threads arrive together; later
    // calls skip the file and the parse.
    static const PreviewScope scope = [] {
        // Not a user path: a resource.
        QFile file(QString::fromLatin1(manifestPath));
        if (!file.open(QIODevice::ReadOnly))
            return PreviewScope::application;
        return previewScopeFromManifest(file.readAll());
    }();
    return scope;
}

} // namespace tolvane
