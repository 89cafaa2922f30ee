/*
 * Draws the share button and carries a share from the press to its logged result. share() marks
 * the button busy, shows a menu and passes the choice to perform(). The clipboard choices end at
 * once, while mail runs in a child process whose signals end the share later. These paths meet in
 * finish(), which releases the panel and emits shareFinished. m_sharing ties the steps together:
 * share() refuses to start while it is set, and perform() and finish() do nothing without it.
 */
#include "app/toolbars/sharebutton.h"

#include "app/session/documentsession.h"
#include "app/toolbars/busypanel.h"
#include "core/files/pathname.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QMenu>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>

namespace tolvane {

bool copyFileToPasteboard(const QUrl &file, platform::Pasteboard &pasteboard)
{
    pasteboard.clearContents();
    auto *data = new QMimeData;
    data->setUrls({ file });
    // The payload is the word copy, a newline and the encoded URL, in which a blank is written as
    // %20. The plain text set next carries the readable path of a local file instead.
    data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + file.toEncoded());
    data->setText(file.isLocalFile() ? displayName(nativePath(file)) : file.toString());
    return pasteboard.writeObjects(data);
}

SystemShareButton::SystemShareButton(const QUrl &url, DocumentSession *session, Services services, QWidget *parent)
    : QAbstractButton(parent), m_url(url), m_session(session), m_services(std::move(services)), m_hover(new HoverFade(120, this))
{
    setObjectName(QStringLiteral("share"));
    setToolTip(qtTrId("action.share"));
    setAccessibleName(qtTrId("action.share"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

SystemShareButton::~SystemShareButton()
{
    // Taken down mid-share: the panel is no longer held; a running mail program keeps running.
    if (m_sharing && m_panel && m_panelWindow)
        m_panel->setSharing(false);
    if (m_mail)
        m_mail->disconnect(this);
}

void SystemShareButton::share()
{
    if (!isEnabled() || m_sharing)
        return;
    m_sharing = true;
    logShare(AnalyticsResult::started);
    m_panel = busyPanelOf(this);
    // m_panel is a bare pointer, so its window is watched in its place: later code touches the
    // panel only while this guarded pointer is still set.
    m_panelWindow = m_panel ? window() : nullptr;
    if (m_panel)
        m_panel->setSharing(true);

    // Not a child: the button may be taken down while the menu is up.
    QMenu menu;
    menu.setObjectName(QStringLiteral("shareMenu"));
    std::optional<ShareChoice> chosen;
    const std::pair<ShareChoice, const char *> items[] = {
        { ShareChoice::email, "share.email" }, { ShareChoice::copyFile, "share.copy_file" }, { ShareChoice::copyPath, "share.copy_path" } };
    for (const auto &[choice, key] : items) {
        QAction *action = menu.addAction(qtTrId(key));
        action->setData(int(choice));
        // The structured binding is copied into a capture of its own. chosen is captured by
        // reference, which holds because the menu is a local too and is destroyed before it.
        connect(action, &QAction::triggered, &menu, [&chosen, choice = choice] { chosen = choice; });
    }
    if (m_menuHook)
        m_menuHook(menu);
    // exec() runs a nested event loop in which this button may be deleted. After that no member
    // may be read, and the destructor has already released the panel.
    const QPointer<SystemShareButton> self(this);
    menu.exec(mapToGlobal(QPoint(0, height() + 4)));
    if (!self)
        return;
    if (!chosen) {
        finish(AnalyticsResult::cancelled);
        return;
    }
    perform(*chosen);
}

void SystemShareButton::perform(ShareChoice choice)
{
    if (!m_sharing)
        return;
    platform::Pasteboard &pasteboard = m_services.pasteboard ? *m_services.pasteboard : platform::Pasteboard::general();
    // The file as its bytes name it, not the link a name that is not UTF-8 is read through.
    const QUrl shown = m_session && m_session->fileURL() == m_url ? m_session->shownFileURL() : m_url;
    switch (choice) {
    case ShareChoice::copyFile:
        finish(copyFileToPasteboard(shown, pasteboard) ? AnalyticsResult::success : AnalyticsResult::failed);
        return;
    case ShareChoice::copyPath:
        finish(platform::copyString(displayName(nativePath(shown)), pasteboard, false) ? AnalyticsResult::success : AnalyticsResult::failed);
        return;
    case ShareChoice::email:
        break;
    }
    // An argument vector, no shell: the path reaches the program as one argument.
    auto *mail = new QProcess(this);
    m_mail = mail;
    mail->setProgram(m_services.mailProgram);
    mail->setArguments({ QStringLiteral("--attach"), m_url.toLocalFile() });
    // Nothing here reads the program's streams, so they go to the null device instead of piling up
    // in QProcess buffers.
    mail->setStandardInputFile(QProcess::nullDevice());
    mail->setStandardOutputFile(QProcess::nullDevice());
    mail->setStandardErrorFile(QProcess::nullDevice());
    // QProcess sends no finished signal when a program fails to start, so that case must end the
    // share here. A crash raises both signals and is left to the handler below, where CrashExit
    // counts as failed, as does a nonzero exit code.
    connect(mail, &QProcess::errorOccurred, this, [this, mail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        mail->deleteLater();
        finish(AnalyticsResult::failed);
    });
    connect(mail, &QProcess::finished, this, [this, mail](int code, QProcess::ExitStatus status) {
        mail->deleteLater();
        finish(status == QProcess::NormalExit && code == 0 ? AnalyticsResult::success : AnalyticsResult::failed);
    });
    // Returns without waiting. m_sharing stays set until one of the handlers calls finish(), so
    // further presses are ignored while the mail program runs.
    mail->start();
}

void SystemShareButton::finish(AnalyticsResult result)
{
    if (!m_sharing)
        return;
    logShare(result);
    m_sharing = false;
    if (m_panel && m_panelWindow)
        m_panel->setSharing(false);
    m_panel = nullptr;
    m_panelWindow = nullptr;
    // The menu held the pointer while it was up, so the hover state is set afresh from where the
    // pointer is now.
    m_hover->setHovered(underMouse());
    update();
    // Sent last, so a receiver already sees isSharing() as false and can start the next share.
    Q_EMIT shareFinished();
}

void SystemShareButton::logShare(AnalyticsResult result)
{
    AnalyticsParameters parameters = m_session ? m_session->documentContext() : AnalyticsParameters();
    parameters.set(AnalyticsParamKey::result, toRaw(result)).set(AnalyticsParamKey::fileCommand, toRaw(AnalyticsFileAction::share));
    if (result == AnalyticsResult::failed)
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::share)).set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    AnalyticsService &analytics = m_services.analytics ? *m_services.analytics : AnalyticsService::shared();
    analytics.log(AnalyticsEvent::fileAction, parameters);
}

// The base class is not called, so its own click handling stays out and the menu opens on the
// press. The point is tested against the capsule: a press in a corner of the rectangle outside it
// does nothing.
void SystemShareButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && capsulePath(QRectF(rect())).contains(event->position()))
        share();
}

void SystemShareButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The press opened the menu.
    event->accept();
}

void SystemShareButton::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad arrives with KeypadModifier and counts as unmodified. Shift+Return
    // does not and goes to the base class, while F4 and Menu open the menu with any modifiers.
    const bool press = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const bool open = (press && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        || event->key() == Qt::Key_F4 || event->key() == Qt::Key_Menu || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
    if (!open) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    share();
}

void SystemShareButton::keyReleaseEvent(QKeyEvent *event)
{
    // QAbstractButton handles the release of Space as the end of a click. Here the press has
    // already opened the menu, so the release is swallowed.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void SystemShareButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hover->setHovered(true);
}

void SystemShareButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hover->setHovered(false);
}

void SystemShareButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tint grows with the fade: at progress 0.5 the ink is laid on at opacity 0.04. A disabled
    // button gets none.
    if (isEnabled() && m_hover->progress() > 0)
        painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::ink().withOpacity(0.08 * m_hover->progress()).resolve(this));
    const QColor ink = isEnabled() ? SwissPalette::secondaryInk().resolve(this) : SwissPalette::mutedInk().withOpacity(0.45).resolve(this);
    Symbols::paint(painter, QRectF(rect()), "square.and.arrow.up"_sym, 13, ink);
}

} // namespace tolvane
