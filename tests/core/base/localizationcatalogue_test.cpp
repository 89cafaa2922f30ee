// The catalogue: every localisation key the framework uses has a text in the
// string tables of both executables, so neither shows a bare key, and among
// the tables one executable loads each key has one home and one text.
#include "core/base/localization.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/defaultapps/managedfiletypegroup.h"
#include "core/files/fileerror.h"
#include "core/previewactions/previewactionregistry.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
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
    const char *sources;
};

const Executable executables[] = { { "brevix", APP_QM_FILES, APP_TS_FILES }, { "BrevixQuickLook", QUICKLOOK_QM_FILES, QUICKLOOK_TS_FILES } };

// One message of a catalogue source: its id and English text.
struct Message
{
    QString id;
    QString text;
};

std::vector<Message> messagesOf(const QString &path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message"))
            messages.push_back({ xml.attributes().value(QLatin1String("id")).toString(), {} });
        else if (xml.name() == QLatin1String("translation") && !messages.empty())
            messages.back().text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Every key kept in more than one place among the catalogues at paths, with
// each place ("chrome.ts: Copy Value"), in the order found.
QMap<QString, QStringList> keysKeptTwice(const QStringList &paths)
{
    QMap<QString, QStringList> places;
    for (const QString &path : paths) {
        for (const Message &message : messagesOf(path))
            places[message.id] << QDir(QStringLiteral(TOLVANE_SOURCE_DIR)).relativeFilePath(path) + QStringLiteral(": ") + message.text;
    }
    QMap<QString, QStringList> twice;
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        if (it.value().size() > 1)
            twice.insert(it.key(), it.value());
    }
    return twice;
}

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

// Refusals that send the user to the application read differently in the
// extension: it says them with ids of its own, beside the framework's one text.
TEST(LocalizationCatalogue, TheExtensionWordsItsLimitsItsOwnWay)
{
    const std::pair<const char *, const char *> pairs[] = {
        { "inspection.too_large", "quicklook.too_large" },
        { "quicklook.unsupported", "quicklook.needs_app" },
        { "error.load_failed", "quicklook.load_failed" },
    };
    for (const auto &[framework, own] : pairs) {
        SCOPED_TRACE(framework);
        QString texts[2];
        for (int i = 0; i < 2; ++i) {
            const Tables tables(executables[i].tables);
            texts[i] = localizedString(framework);
            EXPECT_NE(texts[i], QLatin1String(framework)) << executables[i].name;
        }
        EXPECT_EQ(texts[0], texts[1]) << "one text of the framework's key";
        const Tables extension(executables[1].tables);
        EXPECT_NE(localizedString(own), QLatin1String(own));
        EXPECT_NE(localizedString(own), texts[1]);
    }
}

// A key kept twice among the tables one executable loads shows whichever
// table was installed last; texts that drift apart then change at random.
TEST(LocalizationCatalogue, EachKeyHasOneHomeAmongTheTablesAnExecutableLoads)
{
    for (const Executable &executable : executables) {
        SCOPED_TRACE(executable.name);
        const QStringList sources = QString::fromLatin1(executable.sources).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const char *folder : { "/core/i18n/", "/shared-views/i18n/" }) {
            EXPECT_TRUE(std::any_of(sources.cbegin(), sources.cend(), [folder](const QString &path) { return path.contains(QLatin1String(folder)); }))
                << "no catalogue of " << folder;
        }
        const QMap<QString, QStringList> twice = keysKeptTwice(sources);
        for (auto it = twice.cbegin(); it != twice.cend(); ++it)
            ADD_FAILURE() << it.key().toStdString() << " is kept " << it.value().size() << " times: " << it.value().join(QStringLiteral(" | ")).toStdString();
    }
}

// The check itself: two texts of one key in two catalogues are found, and one
// text in one catalogue is not.
TEST(LocalizationCatalogue, TheHomeCheckFindsAKeyKeptTwice)
{
    const QString dir = test::makeTempDir();
    const auto write = [&dir](const char *name, const char *messages) {
        QFile file(dir + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">\n<context>\n<name></name>\n")
            + messages + "</context>\n</TS>\n");
        return file.fileName();
    };
    const QString a = write("a.ts", "<message id=\"text.copy_value\"><source>Copy value</source><translation>Copy value</translation></message>\n"
                                    "<message id=\"a.only\"><source>A</source><translation>A</translation></message>\n");
    const QString b = write("b.ts", "<message id=\"text.copy_value\"><source>Copy Value</source><translation>Copy Value</translation></message>\n");
    const QMap<QString, QStringList> twice = keysKeptTwice({ a, b });
    EXPECT_EQ(twice.keys(), QStringList { QStringLiteral("text.copy_value") });
    EXPECT_EQ(twice.value(QStringLiteral("text.copy_value")).size(), 2);
    EXPECT_TRUE(keysKeptTwice({ a }).isEmpty());
}

} // namespace
