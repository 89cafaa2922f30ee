#include "app/textviews/textpreviewstate.h"

#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "core/text/textsource.h"
#include "shared-views/textviews/previewsearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/stat.h>

namespace tolvane {

namespace {

// Named pipes, sockets and devices pass the read-access probe, but reading
// one whole could block a pool thread for ever.
bool isNonRegularFile(const QUrl &url)
{
    struct stat status;
    return ::stat(QFile::encodeName(url.toLocalFile()).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace

TextPreviewState::TextPreviewState(const QUrl &url)
    : m_format(textFormat(url)), m_fileExtension(url.isEmpty() ? QString() : pathExtension(lastPathComponent(url)).toLower())
{ }

TextPreviewState::~TextPreviewState()
{
    cancelLoading();
}

void TextPreviewState::load(const QUrl &url, DocumentSession &session)
{
    m_session = &session;
    cancelLoading();
    const quint64 editRevision = session.editRevision();
    const std::uint64_t generation = ++m_loadGeneration;
    if (isNonRegularFile(url)) {
        applyFailure(generation, url, FileError(FileErrorCode::fileReadUnsupportedScheme).description());
        return;
    }
    std::stop_source stop;
    m_loading = stop;
    // The pool thread only carries the weak guard along: the result is queued
    // to the application object, and the guard is checked on the GUI thread.
    QPointer<TextPreviewState> self(this);
    static_cast<void>(QtConcurrent::run([self, url, editRevision, generation, token = stop.get_token()] {
        std::optional<TextSource> text;
        QString failure;
        try {
            text = TextSource::read(url, std::nullopt, token);
        } catch (const CancellationError &) {
            return;
        } catch (const TolvaneError &error) {
            failure = error.description();
        } catch (const std::exception &) {
            failure = FileError(FileErrorCode::fileReadUnknown).description();
        }
        if (token.stop_requested())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, url, editRevision, generation, text = std::move(text), failure] {
                if (!self)
                    return;
                if (text)
                    self->applyText(generation, url, editRevision, *text);
                else
                    self->applyFailure(generation, url, failure);
            },
            Qt::QueuedConnection);
    }));
}

void TextPreviewState::cancelLoading()
{
    if (m_loading) {
        m_loading->request_stop();
        m_loading.reset();
    }
}

bool TextPreviewState::isCurrentFor(std::uint64_t generation, const QUrl &url) const
{
    return generation == m_loadGeneration && m_session && m_session->text().get() == this && m_session->fileURL() == url;
}

void TextPreviewState::applyText(std::uint64_t generation, const QUrl &url, quint64 editRevision, const TextSource &read)
{
    if (!isCurrentFor(generation, url))
        return;
    m_loading.reset();
    DocumentSession &session = *m_session;
    if (session.externalChange() == DocumentSession::ExternalChange::deletedOnDisk || session.editRevision() != editRevision)
        return;
    if (m_loaded) {
        session.search()->setMatchCount(0);
        // A log that is only viewed keeps its view as it grows.
        if (m_format != TextFormat::log || session.isEditing()) {
            ++m_revision;
            Q_EMIT revisionChanged();
        }
    }
    m_readSource = read;
    const QString &text = read.decoded().text();
    setSource(text);
    setSavedText(text);
    session.acceptExternalChange();
    setLoadError(std::nullopt);
    setLoaded(true);
}

void TextPreviewState::applyFailure(std::uint64_t generation, const QUrl &url, const QString &description)
{
    if (!isCurrentFor(generation, url))
        return;
    m_loading.reset();
    if (m_loaded)
        m_session->setErrorMessage(description);
    else
        setLoadError(description);
}

void TextPreviewState::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
}

void TextPreviewState::setSavedText(const QString &text)
{
    if (m_savedText == text)
        return;
    m_savedText = text;
    Q_EMIT savedTextChanged();
}

void TextPreviewState::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    Q_EMIT loadedChanged();
}

void TextPreviewState::setLoadError(const std::optional<QString> &error)
{
    if (m_loadError == error)
        return;
    m_loadError = error;
    Q_EMIT loadErrorChanged();
}

} // namespace tolvane
