// The catalogue: every localisation key the framework uses has a text in the
// string tables of both executables, so neither shows a bare key.
#include "core/base/localization.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/defaultapps/managedfiletypegroup.h"
#include "core/files/fileerror.h"
#include "core/previewactions/previewactionregistry.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tolvane;

namespace {

// Keys written where the framework's code hands them over: to an error's
// constructor or to the lookup functions. Comment lines are passed over.
QSet<QString> keysInSources()
{
    static const QRegularExpression use(QStringLiteral(
        R"re((?:Error|localizedString|localizedMessage|qtTrId)\s*\(\s*(?:QStringLiteral\s*\(\s*)?"([a-z][a-z0-9_]*(?:\.[a-z0-9_]+)+)")re"));
    QSet<QString> keys;
    for (const char *folder : { "core", "platform", "shared-views" }) {
        QDirIterator it(QStringLiteral(TOLVANE_SOURCE_DIR "/") + QLatin1String(folder), { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                ADD_FAILURE() << file.fileName().toStdString();
            QStringList code;
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                const QString start = line.trimmed();
                if (!start.startsWith(QLatin1String("//")) && !start.startsWith(QLatin1Char('*')))
                    code.append(line);
            }
            for (auto match = use.globalMatch(code.join(QLatin1Char('\n'))); match.hasNext();)
                keys.insert(match.next().captured(1));
        }
    }
    return keys;
}

// Keys the framework keeps in tables, from the tables themselves.
QSet<QString> keysInTables()
{
    QSet<QString> keys;
    for (const FileErrorCode code : allFileErrorCodes)
        keys.insert(QString::fromLatin1(fileErrorKey(code)));
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups())
        keys.insert(group.titleKey);
    for (const FileCategory category : allFileCategories) {
        for (const PreviewActionDescriptor &action : PreviewActionRegistry().actions(category))
            keys.insert(action.titleKey);
    }
    keys.insert(CancellationError().key());
    keys.insert(PreviewLimitError().key());
    return keys;
}

// The compiled string tables of one executable, installed while it lives.
class Tables
{
public:
    explicit Tables(const char *files)
    {
        for (const QString &path : QString::fromLatin1(files).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(path))
                ADD_FAILURE() << "cannot load " << path.toStdString();
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        }
    }
    ~Tables()
    {
        for (const auto &translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
    }
    Tables(const Tables &) = delete;
    Tables &operator=(const Tables &) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

struct Executable
{
    const char *name;
    const char *tables;
};

const Executable executables[] = { { "brevix", APP_QM_FILES }, { "BrevixQuickLook", QUICKLOOK_QM_FILES } };

TEST(LocalizationCatalogue, TheSourceScanFindsKeysOfEveryKind)
{
    const QSet<QString> keys = keysInSources();
    for (const char *key : { "archive.conflict", "inspection.timeout", "env.mask", "log.debug", "structure.line_error", "markdown.png_dimensions",
             "settings.no_app", "error.cancelled", "inspection.too_large" })
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
}

TEST(LocalizationCatalogue, EveryFrameworkKeyHasATextInBothExecutables)
{
    const QSet<QString> keys = keysInSources() | keysInTables();
    for (const Executable &executable : executables) {
        SCOPED_TRACE(executable.name);
        const Tables tables(executable.tables);
        for (const QString &key : keys) {
            const QString text = localizedString(key);
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            EXPECT_NE(text, key) << key.toStdString();
        }
    }
}

TEST(LocalizationCatalogue, WithoutTablesTheKeyStandsForItsText)
{
    EXPECT_EQ(localizedString("inspection.too_large"), QStringLiteral("inspection.too_large"));
    EXPECT_EQ(localizedMessage("inspection.too_large", QStringLiteral("detail")), QStringLiteral("inspection.too_large\ndetail"));
}

// Refusals that send the user to the application read differently in the extension.
TEST(LocalizationCatalogue, TheExtensionWordsItsLimitsItsOwnWay)
{
    for (const char *key : { "inspection.too_large" }) {
        SCOPED_TRACE(key);
        QString texts[2];
        for (int i = 0; i < 2; ++i) {
            const Tables tables(executables[i].tables);
            texts[i] = localizedString(key);
        }
        EXPECT_NE(texts[0], texts[1]);
    }
}

} // namespace
