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
    SourceHighlighter::Piece piece(const QString &text, const QString &language, qsizetype limit);

private:
    explicit HighlightScript(JSGlobalContextRef context);
    // The numbers function returns for text and language, and the limit when given.
    std::vector<quint32> call(JSObjectRef function, const QString &text, const QString &language, std::optional<qsizetype> limit);

    const JSGlobalContextRef m_context;
    // Protected from collection while the context lives.
    JSObjectRef m_highlight = nullptr;
    JSObjectRef m_piece = nullptr;
};

} // namespace tolvane
