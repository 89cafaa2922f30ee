#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class QWidget;

namespace tolvane {

class DocumentSession;

// Shows the session's error message in a window-modal alert over host while
// there is one. Any dismissal clears the message; a new message while the
// alert shows replaces its text. Opened with open(), never in a nested loop.
class SessionErrorAlert : public QObject
{
    Q_OBJECT

public:
    SessionErrorAlert(DocumentSession &session, QWidget *host);
    ~SessionErrorAlert() override;

    // The alert while it shows.
    QMessageBox *alert() const { return m_alert; }

private:
    void follow();

    DocumentSession &m_session;
    QPointer<QWidget> m_host;
    QPointer<QMessageBox> m_alert;
};

} // namespace tolvane
