#pragma once

#include <QObject>

class QAbstractButton;

namespace tolvane {

// Names every button that shows no text and was given no accessible name
// after its tooltip, so a screen reader says what a symbol button does.
// A name the code sets stays; a name taken from the tooltip follows it.
class ButtonNamesFromHelp : public QObject
{
    Q_OBJECT

public:
    // Watches every widget of the application; once.
    static void install();

    // The name the button should have, or its own when it needs none.
    static QString nameFor(const QAbstractButton &button);
    // Plain text of a tooltip, which may be markup.
    static QString plainHelp(const QString &toolTip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void apply(QAbstractButton &button);
};

} // namespace tolvane
