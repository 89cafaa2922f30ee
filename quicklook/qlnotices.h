#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace tolvane {

class InkLabel;

// The banner over a shortened preview: the info symbol and the notice, full width.
class QLNotice : public QWidget
{
    Q_OBJECT

public:
    explicit QLNotice(const QString &message, QWidget *parent = nullptr);
    QString message() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    InkLabel *m_label;
};

// A centred symbol over a title, with an optional description and button.
class QLUnavailable : public QWidget
{
    Q_OBJECT

public:
    QLUnavailable(const QString &title, const QString &symbol, QWidget *parent = nullptr);

    QString title() const;
    QString symbol() const { return m_symbol; }
    // Description lines after the title, cut at maxLines lines.
    void setDescription(const QString &text, int maxLines);
    QString description() const;
    // The one action; returns the button.
    QAbstractButton *setAction(const QString &title, std::function<void()> action);
    QAbstractButton *actionButton() const { return m_button; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutDescription();

    QString m_symbol;
    QString m_fullDescription;
    int m_maxLines = 0;
    InkLabel *m_title;
    InkLabel *m_description;
    QAbstractButton *m_button = nullptr;
};

// "quicklook.load_failed" over the failure text (five lines at most) and the open button.
class QLFailure : public QLUnavailable
{
    Q_OBJECT

public:
    QLFailure(const QString &message, std::function<void()> open, QWidget *parent = nullptr);
};

} // namespace tolvane
