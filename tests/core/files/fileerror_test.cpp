#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(FileError, RawValuesRoundTripAndKeysAreDistinct)
{
    QSet<QString> keys;
    for (FileErrorCode code : allFileErrorCodes) {
        SCOPED_TRACE(toRaw(code));
        EXPECT_EQ(fileErrorCodeFromRaw(toRaw(code)), code);
        keys.insert(QString::fromLatin1(fileErrorKey(code)));
    }
    EXPECT_EQ(keys.size(), qsizetype(allFileErrorCodes.size()));
    EXPECT_EQ(fileErrorCodeFromRaw(0), std::nullopt);
    EXPECT_EQ(toRaw(FileErrorCode::fileReadNoPermission), 257);
    EXPECT_EQ(toRaw(FileErrorCode::fileWriteUnknown), 512);
}

// The texts themselves are checked by the localisation catalogue test.
TEST(FileError, DescriptionIsTheTextThenThePath)
{
    for (FileErrorCode code : allFileErrorCodes) {
        const FileError error(code, QStringLiteral("/tmp/x"));
        SCOPED_TRACE(error.key().toStdString());
        EXPECT_EQ(error.code(), code);
        EXPECT_EQ(error.description(), error.key() + QStringLiteral("\n/tmp/x"));
    }
    const CancellationError cancelled;
    EXPECT_EQ(cancelled.description(), cancelled.key());
}

} // namespace
} // namespace tolvane
