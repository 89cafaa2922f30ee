#pragma once

#include "core/base/tolvaneerror.h"

namespace tolvane {

// The highlighter could not set up its script context or read its result.
class HighlightError : public TolvaneError
{
public:
    explicit HighlightError(QString detail = {}) : TolvaneError(QStringLiteral("text.highlight_failed"), std::move(detail)) { }
};

} // namespace tolvane
