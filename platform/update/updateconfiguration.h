#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QUrl>

#include <optional>

namespace tolvane::platform {

// Where updates come from and the key they must be signed with. Both are
// manifest entries, empty by default: without them there are no updates.
struct UpdateConfiguration
{
    static constexpr const char *feedUrlKey = "BrevixUpdateFeedURL";
    static constexpr const char *publicKeyKey = "BrevixUpdatePublicEDKey";

    QUrl feedUrl;         // https only
    QByteArray publicKey; // 32 raw Ed25519 bytes

    // None unless the feed entry is a string holding an https address and the
    // key entry is base64 of exactly 32 bytes.
    static std::optional<UpdateConfiguration> fromManifest(const QJsonObject &manifest);
};

} // namespace tolvane::platform
