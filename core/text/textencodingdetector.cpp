#include "core/text/textencodingdetector.h"

#include "core/files/fileerror.h"
#include "core/text/filebytes.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <memory>

namespace tolvane {

namespace {

constexpr char utf8Mark[] = "\xEF\xBB\xBF";
constexpr char utf16LittleEndianMark[] = "\xFF\xFE";
constexpr char utf16BigEndianMark[] = "\xFE\xFF";

constexpr QStringConverter::Flags strictFlags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Qt's UTF-16 decoder accepts odd lengths and unpaired surrogates; a strict
// decode refuses both.
bool hasUnpairedSurrogate(const QString &text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

std::optional<QString> decodeUtf(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    const bool utf16 = encoding != QStringConverter::Utf8;
    if (utf16 && bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, strictFlags);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || (utf16 && hasUnpairedSurrogate(text)))
        return std::nullopt;
    return text;
}

struct ConverterCloser
{
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

const char *icuName(TextEncoding encoding)
{
    return encoding == TextEncoding::gb18030 ? "GB18030" : "Big5";
}

// A converter that stops at the first invalid or unmappable sequence, both ways.
Converter openStrictConverter(TextEncoding encoding)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(icuName(encoding), &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

// ICU's "Big5" is Windows code page 950, which adds the single bytes 80 and
// FF and the euro sign at A3 E1 to Big5; those are refused both ways.
bool holdsWindowsOnlyBig5(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            continue;
        if (byte == 0x80 || byte == 0xff)
            return true;
        if (byte == 0xa3 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) == 0xe1)
            return true;
        ++i;
    }
    return false;
}

bool holdsWindowsOnlyBig5(const QString &text)
{
    return text.contains(QChar(0x20ac)) || text.contains(QChar(0x0080)) || text.contains(QChar(0xf8f8));
}

// Both legacy encodings give at most one UTF-16 unit per byte. With flush
// false an incomplete character at the end is left pending, not refused.
std::optional<QString> decodeLegacy(TextEncoding encoding, QByteArrayView bytes, bool flush)
{
    if (encoding == TextEncoding::big5 && holdsWindowsOnlyBig5(bytes))
        return std::nullopt;
    Converter converter = openStrictConverter(encoding);
    if (!converter)
        return std::nullopt;
    QString text(bytes.size(), Qt::Uninitialized);
    auto *target = reinterpret_cast<UChar *>(text.data());
    const char *source = bytes.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter.get(), &target, target + text.size(), &source, source + bytes.size(), nullptr, flush, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.truncate(target - reinterpret_cast<UChar *>(text.data()));
    return text;
}

QByteArray encodeLegacy(TextEncoding encoding, const QString &text)
{
    if (encoding == TextEncoding::big5 && holdsWindowsOnlyBig5(text))
        throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
    Converter converter = openStrictConverter(encoding);
    if (!converter)
        throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
    QByteArray bytes(text.size() * qsizetype(ucnv_getMaxCharSize(converter.get())), Qt::Uninitialized);
    char *target = bytes.data();
    const auto *source = reinterpret_cast<const UChar *>(text.constData());
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUnicode(converter.get(), &target, target + bytes.size(), &source, source + text.size(), nullptr, true, &status);
    if (U_FAILURE(status))
        throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
    bytes.truncate(target - bytes.data());
    return bytes;
}

QByteArray encodeUtf(QStringConverter::Encoding encoding, const QString &text)
{
    if (encoding != QStringConverter::Utf8 && hasUnpairedSurrogate(text))
        throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
    return bytes;
}

QByteArray encodeLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
    }
    return text.toLatin1();
}

} // namespace

TextEncodingDetector::DecodedText::DecodedText(QString text, QString encodingName, TextEncoding encoding, QByteArray byteOrderMark)
    : m_text(std::move(text)), m_encodingName(std::move(encodingName)), m_encoding(encoding), m_byteOrderMark(std::move(byteOrderMark))
{ }

QByteArray TextEncodingDetector::DecodedText::encode(const QString &text) const
{
    QByteArray body;
    switch (m_encoding) {
    case TextEncoding::utf8:
        body = encodeUtf(QStringConverter::Utf8, text);
        break;
    case TextEncoding::utf16LittleEndian:
        body = encodeUtf(QStringConverter::Utf16LE, text);
        break;
    case TextEncoding::utf16BigEndian:
        body = encodeUtf(QStringConverter::Utf16BE, text);
        break;
    case TextEncoding::gb18030:
    case TextEncoding::big5:
        body = encodeLegacy(m_encoding, text);
        break;
    case TextEncoding::isoLatin1:
        body = encodeLatin1(text);
        break;
    }
    return m_byteOrderMark.isEmpty() ? body : m_byteOrderMark + body;
}

void TextEncodingDetector::DecodedText::write(const QString &text, const QUrl &url) const
{
    FileBytes::writeAtomically(url.toLocalFile(), encode(text));
}

TextEncodingDetector::DecodedText TextEncodingDetector::decode(QByteArrayView bytes)
{
    struct MarkRow
    {
        QByteArrayView mark;
        QStringConverter::Encoding converter;
        TextEncoding encoding;
        const char *name;
    };
    static const MarkRow markRows[] = {
        { QByteArrayView(utf8Mark, 3), QStringConverter::Utf8, TextEncoding::utf8, "UTF-8 (BOM)" },
        { QByteArrayView(utf16LittleEndianMark, 2), QStringConverter::Utf16LE, TextEncoding::utf16LittleEndian, "UTF-16 LE" },
        { QByteArrayView(utf16BigEndianMark, 2), QStringConverter::Utf16BE, TextEncoding::utf16BigEndian, "UTF-16 BE" },
    };
    for (const MarkRow &row : markRows) {
        if (!bytes.startsWith(row.mark))
            continue;
        if (auto text = decodeUtf(row.converter, bytes.sliced(row.mark.size())))
            return DecodedText(std::move(*text), QString::fromLatin1(row.name), row.encoding, row.mark.toByteArray());
    }
    if (auto text = decodeUtf(QStringConverter::Utf8, bytes))
        return DecodedText(std::move(*text), QStringLiteral("UTF-8"), TextEncoding::utf8, {});
    if (auto text = decodeLegacy(TextEncoding::gb18030, bytes, true))
        return DecodedText(std::move(*text), QStringLiteral("GB18030"), TextEncoding::gb18030, {});
    if (auto text = decodeLegacy(TextEncoding::big5, bytes, true))
        return DecodedText(std::move(*text), QStringLiteral("Big5"), TextEncoding::big5, {});
    return DecodedText(QString::fromLatin1(bytes), QStringLiteral("ISO-8859-1"), TextEncoding::isoLatin1, {});
}

TextEncodingDetector::DecodedText TextEncodingDetector::readText(const QUrl &url)
{
    return decode(FileBytes::readWhole(url.toLocalFile()));
}

std::optional<TextEncodingDetector::DecodedText> TextEncodingDetector::decodeLegacyDroppingIncompleteTail(QByteArrayView bytes)
{
    if (auto text = decodeLegacy(TextEncoding::gb18030, bytes, false))
        return DecodedText(std::move(*text), QStringLiteral("GB18030"), TextEncoding::gb18030, {});
    if (auto text = decodeLegacy(TextEncoding::big5, bytes, false))
        return DecodedText(std::move(*text), QStringLiteral("Big5"), TextEncoding::big5, {});
    return std::nullopt;
}

} // namespace tolvane
