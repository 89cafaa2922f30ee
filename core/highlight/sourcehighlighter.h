#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>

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

    // Drops the script context; the next tokens() builds a new one.
    QFuture<void> clearCache();

private:
    class Actor;
    const std::unique_ptr<Actor> m_actor;
};

} // namespace tolvane
