#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace tolvane::platform {

// One release a feed offers.
struct AppcastItem
{
    QString displayVersion; // shown to the user
    QString build;          // compared with the running build
    QUrl enclosureUrl;      // the archive
    qint64 length = 0;      // the archive's size in bytes
    QByteArray signature;   // Ed25519 over the archive bytes, decoded (64 bytes)
};

// Parses a feed:
//   <rss><channel><item>
//     <title>…</title>
//     <displayVersion>2.1</displayVersion> <build>42</build>
//     <enclosure url="https://…" length="123" edSignature="base64"/>
//   </item>…</channel></rss>
// Throws UpdateError feedCorrupt when the XML does not parse or an item lacks a
// build, an enclosure address, a length or a 64-byte signature. Pure; any thread.
QList<AppcastItem> parseAppcast(const QByteArray &xml);

// Compares two builds as dot-separated numbers ("1.10" > "1.9"); pieces that
// are not numbers compare as text. Negative, zero or positive.
int compareBuilds(const QString &a, const QString &b);

// The newest item whose build is newer than currentBuild; none when the
// running build is as new as every item.
std::optional<AppcastItem> newestUpdate(const QList<AppcastItem> &items, const QString &currentBuild);

// Throws UpdateError signatureFailed unless the enclosure is an https address.
void checkEnclosure(const AppcastItem &item);

} // namespace tolvane::platform
