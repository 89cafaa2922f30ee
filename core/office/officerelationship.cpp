/*
 * Finds the links that one package member declares and turns them into member paths.
 * relationships() derives the name of the "_rels" part, streams it through OfficeXmlParser into a
 * RelationshipReader, and passes what that collected to resolve(). The reader keeps targets as raw
 * text and signals a bad entry by abort(), which comes back as a false parse result and becomes
 * the error key. Resolving starts only after the whole part has parsed, and one bad target throws,
 * so a caller never gets a partial hash.
 */
#include "core/office/officerelationship.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/ziparchive.h"
#include "core/office/officexmlparser.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace tolvane {

namespace {

constexpr qint64 quickLookPartLimit = 1 << 20;
constexpr qint64 applicationPartLimit = 4 << 20;

[[noreturn]] void invalidLinks()
{
    throw InspectionError(QStringLiteral("office.invalid_links"));
}

// Trailing separators go first, so "a/slide/" gives "slide". Without a separator lastIndexOf()
// returns -1 and the + 1 keeps the whole text; text made only of separators gives an empty view.
// The result points into the memory of text.
QByteArrayView lastNonEmptyPiece(QByteArrayView text, char separator)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == separator)
        --end;
    const QByteArrayView kept = text.first(end);
    return kept.sliced(kept.lastIndexOf(separator) + 1);
}

// Collects the wanted relationships of one relationship part, targets as written.
class RelationshipReader : public OfficeXmlParser::Handler
{
public:
    explicit RelationshipReader(const QSet<QString> &kinds) : m_kinds(kinds) { }

    void startElement(QByteArrayView name, const OfficeXmlParser::Attributes &attributes) override
    {
        if (lastNonEmptyPiece(name, ':') != "Relationship")
            return;
        // External links leave before Id and Target are looked at, so an incomplete one does not
        // fail the part.
        const char *mode = attributes.value("TargetMode");
        if (mode && QByteArrayView(mode) == "External")
            return;
        const char *type = attributes.value("Type");
        if (!type)
            return;
        const QByteArrayView kind = lastNonEmptyPiece(QByteArrayView(type), '/');
        if (kind.isEmpty())
            return;
        const QString kindText = QString::fromUtf8(kind);
        if (!m_kinds.contains(kindText))
            return;
        const char *id = attributes.value("Id");
        const char *target = attributes.value("Target");
        // The kind filter has already run, so a missing Id or Target matters only for a wanted
        // relationship.
        if (!id || !target) {
            abort();
            return;
        }
        const QString idText = QString::fromUtf8(id);
        // QHash::insert() would replace the earlier entry, so a repeated Id is refused before it
        // gets there.
        if (m_targets.contains(idText)) {
            abort();
            return;
        }
        m_targets.insert(idText, OfficeRelationship { kindText, QString::fromUtf8(target) });
    }

    void endElement(QByteArrayView) override { }
    void characters(QByteArrayView) override { }

    const QHash<QString, OfficeRelationship> &targets() const { return m_targets; }

private:
    const QSet<QString> m_kinds;
    // Relationship Id to kind and raw target.
    QHash<QString, OfficeRelationship> m_targets;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded, the result read as strict UTF-8; nothing when either fails.
std::optional<QString> percentDecoded(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '%') {
            bytes.append(utf8[i]);
            continue;
        }
        // Both digits must lie inside the text: "%41" passes with i + 2 = 2 below size 3 and gives
        // 4 * 16 + 1 = 65, "A", while "%4" ends here.
        if (i + 2 >= utf8.size())
            return std::nullopt;
        const int high = hexValue(utf8[i + 1]);
        const int low = hexValue(utf8[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    // UTF-8 is checked on the joined bytes because one character may span several escapes, as in
    // "%C3%A9". Stateless makes a sequence cut off at the end an error, and the decoding runs on
    // conversion to QString, so hasError() has to come after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a member at the root, "a.xml", gives
// "_rels/a.xml.rels".
QString relationshipPartOf(const QString &source)
{
    const qsizetype slash = source.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : source.first(slash);
    const QString name = source.sliced(slash + 1);
    const QString part = QStringLiteral("_rels/") + name + QStringLiteral(".rels");
    return folder.isEmpty() ? part : folder + u'/' + part;
}

} // namespace

// Walks the target's segments over a stack that starts as the folder: "../media/a.png" against
// "ppt/slides" drops "slides" and ends as "ppt/media/a.png".
OfficeRelationship OfficeRelationship::resolve(const OfficeRelationship &raw, const QString &folder)
{
    const std::optional<QString> target = percentDecoded(raw.path);
    // Tested after decoding, so "%3A" counts as a colon; in the same way "%2E%2E" counts as ".."
    // below.
    if (!target || target->contains(u':'))
        invalidLinks();
    QStringList segments;
    // A leading "/" means the package root, so the folder is left out.
    if (!target->startsWith(u'/'))
        segments = folder.split(u'/', Qt::SkipEmptyParts);
    for (const QString &segment : target->split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u".")
            continue;
        if (segment == u"..") {
            if (segments.isEmpty())
                invalidLinks();
            segments.removeLast();
            continue;
        }
        segments.append(segment);
    }
    const QString path = safeArchivePath(segments.join(u'/'));
    if (path.isEmpty())
        invalidLinks();
    return OfficeRelationship { raw.kind, path };
}

QHash<QString, OfficeRelationship> OfficeRelationship::relationships(const QString &source, const ZipArchive &archive, const QSet<QString> &kinds,
    std::stop_token stop)
{
    const QString part = relationshipPartOf(source);
    if (!archive.find(part))
        return {};
    const qint64 limit = archive.scope() == PreviewScope::quickLook ? quickLookPartLimit : applicationPartLimit;
    RelationshipReader reader(kinds);
    {
        // The reader holds its own QString copies, so the raw bytes can be freed at the end of
        // this block, before the targets are resolved.
        const QByteArray bytes = archive.data(part, limit, stop);
        const bool parsed = OfficeXmlParser::parse(bytes, reader);
        throwIfCancelled(stop);
        if (!parsed)
            invalidLinks();
    }
    const qsizetype slash = source.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : source.first(slash);
    QHash<QString, OfficeRelationship> resolved;
    resolved.reserve(reader.targets().size());
    for (auto it = reader.targets().cbegin(); it != reader.targets().cend(); ++it)
        resolved.insert(it.key(), resolve(it.value(), folder));
    return resolved;
}

} // namespace tolvane
