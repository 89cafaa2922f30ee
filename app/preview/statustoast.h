#pragma once

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

#include <optional>

namespace tolvane {

// The capsule at the top centre that shows the session's status line. It lets
// every click through and fades in and out.
class StatusToast : public QWidget
{
    Q_OBJECT

public:
    explicit StatusToast(QWidget *parent = nullptr);

    static constexpr int fadeMs = 180;
    // Room for the shadow around the capsule.
    static constexpr int shadowMargin = 12;
    // Distance from the preview's top: 56, or 88 under an image overlay, plus 42 under the banner.
    static int topOffset(bool hasImageOverlay, bool hasExternalChange);

    // Shows message, or fades out when there is none.
    void setMessage(const std::optional<QString> &message);
    const QString &message() const { return m_message; }
    // Whether a message is shown or fading in.
    bool isShowing() const { return m_showing; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_message;
    bool m_showing = false;
    QGraphicsOpacityEffect *m_opacity;
    QPropertyAnimation *m_fade;
};

} // namespace tolvane
