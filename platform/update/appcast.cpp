/*
 * Reads an update feed into releases and picks the one to offer. Parsing is strict: a broken
 * document or an incomplete item throws, so the caller gets either a full list or an error.
 * Selection compares build strings piece by piece and ignores the order of the feed. The check for
 * an https address is a separate call, which the caller makes for the release it has chosen.
 */
#include "platform/update/appcast.h"

#include "platform/update/updateerror.h"

#include <QXmlStreamReader>

namespace tolvane::platform {

namespace {

[[noreturn]] void corrupt(const QString &detail)
{
    throw UpdateError(UpdateErrorCode::feedCorrupt, QStringLiteral("update.error.feed_corrupt"), detail);
}

AppcastItem readItem(QXmlStreamReader &xml)
{
    AppcastItem item;
    bool hasEnclosure = false;
    // Ends at the item's closing tag or at an XML error. Each branch must consume its element
    // whole, or the loop would take that element's end for the end of the item. If an element is
    // repeated, the last one counts.
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"displayVersion") {
            item.displayVersion = xml.readElementText().trimmed();
        } else if (name == u"build") {
            item.build = xml.readElementText().trimmed();
        } else if (name == u"enclosure") {
            hasEnclosure = true;
            const auto attributes = xml.attributes();
            item.enclosureUrl = QUrl(attributes.value(QLatin1String("url")).toString(), QUrl::StrictMode);
            bool ok = false;
            item.length = attributes.value(QLatin1String("length")).toLongLong(&ok);
            if (!ok || item.length <= 0)
                corrupt(QStringLiteral("enclosure length at line %1").arg(xml.lineNumber()));
            // Without the abort option stray characters would be skipped, and a damaged signature
            // could still decode to 64 bytes.
            const auto decoded = QByteArray::fromBase64Encoding(attributes.value(QLatin1String("edSignature")).toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded || decoded.decoded.size() != 64)
                corrupt(QStringLiteral("enclosure signature at line %1").arg(xml.lineNumber()));
            item.signature = decoded.decoded;
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    // Strict parsing leaves a malformed address invalid, so it is refused here together with a
    // missing or relative one.
    if (!hasEnclosure || !item.enclosureUrl.isValid() || item.enclosureUrl.isRelative())
        corrupt(QStringLiteral("item without enclosure address at line %1").arg(xml.lineNumber()));
    if (item.build.isEmpty())
        corrupt(QStringLiteral("item without build at line %1").arg(xml.lineNumber()));
    if (item.displayVersion.isEmpty())
        item.displayVersion = item.build;
    return item;
}

} // namespace

QList<AppcastItem> parseAppcast(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    QList<AppcastItem> items;
    if (!xml.readNextStartElement() || xml.name() != u"rss")
        corrupt(QStringLiteral("no rss element"));
    while (xml.readNextStartElement()) {
        if (xml.name() != u"channel") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == u"item")
                items.append(readItem(xml));
            else
                xml.skipCurrentElement();
        }
    }
    // Reads to the end so that trailing garbage is reported too.
    while (!xml.atEnd())
        xml.readNext();
    // An XML error makes the loops above stop as if their element had ended, so it has to be asked
    // for before the items are returned.
    if (xml.hasError())
        corrupt(QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber()));
    return items;
}

int compareBuilds(const QString &a, const QString &b)
{
    const auto left = a.split(u'.');
    const auto right = b.split(u'.');
    // The shorter build is padded with "0", so "2" equals "2.0". For "1.10" and "1.9" the first
    // pieces tie and 10 > 9 decides. A piece too large for 64 bits is compared as text.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QString l = i < left.size() ? left[i] : QStringLiteral("0");
        const QString r = i < right.size() ? right[i] : QStringLiteral("0");
        bool lok = false;
        bool rok = false;
        const qulonglong ln = l.toULongLong(&lok);
        const qulonglong rn = r.toULongLong(&rok);
        if (lok && rok) {
            if (ln != rn)
                return ln < rn ? -1 : 1;
        } else if (const int c = l.compare(r); c != 0) {
            return c < 0 ? -1 : 1;
        }
    }
    return 0;
}

// With build 41 running and 40, 43, 42 in the feed, 40 is skipped and 43 wins. Of two equal builds
// the earlier item stays.
std::optional<AppcastItem> newestUpdate(const QList<AppcastItem> &items, const QString &currentBuild)
{
    std::optional<AppcastItem> best;
    for (const auto &item : items) {
        if (compareBuilds(item.build, currentBuild) <= 0)
            continue;
        if (!best || compareBuilds(item.build, best->build) > 0)
            best = item;
    }
    return best;
}

void checkEnclosure(const AppcastItem &item)
{
    // QUrl keeps the scheme in lower case, so an address written with HTTPS passes too.
    if (item.enclosureUrl.scheme() != u"https")
        throw UpdateError(UpdateErrorCode::signatureFailed, QStringLiteral("update.error.signature"),
                          QStringLiteral("enclosure is not https"));
}

} // namespace tolvane::platform
