#pragma once

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace tolvane {

// Where the browser and the detail of a split of width go.
struct BrowserSplitLayout
{
    bool compact = false;
    int browserWidth = 0;
    int detailWidth = 0;
    // A hairline on the detail's leading edge.
    bool hairline = false;
    bool operator==(const BrowserSplitLayout &) const = default;
};
BrowserSplitLayout browserSplitLayout(int width, bool showing);

// A browser with, while showing, a detail pane on its trailing side: beside it
// from 780 wide, over it below. The detail slides and fades in and out over
// 0.16 s. Owns both widgets.
class BrowserSplit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal presence READ presence WRITE setPresence)

public:
    static constexpr int compactThreshold = 780;
    static constexpr int animationMs = 160;

    explicit BrowserSplit(QWidget *browser, QWidget *parent = nullptr);

    QWidget *browser() const { return m_browser; }
    // Replaces the detail (deleting the previous one later) and shows it; nullptr hides the pane.
    void setDetail(QWidget *detail);
    QWidget *detail() const { return m_detail; }
    bool isShowing() const { return m_detail != nullptr; }
    // 0 hidden, 1 fully in; animated between.
    qreal presence() const { return m_presence; }
    void setPresence(qreal presence);
    // Jumps animations to their end (tests, screenshots).
    void finishAnimation();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QWidget *m_browser;
    QWidget *m_frame;
    QPointer<QWidget> m_detail;
    QPointer<QWidget> m_leaving;
    QGraphicsOpacityEffect *m_fade;
    QPropertyAnimation *m_animation;
    qreal m_presence = 0;
};

} // namespace tolvane
