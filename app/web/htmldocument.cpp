#include "app/web/htmldocument.h"

#include "app/session/documentsession.h"

#include <QTimer>

namespace tolvane {

HTMLDocument::HTMLDocument(const QUrl &url) : m_url(url)
{ }

void HTMLDocument::setSession(DocumentSession *session)
{
    m_session = session;
}

bool HTMLDocument::fileChangeStillCurrent(quint64 editRevision) const
{
    return m_session && m_session->externalChange() != DocumentSession::ExternalChange::deletedOnDisk && m_session->editRevision() == editRevision;
}

void HTMLDocument::reload(const Reload &reason)
{
    if (const auto *change = std::get_if<FileChange>(&reason); change && !fileChangeStillCurrent(change->editRevision))
        return;
    const int generation = ++m_reloadGeneration;
    // The page loads on the next turn of the event loop.
    QTimer::singleShot(0, this, [this, generation, reason] { complete(generation, reason); });
}

void HTMLDocument::complete(int generation, Reload reason)
{
    if (generation != m_reloadGeneration)
        return;
    m_completedGeneration = generation;
    if (const auto *change = std::get_if<FileChange>(&reason); change && fileChangeStillCurrent(change->editRevision))
        m_session->acceptExternalChange();
}

void HTMLDocument::close()
{
    m_session = nullptr;
    m_completedGeneration = ++m_reloadGeneration;
}

} // namespace tolvane
