#pragma once

#include <QJsonObject>

namespace tolvane {

struct QuickLookDocument;

// What a document holds, as one JSON object: the case, the notice's and the
// failure's keys, the kept text's UTF-8 bytes and line breaks, the language,
// the table's shape and the counts of other cases.
QJsonObject dumpQuickLookDocument(const QuickLookDocument &document);

} // namespace tolvane
