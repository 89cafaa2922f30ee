#pragma once

#include "core/office/richdocument.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tolvane {

// Our writer of the RTF subset RtfReader reads: fonts, colours, bold, italic,
// underline, strike-through, size, super- and subscript, alignment, indents
// and spacing; images as PNG pictures, or as RTFD attachments when a sink is
// given.
class RtfWriter
{
public:
    // Receives each attachment's plain file name and bytes.
    using AttachmentSink = std::function<void(const QString &name, const QByteArray &bytes)>;

    // The RTF text of document. Never fails.
    static QByteArray write(const QTextDocument &document, const RichDocumentAttributes &attributes, const AttachmentSink &attachments = {});
};

} // namespace tolvane
