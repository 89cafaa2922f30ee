#include "core/text/textencodingdetector.h"

#include "core/files/fileerror.h"
#include "core/text/filebytes.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <iterator>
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

// How a legacy reading splits into characters the language uses every day
// and ones it hardly ever does. Only called on bytes that decoded strictly.
struct LegacyTally
{
    qsizetype common = 0;
    qsizetype rare = 0;

    // Latin-1 read as a double-byte encoding yields mostly rare characters: an
    // accented letter becomes a lead byte and the ASCII letter after it the trail.
    bool isImplausible() const { return rare > 0 && rare >= common; }
};

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// Common: the GB 2312 punctuation rows and its two levels of hanzi. Rare: the
// GBK extension (trail bytes below A1), the user-defined areas and four-byte
// sequences.
LegacyTally tallyGb18030(QByteArrayView bytes)
{
    LegacyTally tally;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80 || i + 1 >= bytes.size())
            continue;
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (inRange(trail, 0x30, 0x39)) {
            ++tally.rare;
            i += 3;
            continue;
        }
        const bool gb2312 = (inRange(lead, 0xa1, 0xa3) || inRange(lead, 0xb0, 0xf7)) && inRange(trail, 0xa1, 0xfe);
        ++(gb2312 ? tally.common : tally.rare);
        ++i;
    }
    return tally;
}

// Common: the symbols and the frequently used hanzi (leads A1 to C6). Rare: the
// less frequently used hanzi from C9 on.
LegacyTally tallyBig5(QByteArrayView bytes)
{
    LegacyTally tally;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
            continue;
        ++(inRange(lead, 0xa1, 0xc6) ? tally.common : tally.rare);
        ++i;
    }
    return tally;
}

// Windows-1252 at 80 to 9F: quotation marks, dashes, the euro sign and a
// few letters; 0 where the code page leaves a byte undefined.
constexpr char16_t windows1252High[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80 && unit < 0xA0 && windows1252High[unit - 0x80])
            c = QChar(windows1252High[unit - 0x80]);
    }
    return text;
}

// The undefined bytes come back as they were read, as C1 controls.
QByteArray encodeWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF) || ((unit >= 0x80 && unit < 0xA0) && !windows1252High[unit - 0x80])) {
            bytes.append(char(unit));
            continue;
        }
        const auto *found = std::find(std::begin(windows1252High), std::end(windows1252High), unit);
        if (found == std::end(windows1252High))
            throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
        bytes.append(char(0x80 + (found - std::begin(windows1252High))));
    }
    return bytes;
}

// Signs of Western text besides letters, as they stand in Latin-1.
bool isWesternSign(unsigned char byte)
{
    static constexpr unsigned char signs[] = { 0xa0, 0xa1, 0xa3, 0xa7, 0xa9, 0xab, 0xae, 0xb0, 0xb1, 0xb2, 0xb3, 0xb7, 0xbb, 0xbc, 0xbd, 0xbe, 0xbf };
    return std::find(std::begin(signs), std::end(signs), byte) != std::end(signs);
}

// Latin-1 that reads as a Latin-script text: no control characters besides
// white space, every byte above 7F a letter or a common sign (the quotation
// marks, dashes and letters of Windows-1252 at 80 to 9F count), and those
// bytes few beside the ASCII letters, as accents are in German or French.
bool readsAsLatinText(QByteArrayView bytes)
{
    qsizetype high = 0;
    qsizetype asciiLetters = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            if (byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f')
                return false;
        } else if (byte < 0x7f) {
            asciiLetters += (inRange(byte, 'a', 'z') || inRange(byte, 'A', 'Z')) ? 1 : 0;
        } else if (byte == 0x7f) {
            // DEL is a control character too.
            return false;
        } else if (byte < 0xa0) {
            if (!windows1252High[byte - 0x80])
                return false;
            ++high;
        } else {
            if (!QChar(char16_t(byte)).isLetter() && !isWesternSign(byte))
                return false;
            ++high;
        }
    }
    return high * 2 <= asciiLetters;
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
    case TextEncoding::windows1252:
        body = encodeWindows1252(text);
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
    if (auto legacy = decodeLegacyText(bytes, true))
        return std::move(*legacy);
    // Bytes from 80 to 9F in a Latin text are Windows-1252's signs, not controls.
    const bool windowsSigns = std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xa0; });
    if (windowsSigns && readsAsLatinText(bytes))
        return DecodedText(decodeWindows1252(bytes), QStringLiteral("Windows-1252"), TextEncoding::windows1252, {});
    return DecodedText(QString::fromLatin1(bytes), QStringLiteral("ISO-8859-1"), TextEncoding::isoLatin1, {});
}

TextEncodingDetector::DecodedText TextEncodingDetector::readText(const QUrl &url)
{
    return decode(FileBytes::readWhole(url.toLocalFile()));
}

std::optional<TextEncodingDetector::DecodedText> TextEncodingDetector::decodeLegacyDroppingIncompleteTail(QByteArrayView bytes)
{
    return decodeLegacyText(bytes, false);
}

// The fixed order of GB 18030 and then Big5, except that a reading made mostly
// of rare characters gives way to a text that reads as Latin-1, and then to a
// plausible Big5 one. Null when the bytes are Latin-1.
std::optional<TextEncodingDetector::DecodedText> TextEncodingDetector::decodeLegacyText(QByteArrayView bytes, bool flush)
{
    const auto make = [](TextEncoding encoding, QString text) {
        return DecodedText(std::move(text), encoding == TextEncoding::gb18030 ? QStringLiteral("GB18030") : QStringLiteral("Big5"), encoding, {});
    };
    std::optional<QString> gb18030 = decodeLegacy(TextEncoding::gb18030, bytes, flush);
    if (gb18030 && !tallyGb18030(bytes).isImplausible())
        return make(TextEncoding::gb18030, std::move(*gb18030));
    std::optional<QString> big5 = decodeLegacy(TextEncoding::big5, bytes, flush);
    if ((gb18030 || big5) && readsAsLatinText(bytes))
        return std::nullopt;
    if (big5 && (!gb18030 || !tallyBig5(bytes).isImplausible()))
        return make(TextEncoding::big5, std::move(*big5));
    if (gb18030)
        return make(TextEncoding::gb18030, std::move(*gb18030));
    return std::nullopt;
}

} // namespace tolvane
