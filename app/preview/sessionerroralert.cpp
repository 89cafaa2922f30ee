#include "app/preview/sessionerroralert.h"

#include "app/session/documentsession.h"

#include <QMessageBox>
#include <QPushButton>

namespace tolvane {

SessionErrorAlert::SessionErrorAlert(DocumentSession &session, QWidget *host) : QObject(host), m_session(session), m_host(host)
{
    connect(&session, &DocumentSession::errorMessageChanged, this, &SessionErrorAlert::follow);
    follow();
}

SessionErrorAlert::~SessionErrorAlert()
{
    if (m_alert)
        m_alert->deleteLater();
}

void SessionErrorAlert::follow()
{
    const std::optional<QString> &message = m_session.errorMessage();
    if (!message) {
        if (m_alert)
            m_alert->close();
        return;
    }
    if (m_alert) {
        m_alert->setText(*message);
        return;
    }
    QWidget *parent = m_host ? m_host->window() : nullptr;
    auto *alert = new QMessageBox(QMessageBox::Warning, qtTrId("error.title"), *message, QMessageBox::NoButton, parent);
    alert->setEscapeButton(alert->addButton(qtTrId("action.ok"), QMessageBox::RejectRole));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->setTextFormat(Qt::PlainText);
    m_alert = alert;
    connect(alert, &QDialog::finished, this, [this] {
        m_alert = nullptr;
        m_session.setErrorMessage(std::nullopt);
    });
    alert->open();
}

} // namespace tolvane
