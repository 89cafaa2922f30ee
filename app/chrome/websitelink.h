#pragma once

#include <QAbstractButton>
#include <QUrl>

namespace tolvane {

// The product web site's address, a build setting (BREVIX_WEBSITE_URL).
QString websiteAddress();
// The address as a link target: an absolute http or https URL with a host, else empty.
QUrl websiteLinkUrl(const QString &address);

// A text link to the product web site that opens it in the default browser.
// An address that is no URL makes the link draw nothing and take no space.
class BrevixWebsiteLink : public QAbstractButton
{
    Q_OBJECT

public:
    explicit BrevixWebsiteLink(bool badge, QWidget *parent = nullptr, const QString &address = websiteAddress());

    QUrl url() const { return m_url; }
    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_badge;
    QUrl m_url;
    bool m_hovered = false;
};

} // namespace tolvane
