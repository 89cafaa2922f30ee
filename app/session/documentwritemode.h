#pragma once

#include "core/base/rawvalue.h"

#include <QString>

namespace tolvane {

// The kind of a document write, sent as "output_action".
enum class DocumentWriteMode {
    save,
    saveAs,
    export_,
    copy,
    extract,
};

inline constexpr auto allDocumentWriteModes = rawvalue::cases<DocumentWriteMode, 5>();

QString toRaw(DocumentWriteMode mode);

} // namespace tolvane
