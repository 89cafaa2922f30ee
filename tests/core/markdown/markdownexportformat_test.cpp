#include "core/markdown/markdownexportformat.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(MarkdownExportFormat, RawValuesRoundTripInOrder)
{
    const char *expected[] = { "pdf", "png", "html", "docx" };
    ASSERT_EQ(std::size(expected), allMarkdownExportFormats.size());
    for (size_t i = 0; i < allMarkdownExportFormats.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        const MarkdownExportFormat format = allMarkdownExportFormats[i];
        EXPECT_EQ(toRaw(format), QLatin1String(expected[i]));
        EXPECT_EQ(id(format), toRaw(format));
        EXPECT_EQ(markdownExportFormatFromRaw(toRaw(format)), format);
    }
}

TEST(MarkdownExportFormat, OtherTextGivesNoFormat)
{
    for (const char *raw : { "jpeg", "PDF", "Png", "html ", "", "docx\n" }) {
        SCOPED_TRACE(raw);
        EXPECT_FALSE(markdownExportFormatFromRaw(QString::fromLatin1(raw)).has_value());
    }
}

} // namespace
