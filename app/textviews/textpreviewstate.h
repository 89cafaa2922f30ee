#pragma once

#include "core/text/textsource.h"
#include "shared-views/textviews/textformat.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>
#include <stop_token>

namespace tolvane {

class DocumentSession;

// The state of one document of the text category in a document view: its
// format, the text as read and as edited, and the asynchronous load. The
// session replaces it with every open and reloads through load(). GUI thread.
class TextPreviewState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    // The format is fixed from url's name (source without a URL).
    explicit TextPreviewState(const QUrl &url = {});
    ~TextPreviewState() override;

    TextFormat format() const { return m_format; }
    // The path extension in lower case; empty without a URL.
    const QString &fileExtension() const { return m_fileExtension; }

    // Reads url for session off the GUI thread and replaces a load in
    // progress. The result is applied only while session still shows this
    // state for url, does not record it as deleted, and its edit revision is
    // the one taken now; then the session accepts the file as current.
    // Only regular files are read: anything else fails at once.
    void load(const QUrl &url, DocumentSession &session);
    // Stops a running load; its result is dropped.
    void cancelLoading();
    bool isLoading() const { return m_loading.has_value(); }

    // Identity of the loaded content; moves on with every reload that rebuilds the view.
    int revision() const { return m_revision; }
    // A load has completed at least once.
    bool loaded() const { return m_loaded; }
    // Why the first load failed.
    const std::optional<QString> &loadError() const { return m_loadError; }
    // The current text, with unsaved edits.
    const QString &source() const { return m_source; }
    void setSource(const QString &source);
    // The text as last read from or written to disk.
    const QString &savedText() const { return m_savedText; }
    // The last successful read, which writes the text back in the file's own form.
    const std::optional<TextSource> &readSource() const { return m_readSource; }

Q_SIGNALS:
    void revisionChanged();
    void loadedChanged();
    void loadErrorChanged();
    void sourceChanged();
    void savedTextChanged();

private:
    void applyText(std::uint64_t generation, const QUrl &url, quint64 editRevision, const TextSource &read);
    void applyFailure(std::uint64_t generation, const QUrl &url, const QString &description);
    bool isCurrentFor(std::uint64_t generation, const QUrl &url) const;
    void setLoaded(bool loaded);
    void setLoadError(const std::optional<QString> &error);
    void setSavedText(const QString &text);

    const TextFormat m_format;
    const QString m_fileExtension;
    QPointer<DocumentSession> m_session;
    std::optional<std::stop_source> m_loading;
    std::uint64_t m_loadGeneration = 0;
    int m_revision = 0;
    bool m_loaded = false;
    std::optional<QString> m_loadError;
    QString m_source;
    QString m_savedText;
    std::optional<TextSource> m_readSource;
};

} // namespace tolvane
