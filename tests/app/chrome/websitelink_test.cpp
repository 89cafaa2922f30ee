#include "app/chrome/websitelink.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(WebsiteLinkTest, OnlyAWebAddressMakesALink)
{
    const struct
    {
        const char *address;
        bool valid;
    } rows[] = {
        { "https://brevix.app", true },
        { "http://example.org/path", true },
        { "brevix.app", false },
        { "not a url", false },
        { "javascript:alert(1)", false },
        { "file:///etc/passwd", false },
        { "", false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(!websiteLinkUrl(QString::fromLatin1(row.address)).isEmpty(), row.valid);
        BrevixWebsiteLink link(false, nullptr, QString::fromLatin1(row.address));
        EXPECT_EQ(link.sizeHint().isEmpty(), !row.valid);
    }
}

TEST(WebsiteLinkTest, BadgeAndPlainForms)
{
    BrevixWebsiteLink badge(true, nullptr, QStringLiteral("https://brevix.app"));
    BrevixWebsiteLink plain(false, nullptr, QStringLiteral("https://brevix.app"));
    EXPECT_EQ(badge.text(), QStringLiteral("brevix.app"));
    EXPECT_EQ(badge.sizeHint().height(), 24);
    EXPECT_EQ(plain.sizeHint().height(), 20);
    EXPECT_EQ(badge.sizeHint().width() - plain.sizeHint().width(), 18);
    // The built-in address is a valid link.
    EXPECT_FALSE(websiteLinkUrl(websiteAddress()).isEmpty());
}
