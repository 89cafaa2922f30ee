#pragma once

#include "app/session/documentsession.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;

namespace tolvane {

// One action of the banner.
enum class BannerAction { reload, keep, close, saveAs };

struct BannerActionEntry
{
    BannerAction action;
    // The localisation key of its title.
    const char *titleKey;
    // Drawn filled with the inverse ink.
    bool primary;
    friend bool operator==(const BannerActionEntry &a, const BannerActionEntry &b)
    {
        return a.action == b.action && a.primary == b.primary;
    }
};

// The actions for an outside change: reload and keep for a modification;
// close, and save-as when the viewer can write the file, for a deletion.
QList<BannerActionEntry> bannerActions(DocumentSession::ExternalChange change, bool canEdit, bool hasSaveHandler);

// A capsule button of the banner, 25 high.
class BannerActionButton : public QAbstractButton
{
    Q_OBJECT

public:
    BannerActionButton(const QString &title, bool primary, QWidget *parent = nullptr);

    bool isPrimary() const { return m_primary; }
    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_primary;
};

// The row under the header while the open file changed or vanished on disk.
class OutsideChangeBanner : public QWidget
{
    Q_OBJECT

public:
    OutsideChangeBanner(DocumentSession &session, std::function<void()> onCloseQuickGlim, QWidget *parent = nullptr);

    QList<BannerActionButton *> buttons() const { return m_buttons; }
    QLabel *message() const { return m_message; }

    // Rebuilds the row for the session's current change.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void run(BannerAction action);

    DocumentSession &m_session;
    std::function<void()> m_onCloseQuickGlim;
    QWidget *m_icon;
    QLabel *m_message;
    QWidget *m_actions;
    QList<BannerActionButton *> m_buttons;
    QString m_symbol;
};

} // namespace tolvane
