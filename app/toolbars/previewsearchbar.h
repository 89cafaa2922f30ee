#pragma once

#include "app/analytics/analyticsvalues.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace tolvane {

class GhostIconButton;
class PreviewSearch;
class SymbolLabel;

// The find bar over a preview while its PreviewSearch is presented: the field
// edits the query, the counter shows what the viewer found, the arrows step,
// Escape or the close button close it. It searches nothing itself. Once per
// showing, when the text has settled (settleMs without a change, or at once
// on Return), it reports whether the search found anything.
class PreviewSearchBar : public QWidget
{
    Q_OBJECT

public:
    using SettledSearch = std::function<void(AnalyticsSearchOutcome)>;

    static constexpr int defaultSettleMs = 400;

    PreviewSearchBar(std::shared_ptr<PreviewSearch> search, bool filtering, SettledSearch onSettledSearch, int settleMs = defaultSettleMs,
        QWidget *parent = nullptr);

    // Filtering views show only the matching entries: no current match, no arrows.
    void setFiltering(bool filtering);
    bool isFiltering() const { return m_filtering; }
    bool didLogForCurrentBar() const { return m_didLog; }

    QLineEdit *field() const { return m_field; }
    // The counter text; empty while the query is.
    QString counterText() const;
    GhostIconButton *previousButton() const { return m_previous; }
    GhostIconButton *nextButton() const { return m_next; }
    GhostIconButton *closeButton() const { return m_close; }

    static constexpr int barHeight = 36;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyFieldInk();
    void requestFocus();
    void queryChanged();
    void refresh();
    void reportSettledSearch();
    void close();

    std::shared_ptr<PreviewSearch> m_search;
    bool m_filtering;
    SettledSearch m_onSettledSearch;
    bool m_didLog = false;
    QTimer m_settle;
    SymbolLabel *m_icon;
    QLineEdit *m_field;
    QLabel *m_counter;
    GhostIconButton *m_previous;
    GhostIconButton *m_next;
    GhostIconButton *m_close;
};

// A symbol drawn in an adaptive ink, 16 square.
class SymbolLabel : public QWidget
{
    Q_OBJECT

public:
    explicit SymbolLabel(const QString &symbol, QWidget *parent = nullptr);
    void setSymbol(const QString &symbol);
    const QString &symbol() const { return m_symbol; }
    QSize sizeHint() const override { return { 16, 16 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};

} // namespace tolvane
