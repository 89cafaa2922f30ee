#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace tolvane {

// Names what a screen reader would otherwise meet without a name: every
// button that shows no text and was given no accessible name, after its
// tooltip, so it says what a symbol button does; and a content area the
// focus lands on (a web page's surface, a canvas) after its window's title,
// the file it shows. A name the code sets stays; a name taken here follows
// the tooltip or the title.
class AccessibleNameFallback : public QObject
{
    Q_OBJECT

public:
    // Watches every widget of the application; once.
    static void install();

    // The name the button should have, or its own when it needs none.
    static QString nameFor(const QAbstractButton &button);
    // The name a focused widget should have, or its own when it needs none.
    static QString nameForFocused(const QWidget &widget);
    // Plain text of a tooltip, which may be markup.
    static QString plainHelp(const QString &toolTip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void apply(QWidget &widget, const QString &name);
};

} // namespace tolvane
