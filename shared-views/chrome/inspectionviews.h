#pragma once

#include "shared-views/chrome/chromestyle.h"

#include <QWidget>

#include <optional>

class QAbstractButton;
class QLineEdit;
class QVBoxLayout;

namespace tolvane {

// text cut after maxLines lines when laid out at width in font; the last kept
// line ends with an ellipsis when something was cut.
QString cutToLines(const QString &text, const QFont &font, qreal width, int maxLines);

// The failure of a preview whose file did not load: the warning symbol and
// "error.load_failed" over message (selectable, at most six lines), centred in
// all the space offered.
class PreviewFailure : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewFailure(const QString &message, QWidget *parent = nullptr);

    // The description as shown (cut at six lines).
    QString shownMessage() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutMessage();

    QString m_message;
    InkLabel *m_title;
    InkLabel *m_description;
};

// A capsule search field of file listings: Escape clears a query, a second
// Escape gives the focus up; the clear button shows while the query is not
// empty; Ctrl+F anywhere in the window focuses it.
class PreviewSearchField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)

public:
    explicit PreviewSearchField(QWidget *parent = nullptr);

    QString query() const;
    void setQuery(const QString &query);
    bool isFocused() const;

    QLineEdit *lineEdit() const { return m_edit; }
    QAbstractButton *clearButton() const { return m_clear; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void queryChanged(const QString &query);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLineEdit *m_edit;
    QAbstractButton *m_clear;
};

// A titled card: the title (13, semibold) over the content, 16 of inset, on a
// rounded surface.
class InspectionCard : public QWidget
{
    Q_OBJECT

public:
    explicit InspectionCard(const QString &title, QWidget *content = nullptr, QWidget *parent = nullptr);

    // Takes content into the card, replacing the previous one.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout;
    InkLabel *m_title;
    QWidget *m_content = nullptr;
};

// One line of a detail list: the label in a 132-wide column, then the value
// (selectable, wraps). Absent or empty values hide the line.
class DetailField : public QWidget
{
    Q_OBJECT

public:
    DetailField(const QString &label, const std::optional<QString> &value, QWidget *parent = nullptr);

    // Whether the line shows anything.
    bool isShown() const { return m_shown; }
    InkLabel *valueLabel() const { return m_value; }

private:
    bool m_shown;
    InkLabel *m_label;
    InkLabel *m_value;
};

// A small capsule badge: an optional symbol and one line of text, 21 high.
class InfoBadge : public QWidget
{
    Q_OBJECT

public:
    InfoBadge(const QString &text, const std::optional<QString> &symbol, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::optional<QString> m_symbol;
};

// The numbers of files and folders, each after its symbol.
class CountStrip : public QWidget
{
    Q_OBJECT

public:
    CountStrip(int files, int folders, QWidget *parent = nullptr);

    static QString filesText(int files);
    static QString foldersText(int folders);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_files;
    int m_folders;
};

} // namespace tolvane
