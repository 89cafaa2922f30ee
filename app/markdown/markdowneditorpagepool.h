#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace tolvane {

class MarkdownEditorPage;

// Keeps one spare editor page of the normal (not inline) kind loaded in the
// background until a new Markdown view takes it, so that the view mounts its
// document at once instead of loading the page first. A spare page has never
// shown a document. The views ask for a refill: one that took the spare at
// once, one that loaded its own page after its first mount. GUI thread.
class MarkdownEditorPagePool : public QObject
{
    Q_OBJECT

public:
    // The application's pool; it lives until the application quits.
    static MarkdownEditorPagePool &shared();

    explicit MarkdownEditorPagePool(QObject *parent = nullptr);
    ~MarkdownEditorPagePool() override;

    // A page of the editor with the request rules of its kind, not yet
    // loaded. When the assets folder or the rules fail, error gets the text
    // and the page is one that must not be loaded.
    static MarkdownEditorPage *makePage(bool isInline, QObject *parent, QString *error);

    // The spare once it has reported ready, now owned by parent; nothing
    // while it still loads (the caller makes its own page then).
    MarkdownEditorPage *take(QObject *parent);
    // Starts loading a spare when there is none.
    void refill();

    bool hasReadySpare() const { return m_spare && m_ready; }
    // Pages this pool made, taken or not.
    int pagesMade() const { return m_made; }

Q_SIGNALS:
    void spareReady();

private:
    void drop();

    QPointer<MarkdownEditorPage> m_spare;
    bool m_ready = false;
    int m_made = 0;
};

} // namespace tolvane
