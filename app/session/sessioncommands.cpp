// Commands of DocumentSession: keys, copies, reveal and sibling stepping.
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "platform/filemanager/filemanager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <memory>

namespace tolvane {

namespace {

// A text field or text area: it handles its own copy and select-all.
bool isTextView(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

QWidget *focusWidgetOf(QWidget *window)
{
    // A given window answers with the focus of its top-level window, even while another window is
    // active; without one the application's current focus counts.
    return window ? window->window()->focusWidget() : QApplication::focusWidget();
}

} // namespace

bool DocumentSession::handleKeyDown(const QKeyEvent &event, QWidget *window)
{
    if (!m_fileInfo || (m_fileInfo->category != FileCategory::pdf && m_fileInfo->category != FileCategory::text))
        return false;
    // Command is Ctrl here; the key, never the text (Ctrl+letter gives control characters).
    const Qt::KeyboardModifiers modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Equality and not a bit test: Ctrl+Shift+C is no copy here, while the keypad flag was masked
    // out above and does not matter.
    const bool commandOnly = modifiers == Qt::ControlModifier;
    const int key = event.key();

    // A refused edit command leaves the event unconsumed, so the focused widget can still act on
    // the key. For a text document performEditCommand refuses at once.
    if (commandOnly && (key == Qt::Key_C || key == Qt::Key_A) && performEditCommand(key == Qt::Key_C ? EditCommand::copy : EditCommand::selectAll, window))
        return true;

    // Each press closes one layer, the appearance before the search; with neither open the key is
    // reported as unhandled.
    if (key == Qt::Key_Escape) {
        if (m_pdf && m_pdf->showingAppearance()) {
            m_pdf->setShowingAppearance(false);
            return true;
        }
        if (m_search->isPresented()) {
            m_search->setPresented(false);
            m_search->setQuery(QString());
            m_search->setMatchCount(0);
            return true;
        }
    }

    if (commandOnly && key == Qt::Key_F) {
        m_search->present();
        return true;
    }
    return false;
}

bool DocumentSession::performEditCommand(EditCommand command, QWidget *window)
{
    if (!m_fileInfo || m_fileInfo->category != FileCategory::pdf || !m_pdf || isTextView(focusWidgetOf(window)))
        return false;
    PreviewPDFView *view = m_pdf->view();
    if (!view)
        return false;
    if (command == EditCommand::selectAll) {
        // Focus moves when it lies outside the view or is nowhere; a child of the view keeps it.
        // This happens before the view is asked whether it can perform the command, so the focus
        // stays moved even on a refusal.
        QWidget *focus = view->window()->focusWidget();
        if (focus != view && !view->isAncestorOf(focus))
            view->setFocus(Qt::ShortcutFocusReason);
    } else if (command != EditCommand::copy) {
        return false;
    }
    if (!view->canPerformEditCommand(command))
        return false;
    view->performEditCommand(command);
    return true;
}

bool DocumentSession::copyToPasteboard(const QString &text, bool concealed, platform::Pasteboard &pasteboard)
{
    // Reports failure through the session's error message and the return value, whereas
    // copyPNGToPasteboard throws and leaves the report to its caller.
    if (!platform::copyString(text, pasteboard, concealed)) {
        setErrorMessage(FileError(FileErrorCode::fileWriteUnknown).description());
        return false;
    }
    showStatus(localizedString("status.copied"));
    return true;
}

void DocumentSession::copyPNGToPasteboard(const QByteArray &png, platform::Pasteboard &pasteboard)
{
    // One write replaces the contents, so a refusal keeps what the user had.
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(platform::pngMimeType), png);
    // release() ends this function's ownership before the outcome is known, so data must not be
    // used afterwards, refused or not.
    if (!pasteboard.writeObjects(data.release()))
        throw FileError(FileErrorCode::fileWriteUnknown);
    showStatus(localizedString("status.copied"));
}

void DocumentSession::revealInFinder()
{
    // Without a file, or with one deleted on disk, there is nothing to select in the file manager,
    // and no event is logged.
    if (m_fileURL.isEmpty() || m_externalChange == ExternalChange::deletedOnDisk)
        return;
    platform::revealItems({ shownFileURL() });
    // Not preceded by the quick panel's pending open event.
    m_analytics.log(AnalyticsEvent::fileAction,
        documentContext()
            .set(AnalyticsParamKey::result, toRaw(AnalyticsResult::requested))
            .set(AnalyticsParamKey::fileCommand, toRaw(AnalyticsFileAction::reveal)));
}

void DocumentSession::showSibling(int offset)
{
    if (m_isReadOnlyInline || m_siblingURLs.size() < 2)
        return;
    // Asked before anything changes: a refusal keeps the current document and its place among the
    // siblings.
    if (!confirmDiscardingChanges())
        return;
    const qsizetype count = m_siblingURLs.size();
    // The remainder of a negative number is negative in C++, hence the second step. With 5
    // siblings, index 0 and offset -1 give -1, then 4, the last one; index 4 and offset 1 give 0.
    const qsizetype index = ((m_currentSiblingIndex + offset) % count + count) % count;
    open(m_siblingURLs.at(index), AnalyticsPreviewSource::sibling, m_analyticsSurface);
}

} // namespace tolvane
