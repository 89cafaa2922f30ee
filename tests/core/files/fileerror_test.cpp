#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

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

TEST(FileError, EveryKeyHasATextInBothExecutables)
{
    const char *tables[2] = { APP_FILEERROR_QM, QUICKLOOK_FILEERROR_QM };
    for (const char *table : tables) {
        SCOPED_TRACE(table);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(table)));
        QCoreApplication::installTranslator(&translator);
        for (FileErrorCode code : allFileErrorCodes) {
            const FileError error(code, QStringLiteral("/tmp/x"));
            EXPECT_EQ(error.code(), code);
            EXPECT_NE(error.description().section(QLatin1Char('\n'), 0, 0), error.key());
            EXPECT_TRUE(error.description().endsWith(QLatin1String("\n/tmp/x")));
        }
        const CancellationError cancelled;
        EXPECT_NE(cancelled.description(), cancelled.key());
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
} // namespace tolvane
