#pragma once

// The edit that the incremental-update fuzz target and the writer's replay
// test apply to a file: Root rewritten without one key, a new stream, Root
// copied as a new object, the update written and reopened.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfreaderror.h"

#include <QByteArray>
#include <QHash>

namespace tolvane::pdfsteps {

struct Outcome
{
    QByteArray written;
    // Empty when the reopened file holds everything; otherwise what is wrong.
    QByteArray problem;
};

// Throws PDFReadError where the engine refuses the file or the edit.
inline Outcome applyIncrementalSteps(const QByteArray &input)
{
    PDFByteDocument document(input);
    const PDFToken rootRef = *document.trailer().entry("Root");
    const PDFToken root = *document.resolve(rootRef);
    QByteArray dropped = "Lang";
    if (root.kind == PDFToken::Kind::dictionary) {
        for (const auto *entry : root.dictionary->inFileOrder()) {
            if (entry->first != "Type" && entry->first != "Pages") {
                dropped = entry->first;
                break;
            }
        }
    }
    document.updates()[rootRef.ref] = document.rewriteDictionary(root, { dropped }, "/BrevixEdited true");
    document.addStream("q 1 0 0 1 0 0 cm Q\n");
    QHash<PDFRef, PDFRef> renumbering;
    document.copyValue(rootRef, document, renumbering);

    Outcome outcome;
    outcome.written = document.incrementalUpdate();
    try {
        PDFByteDocument reopened(outcome.written);
        if (reopened.size() != document.size())
            outcome.problem = "Size not advanced";
        for (const auto &[ref, body] : document.updates()) {
            PDFToken token;
            token.kind = PDFToken::Kind::ref;
            token.ref = ref;
            const std::optional<PDFToken> object = reopened.resolve(token);
            const QByteArrayView text = QByteArrayView(outcome.written).sliced(object->start, object->end - object->start);
            if (!body.startsWith(text))
                outcome.problem = "new body " + QByteArray::number(ref.number) + " reads differently";
        }
        for (auto it = document.offsets().constBegin(); it != document.offsets().constEnd(); ++it) {
            if (document.updates().count(it.key()) == 0 && reopened.offsets().value(it.key(), -1) != it.value())
                outcome.problem = "object " + QByteArray::number(it.key().number) + " moved";
        }
    } catch (const PDFReadError &error) {
        outcome.problem = QByteArray("written file does not resolve: ") + error.what();
    }
    return outcome;
}

} // namespace tolvane::pdfsteps
