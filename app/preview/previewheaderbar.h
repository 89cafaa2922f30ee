#pragma once

#include "app/preview/titlebardragarea.h"

#include <QWidget>

#include <optional>

namespace tolvane {

class DocumentSession;

// The header's title row: the file name (elided in the middle), the unsaved
// dot and the facts line, which shows only when it fits beside the name.
// It is the window's drag area.
class PreviewTitleRow : public TitlebarDragArea
{
    Q_OBJECT

public:
    explicit PreviewTitleRow(QWidget *parent = nullptr);

    void setName(const QString &name);
    void setUnsaved(bool unsaved);
    void setFacts(const std::optional<QString> &facts);
    // The shorter lines tried after the facts, in order (see titleDetailAlternatives).
    void setDetailAlternatives(const QStringList &alternatives);

    const QString &name() const { return m_name; }
    bool isUnsaved() const { return m_unsaved; }
    const std::optional<QString> &facts() const { return m_facts; }
    const QStringList &detailAlternatives() const { return m_alternatives; }

    // The layout for the current width: the name as drawn, where the dot sits,
    // and whether the facts line fits.
    struct Layout
    {
        QString elidedName;
        QRectF nameRect;
        QRectF dotRect;
        QRectF factsRect;
        bool showsFacts = false;
        // The alternative that fits: the facts or a shorter detail.
        QString shownFacts;
    };
    Layout currentLayout() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    bool m_unsaved = false;
    std::optional<QString> m_facts;
    QStringList m_alternatives;
};

// The header over a preview: title row and the toolbar slot, 40 high.
class PreviewHeaderBar : public QWidget
{
    Q_OBJECT

public:
    PreviewHeaderBar(DocumentSession &session, bool isQuickGlimPanel, QWidget *parent = nullptr);

    static constexpr int barHeight = 40;
    // Leading inset: the window keeps the window manager's title bar; the panel clears its own buttons.
    static int leadingInset(bool isQuickGlimPanel) { return isQuickGlimPanel ? 38 : 14; }

    PreviewTitleRow *titleRow() const { return m_titleRow; }
    // Filled by the toolbar.
    QWidget *toolbarSlot() const { return m_toolbarSlot; }
    // The width the toolbar may take: what the title row's minimum leaves.
    int toolbarRoom() const;

Q_SIGNALS:
    void toolbarRoomChanged(int room);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    DocumentSession &m_session;
    PreviewTitleRow *m_titleRow;
    QWidget *m_toolbarSlot;
    QMetaObject::Connection m_textConnection;
    // The page, slide and media facts come from the viewers' states.
    QMetaObject::Connection m_pdfConnection;
    QMetaObject::Connection m_presentationConnection;
    QMetaObject::Connection m_mediaConnection;
};

} // namespace tolvane
