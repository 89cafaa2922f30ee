#pragma once

#include "core/highlight/sourcehighlighter.h"

#include <JavaScriptCore/JavaScript.h>

namespace tolvane {

// One JavaScriptCore context with highlight.js and our wrapper loaded, and
// the highlight function the wrapper made. Used by one thread only.
class HighlightScript
{
public:
    // Builds the context from the asset folder. Throws HighlightError, or the
    // FileError of a file that cannot be read.
    static std::unique_ptr<HighlightScript> build(const std::optional<QUrl> &assetsDirectory);

    ~HighlightScript();
    HighlightScript(const HighlightScript &) = delete;
    HighlightScript &operator=(const HighlightScript &) = delete;

    std::vector<SourceHighlighter::Token> tokens(const QString &text, const QString &language);

private:
    explicit HighlightScript(JSGlobalContextRef context);

    const JSGlobalContextRef m_context;
    // Protected from collection while the context lives.
    JSObjectRef m_highlight = nullptr;
};

} // namespace tolvane
