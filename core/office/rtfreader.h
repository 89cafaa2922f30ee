#pragma once

#include "core/base/previewscope.h"
#include "core/office/richdocument.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <stop_token>

namespace tolvane {

// Our reader of Rich Text Format (https://www.biblioscape.com/rtf15_spec.htm)
// into a QTextDocument: font, colour and style tables, character and paragraph
// formats, code pages per font charset, Unicode escapes, PNG and JPEG
// pictures, field and object results, and RTFD attachments. Destinations it
// does not know (\*) are skipped; object data is never decoded.
class RtfReader
{
public:
    struct Result
    {
        std::unique_ptr<QTextDocument> text;
        RichDocumentAttributes attributes;
    };

    // The bytes of an RTFD attachment by its plain file name; empty when none.
    using Attachments = std::function<QByteArray(const QString &name)>;

    // Throws InspectionError "rich.unreadable" (no RTF signature, a parameter
    // past 32 bits, a \bin past the end, groups nested too deep or unbalanced)
    // and CancellationError. The document lives on the calling thread.
    static Result read(QByteArrayView bytes, PreviewScope scope, const Attachments &attachments = {}, std::stop_token stop = {});
};

} // namespace tolvane
