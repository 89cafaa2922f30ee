#include "shared-views/chrome/buttonnames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTextDocumentFragment>

namespace tolvane {

namespace {

// The name last taken from the tooltip, to tell it from one the code set.
constexpr char takenName[] = "tolvaneNameFromHelp";

} // namespace

void ButtonNamesFromHelp::install()
{
    static ButtonNamesFromHelp *filter = [] {
        auto *created = new ButtonNamesFromHelp(qApp);
        qApp->installEventFilter(created);
        return created;
    }();
    Q_UNUSED(filter);
}

QString ButtonNamesFromHelp::plainHelp(const QString &toolTip)
{
    const QString text = Qt::mightBeRichText(toolTip) ? QTextDocumentFragment::fromHtml(toolTip).toPlainText() : toolTip;
    return text.simplified();
}

QString ButtonNamesFromHelp::nameFor(const QAbstractButton &button)
{
    const QString own = button.accessibleName();
    const QVariant taken = button.property(takenName);
    const bool ownIsTaken = taken.isValid() && taken.toString() == own;
    if (!own.isEmpty() && !ownIsTaken)
        return own;
    if (!button.text().trimmed().isEmpty())
        return ownIsTaken ? QString() : own;
    return plainHelp(button.toolTip());
}

void ButtonNamesFromHelp::apply(QAbstractButton &button)
{
    const QString name = nameFor(button);
    if (name == button.accessibleName())
        return;
    button.setProperty(takenName, name);
    button.setAccessibleName(name);
}

bool ButtonNamesFromHelp::eventFilter(QObject *watched, QEvent *event)
{
    // Polish comes before a widget first shows; the others when what names it changes.
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish || type == QEvent::ToolTipChange) {
        if (auto *button = qobject_cast<QAbstractButton *>(watched))
            apply(*button);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tolvane
