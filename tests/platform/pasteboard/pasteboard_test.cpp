#include "platform/pasteboard/pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace tolvane::platform;

namespace {

TEST(CopyString, ConcealedCopyCarriesTheSecretHintAndPlainDoesNot)
{
    const struct
    {
        const char *label;
        bool concealed;
    } rows[] = { { "plain", false }, { "concealed", true } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(copyString(QStringLiteral("hunter2 ✓"), Pasteboard::general(), row.concealed));
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), QStringLiteral("hunter2 ✓"));
        EXPECT_EQ(data->hasFormat(QString::fromLatin1(passwordManagerHintType)), row.concealed);
        if (row.concealed) {
            EXPECT_EQ(data->data(QString::fromLatin1(passwordManagerHintType)), QByteArrayLiteral("secret"));
        }
    }
}

TEST(CopyString, ReportsARefusingPasteboard)
{
    struct Refusing final : Pasteboard
    {
        void clearContents() override { }
        bool writeObjects(QMimeData *data) override
        {
            delete data;
            return false;
        }
    } refusing;
    EXPECT_FALSE(copyString(QStringLiteral("x"), refusing, true));
}

} // namespace
