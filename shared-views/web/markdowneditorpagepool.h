#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tolvane {

class MarkdownEditorPage;

// Keeps one spare editor page of the normal (not inline) kind loaded in the
// background until a new Markdown view takes it, so that the view mounts its
// document at once instead of loading the page first. A spare page has never
// shown a document. The views ask for a refill: one that took a ready spare
// at once, any other after its first mount. GUI thread.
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

    // The spare, now owned by parent, ready or still loading (ready tells
    // which; a loading page posts its own "glimEditorReady"); nothing when
    // there is none.
    MarkdownEditorPage *take(QObject *parent, bool *ready);
    // Starts loading a spare when there is none.
    void refill();
    // Starts loading a spare once the GUI has painted nothing for a while: a
    // page that loads beside a document's first mount and paint slows both.
    void refillWhenQuiet();
    // The spare for the first document of a start: at once when one of the
    // files being opened is Markdown, otherwise once the first window has
    // painted and the GUI has painted nothing for a while (the content of a
    // view that loads after its window's first paint comes first).
    void primeForLaunch(const QList<QUrl> &opening);
    // While a returned token lives, the launch's spare waits: a view whose
    // content paints after its window's first paint holds one until then.
    std::shared_ptr<void> deferLaunchPriming();

    bool hasReadySpare() const;
    // Pages this pool made, taken or not.
    int pagesMade() const { return m_made; }

Q_SIGNALS:
    void spareReady();

private:
    // Deletes every pool's spare at once.
    static void deleteSpares();
    void drop();
    void launchPrimingDue();

    int m_launchHolds = 0;
    bool m_launchDue = false;

    QPointer<MarkdownEditorPage> m_spare;
    QPointer<QObject> m_launchWatch;
    QPointer<QObject> m_quietWatch;
    bool m_ready = false;
    int m_made = 0;
};

} // namespace tolvane
