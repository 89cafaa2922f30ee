// Reads arbitrary bytes as RTF; what the writer makes of a readable document
// must read back with the same text and formats.
#include "core/office/rtfreader.h"
#include "core/office/rtfwriter.h"

#include "core/base/tolvaneerror.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextFragment>

#include <cstdio>
#include <cstdlib>

namespace {

// Flattens a document to text so that two documents can be compared with one string comparison.
// Each block gives its horizontal alignment, a bar, then every run followed by its looks in angle
// brackets. A centred block holding a bold "Hi" at 12 points in default black starts with 4|Hi and
// then 100012#000000. An empty block still gives a line, so a lost or added block shows up as a
// difference.
QString dump(const QTextDocument &document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        out += QString::number(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask)) + u'|';
        // Adjacent runs that look the same count as one.
        QString text;
        QString last;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString looks = QString::number(f.fontWeight() >= QFont::DemiBold) + QString::number(f.fontItalic()) + QString::number(f.fontUnderline())
                + QString::number(f.fontStrikeOut()) + QString::number(f.fontPointSize()) + f.foreground().color().name()
                + f.fontFamilies().toStringList().join(u',') + QString::number(f.isImageFormat());
            // A run is written out only when the looks change, so the way the document splits its
            // fragments does not affect the result.
            if (looks != last && !text.isEmpty()) {
                out += text + u'<' + last + u'>';
                text.clear();
            }
            text += it.fragment().text();
            last = looks;
        }
        out += text + u'<' + last + u'>';
        out += u'\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this object is built, because Qt picks its platform
    // plugin there. Being static, the application outlives every input.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    tolvane::RtfReader::Result first;
    try {
        first = tolvane::RtfReader::read(bytes, tolvane::PreviewScope::quickLook);
    } catch (const tolvane::TolvaneError &) {
        return 0;
    }
    const QByteArray written = tolvane::RtfWriter::write(*first.text, first.attributes);
    // This read stands outside the try block on purpose of the check: an error thrown for the
    // writer's own output escapes and ends the run as a failure, whereas an error on the raw input
    // above just skips it.
    const tolvane::RtfReader::Result second = tolvane::RtfReader::read(written, tolvane::PreviewScope::quickLook);
    // The page's attributes come back; what the reader keeps for writing is its own per read.
    const bool samePage = first.attributes.paperSize == second.attributes.paperSize && first.attributes.margins == second.attributes.margins;
    if (dump(*first.text) != dump(*second.text) || !samePage) {
        std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", qPrintable(dump(*first.text)), qPrintable(dump(*second.text)));
        std::abort();
    }
    return 0;
}
