#include "core/markdown/markdownexportformat.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The raw value is what a hand-off sends as its format.
TEST(MarkdownExportFormat, RawValuesAreTheSentNamesInOrder)
{
    const char *expected[] = { "pdf", "png", "html", "docx" };
    ASSERT_EQ(std::size(expected), allMarkdownExportFormats.size());
    for (size_t i = 0; i < allMarkdownExportFormats.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        const MarkdownExportFormat format = allMarkdownExportFormats[i];
        EXPECT_EQ(toRaw(format), QLatin1String(expected[i]));
        EXPECT_EQ(id(format), toRaw(format));
    }
}

} // namespace
