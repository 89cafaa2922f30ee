#pragma once

#include "core/text/textencodingdetector.h"

#include <QByteArray>
#include <QUrl>

#include <optional>
#include <stop_token>

namespace tolvane {

// How every text-like file enters and leaves the framework: read whole or up
// to a byte cap, decoded, and written back in the encoding, byte-order mark
// and (for property lists) the storage format the file had. A binary property
// list is shown as the text of its XML rendering.
class TextSource
{
public:
    using DecodedText = TextEncodingDetector::DecodedText;

    // Reads at most cap bytes (whole file without a cap, up to
    // FileBytes::wholeFileReadLimit), never splitting a character. Blocking;
    // checks stop once, after reading (CancellationError). Throws
    // PreviewLimitError for a bad cap, a property list longer than the cap or
    // one too large to render; FileError and PropertyListError otherwise.
    static TextSource read(const QUrl &url, std::optional<qint64> cap = std::nullopt, std::stop_token stop = {});

    const DecodedText &decoded() const noexcept { return m_decoded; }
    bool isTruncated() const noexcept { return m_isTruncated; }
    // The bytes hold what no text holds (a NUL outside UTF-16): shown, never to be edited.
    bool isBinary() const noexcept { return m_isBinary; }

    // Writes the edited text to url atomically, in the form the file was read.
    // A destination ending in .plist must receive an XML property list
    // (FileError propertyListReadCorrupt for another format, PropertyListError
    // when it does not parse); a list read from binary is saved as binary, its
    // unchanged dates kept exactly. PreviewLimitError for a truncated source.
    void save(const QString &text, const QUrl &url) const;

private:
    TextSource(DecodedText decoded, bool isTruncated, std::optional<QByteArray> binaryPlist);

    static TextSource fromBytes(const QByteArray &bytes, bool isPropertyList, bool isTruncated, bool capped);

    DecodedText m_decoded;
    bool m_isTruncated;
    bool m_isBinary = false;
    std::optional<QByteArray> m_binaryPlist;
};

} // namespace tolvane
