#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <optional>

namespace tolvane {

// The encodings detection can find; encoding back uses the same one.
enum class TextEncoding {
    utf8,
    utf16LittleEndian,
    utf16BigEndian,
    gb18030,
    big5,
    isoLatin1,
    // Latin-1 whose bytes 80 to 9F are signs and letters, not controls.
    windows1252,
};

// Turns the bytes of a text file into text: a byte-order mark, then strict
// decodes in a fixed order (UTF-8, GB 18030, Big5), then Latin-1, which
// accepts anything. A double-byte reading made mostly of rare characters
// gives way to bytes that read as a Latin-script text in Latin-1, and Latin
// text with Windows-1252's quotation marks and dashes at 80 to 9F is read as
// Windows-1252. Remembers the mark so that an edited text
// is written back in exactly the form it was read.
class TextEncodingDetector
{
public:
    TextEncodingDetector() = delete;

    class DecodedText
    {
    public:
        // The text without the byte-order mark.
        const QString &text() const noexcept { return m_text; }
        // "UTF-8 (BOM)", "UTF-16 LE", "UTF-16 BE", "UTF-8", "GB18030", "Big5",
        // "ISO-8859-1" or "Windows-1252".
        const QString &encodingName() const noexcept { return m_encodingName; }
        TextEncoding encoding() const noexcept { return m_encoding; }
        // Empty when the text was read without a mark.
        const QByteArray &byteOrderMark() const noexcept { return m_byteOrderMark; }

        // The mark followed by text in encoding(); FileError
        // fileWriteInapplicableStringEncoding when a character does not fit.
        QByteArray encode(const QString &text) const;
        // encode(), then an atomic write; FileError when the write fails.
        void write(const QString &text, const QUrl &url) const;

    private:
        friend class TextEncodingDetector;
        DecodedText(QString text, QString encodingName, TextEncoding encoding, QByteArray byteOrderMark);

        QString m_text;
        QString m_encodingName;
        TextEncoding m_encoding;
        QByteArray m_byteOrderMark;
    };

    // Never fails; pure, any thread.
    static DecodedText decode(QByteArrayView bytes);

    // decode() of the whole file. FileError when it cannot be read,
    // PreviewLimitError when it is too large to hold in memory.
    static DecodedText readText(const QUrl &url);

    // For a capped read whose cut may have split a double-byte character: the
    // GB 18030 or else Big5 reading of bytes once an incomplete trailing
    // character is dropped, when the rest decodes strictly.
    static std::optional<DecodedText> decodeLegacyDroppingIncompleteTail(QByteArrayView bytes);

private:
    static std::optional<DecodedText> decodeLegacyText(QByteArrayView bytes, bool flush);
};

} // namespace tolvane
