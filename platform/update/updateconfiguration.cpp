/*
 * Turns two manifest entries into a feed address and a signing key, giving nothing at all when
 * either is missing or malformed, so no caller ever holds half a configuration.
 */
#include "platform/update/updateconfiguration.h"

#include <QJsonValue>

namespace tolvane::platform {

std::optional<UpdateConfiguration> UpdateConfiguration::fromManifest(const QJsonObject &manifest)
{
    const QJsonValue feed = manifest.value(QLatin1String(feedUrlKey));
    if (!feed.isString())
        return std::nullopt;
    const QUrl url(feed.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return std::nullopt;
    const QJsonValue key = manifest.value(QLatin1String(publicKeyKey));
    if (!key.isString())
        return std::nullopt;
    // AbortOnBase64DecodingErrors rejects a stray character, which the default decoding would
    // skip, letting a damaged key pass.
    const auto decoded =
        QByteArray::fromBase64Encoding(key.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32)
        return std::nullopt;
    return UpdateConfiguration{ url, decoded.decoded };
}

} // namespace tolvane::platform
