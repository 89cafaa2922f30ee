#pragma once

#include <QWidget>

#include <functional>

namespace tolvane {

class GhostIconButton;
class GhostLabeledButton;
class InkLabel;

// The detail pane's frame: a 38-high title bar with the entry's name (cut in
// the middle), an open-in-window button when open is given and a close
// button, a divider, and the content filling the rest. Both actions run
// queued, so they may delete the pane.
class InspectorPane : public QWidget
{
    Q_OBJECT

public:
    InspectorPane(const QString &name, std::function<void()> open, std::function<void()> close, QWidget *content, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    QString shownName() const;
    GhostLabeledButton *openButton() const { return m_open; }
    GhostIconButton *closeButton() const { return m_close; }
    QWidget *content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elideName();

    QString m_name;
    InkLabel *m_title;
    GhostLabeledButton *m_open = nullptr;
    GhostIconButton *m_close;
    QWidget *m_content;
};

} // namespace tolvane
