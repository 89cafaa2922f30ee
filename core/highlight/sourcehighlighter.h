#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tolvane {

// Colours source code with highlight.js, run inside a JavaScriptCore context
// that lives on the highlighter's own thread. Calls are queued to that thread
// one at a time and answered through futures, so callers (the GUI thread
// among them) never wait for the script.
class SourceHighlighter
{
public:
    // A coloured run of the text, counted in UTF-16 code units; colours are
    // 0xRRGGBB for the light and the dark appearance.
    struct Token
    {
        struct Range
        {
            qsizetype location = 0;
            qsizetype length = 0;
            friend bool operator==(const Range &, const Range &) = default;
        };
        Range range;
        quint32 light = 0;
        quint32 dark = 0;
        friend bool operator==(const Token &, const Token &) = default;
    };

    // The tokens of a part of a longer text, highlighted from the top level
    // of its language, and where the next part may start: the last line start
    // at or before the limit given where the text on both sides lies at the
    // top level (0 when there is none). Tokens are counted from the part's start.
    struct Piece
    {
        std::vector<Token> tokens;
        qsizetype end = 0;
    };

    // Where "highlight.min.js" and the two style sheets lie; nothing when the
    // folder is missing. Asked each time a script context is built.
    using AssetsLocator = std::function<std::optional<QUrl>()>;

    // The process's highlighter, over the framework's MarkdownAssets folder.
    static SourceHighlighter &shared();

    explicit SourceHighlighter(AssetsLocator assets);
    ~SourceHighlighter();
    SourceHighlighter(const SourceHighlighter &) = delete;
    SourceHighlighter &operator=(const SourceHighlighter &) = delete;

    // The highlight.js language name for a file, from its name or extension.
    // Touches no state; callable from any thread.
    static QString language(const QUrl &file);

    // The tokens of text in language, in text order. The future carries
    // CancellationError when token was triggered before the call ran,
    // HighlightError, or the FileError of an unreadable asset.
    QFuture<std::vector<Token>> tokens(const QString &text, const QString &language, std::stop_token token = {});

    // The tokens of text in language, as tokens() gives them, and the place
    // at or before limit where a following part may start.
    QFuture<Piece> piece(const QString &text, const QString &language, qsizetype limit, std::stop_token token = {});

    // Builds the script context now, on the highlighter's thread, so that the
    // first text highlighted does not wait for it. Nothing when it exists; the
    // future carries the error a build throws.
    QFuture<void> prepare();

    // Texts highlighted so far (tokens() and piece() calls that ran).
    std::uint64_t highlightedTexts() const;

    // Drops the script context; the next tokens() builds a new one.
    QFuture<void> clearCache();

private:
    class Actor;
    const std::unique_ptr<Actor> m_actor;
};

} // namespace tolvane
