#include "core/text/textsource.h"

#include "core/base/cancellationerror.h"
#include "core/files/filecategory.h"
#include "core/files/fileerror.h"
#include "core/base/previewscope.h"
#include "core/text/filebytes.h"
#include "core/text/propertylistformat.h"
#include "core/text/propertylistvalue.h"

#include <QFileInfo>

#include <limits>

namespace tolvane {

namespace {

bool hasPlistExtension(const QUrl &url)
{
    return QFileInfo(url.path()).suffix().toLower() == QLatin1String("plist");
}

bool isPropertyListFile(const QUrl &url)
{
    return hasPlistExtension(url) && !isEnvironmentFile(url);
}

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// bytes holds cap + 1 bytes; keeps a prefix of at most cap bytes that ends on
// a character boundary of UTF-16 (after a mark) or UTF-8.
QByteArray cutAtCap(const QByteArray &bytes, qint64 cap)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool littleEndian = bytes.startsWith("\xFF\xFE");
        qint64 keep = cap & ~qint64(1);
        if (keep > 3) {
            const auto high = static_cast<unsigned char>(bytes.at(littleEndian ? keep - 1 : keep - 2));
            if ((high & 0xFC) == 0xD8)
                keep -= 2;
        }
        return bytes.first(keep);
    }
    const qint64 floor = cap < 3 ? 0 : cap - 3;
    qint64 index = cap;
    while (index > floor && isUtf8Continuation(bytes.at(index)))
        --index;
    return bytes.first(index);
}

// A NUL byte outside UTF-16 is no text: the bytes were taken as text only
// because every byte decodes as something.
bool looksBinary(QByteArrayView bytes, TextEncoding encoding)
{
    return encoding != TextEncoding::utf16LittleEndian && encoding != TextEncoding::utf16BigEndian && bytes.contains('\0');
}

} // namespace

TextSource::TextSource(DecodedText decoded, bool isTruncated, std::optional<QByteArray> binaryPlist)
    : m_decoded(std::move(decoded)), m_isTruncated(isTruncated), m_binaryPlist(std::move(binaryPlist))
{ }

TextSource TextSource::read(const QUrl &url, std::optional<qint64> cap, std::stop_token stop)
{
    const bool isPropertyList = isPropertyListFile(url);
    const QString path = url.toLocalFile();
    QByteArray bytes;
    bool isTruncated = false;
    if (!cap) {
        bytes = FileBytes::readWhole(path);
    } else {
        if (*cap < 0 || *cap == std::numeric_limits<qint64>::max())
            throw PreviewLimitError();
        bytes = FileBytes::readPrefix(path, *cap + 1);
        if (bytes.size() > *cap) {
            if (isPropertyList)
                throw PreviewLimitError();
            bytes = cutAtCap(bytes, *cap);
            isTruncated = true;
        }
    }
    throwIfCancelled(stop);
    return fromBytes(bytes, isPropertyList, isTruncated, cap.has_value());
}

TextSource TextSource::fromBytes(const QByteArray &bytes, bool isPropertyList, bool isTruncated, bool capped)
{
    if (isPropertyList && bytes.startsWith("bplist")) {
        const PropertyListValue value = PropertyListValue::fromBinary(bytes, capped);
        if (capped)
            value.checkXmlBudget();
        return TextSource(TextEncodingDetector::decode(value.toXml()), false, bytes);
    }
    DecodedText decoded = TextEncodingDetector::decode(bytes);
    // A cut inside a double-byte character makes every strict decode fail.
    if (isTruncated && decoded.encoding() == TextEncoding::isoLatin1) {
        if (auto legacy = TextEncodingDetector::decodeLegacyDroppingIncompleteTail(bytes))
            decoded = std::move(*legacy);
    }
    TextSource source(std::move(decoded), isTruncated, std::nullopt);
    source.m_isBinary = looksBinary(bytes, source.m_decoded.encoding());
    return source;
}

void TextSource::save(const QString &text, const QUrl &url) const
{
    if (m_isTruncated)
        throw PreviewLimitError();
    const QByteArray encoded = m_decoded.encode(text);
    const QString path = url.toLocalFile();
    if (!hasPlistExtension(url)) {
        FileBytes::writeAtomically(path, encoded);
        return;
    }
    if (detectPropertyListFormat(encoded, text) != PropertyListFormat::xml)
        throw FileError(FileErrorCode::propertyListReadCorrupt);
    if (!m_binaryPlist) {
        FileBytes::writeAtomically(path, encoded);
        return;
    }
    const PropertyListValue edited = PropertyListValue::fromXml(text.toUtf8());
    const PropertyListValue stored = PropertyListValue::fromBinary(*m_binaryPlist);
    FileBytes::writeAtomically(path, edited.reconciledWith(stored).toBinary());
}

} // namespace tolvane
