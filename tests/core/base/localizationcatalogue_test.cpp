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
#include <QFileInfo>
#include <QHash>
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

// One message of a catalogue source: its id, its text (the first form of a
// counted one), whether it counts something, its plural forms and whether
// its translation is finished.
struct Message
{
    QString id;
    QString text;
    bool counted = false;
    QStringList forms;
    bool finished = true;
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
    bool inTranslation = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
            inTranslation = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            Message message;
            message.id = xml.attributes().value(QLatin1String("id")).toString();
            message.counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back(message);
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            messages.back().finished = type != QLatin1String("unfinished") && type != QLatin1String("vanished") && type != QLatin1String("obsolete");
            if (messages.back().counted) {
                inTranslation = true;
            } else {
                messages.back().text = xml.readElementText();
            }
        } else if (xml.name() == QLatin1String("numerusform") && inTranslation) {
            messages.back().forms << xml.readElementText();
            if (messages.back().forms.size() == 1)
                messages.back().text = messages.back().forms.front();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// A catalogue source's language: "menus_de.ts" holds German, "menus.ts" English.
QString languageOfCatalogue(const QString &path)
{
    const QString name = QFileInfo(path).completeBaseName();
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    return underscore < 0 ? QStringLiteral("en") : name.mid(underscore + 1);
}

// The catalogue sources of one executable, by language.
QMap<QString, QStringList> cataloguesByLanguage(const char *sources)
{
    QMap<QString, QStringList> byLanguage;
    for (const QString &path : QString::fromLatin1(sources).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        byLanguage[languageOfCatalogue(path)] << path;
    return byLanguage;
}

// The placeholders of a text, sorted: "%1", "%L2", "%n".
QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured(0).remove(QLatin1Char('L'));
    found.sort();
    return found;
}

// How many plural forms Qt's rules give a language.
int pluralFormsOf(const QString &language)
{
    static const QSet<QString> one { QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("vi"),
        QStringLiteral("tr") };
    if (one.contains(language))
        return 1;
    if (language == QLatin1String("ru") || language == QLatin1String("pl"))
        return 3;
    if (language == QLatin1String("ar"))
        return 6;
    return 2;
}

// What is wrong with the translations of the English messages into one
// language's messages: ids without a finished translation, placeholders
// missing or added, plural texts without their forms.
QStringList translationFaults(const std::vector<Message> &english, const std::vector<Message> &translated, const QString &language)
{
    QHash<QString, const Message *> byId;
    for (const Message &message : translated)
        byId.insert(message.id, &message);
    QStringList faults;
    for (const Message &source : english) {
        const Message *target = byId.value(source.id);
        if (!target) {
            faults << source.id + QStringLiteral(": no translation");
            continue;
        }
        if (!target->finished || target->text.trimmed().isEmpty()) {
            faults << source.id + QStringLiteral(": unfinished");
            continue;
        }
        if (source.counted != target->counted) {
            faults << source.id + (source.counted ? QStringLiteral(": counts something but has no plural forms") : QStringLiteral(": has plural forms of a text that counts nothing"));
            continue;
        }
        if (source.counted && target->forms.size() != pluralFormsOf(language))
            faults << source.id + QStringLiteral(": %1 plural forms where %2 has %3").arg(target->forms.size()).arg(language).arg(pluralFormsOf(language));
        // A plural form may say its number in words ("one file"), not with %n.
        const auto compared = [counted = source.counted](QStringList placeholders) {
            if (counted)
                placeholders.removeAll(QStringLiteral("%n"));
            return placeholders;
        };
        const QStringList texts = source.counted ? target->forms : QStringList { target->text };
        for (const QString &text : texts) {
            if (compared(placeholdersOf(text)) != compared(placeholdersOf(source.text))) {
                faults << source.id + QStringLiteral(": placeholders ") + placeholdersOf(text).join(u' ') + QStringLiteral(" where the English has ")
                        + placeholdersOf(source.text).join(u' ');
                break;
            }
        }
    }
    return faults;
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
        // Each language's tables are loaded together, over English.
        const QMap<QString, QStringList> byLanguage = cataloguesByLanguage(executable.sources);
        for (auto language = byLanguage.cbegin(); language != byLanguage.cend(); ++language) {
            const QMap<QString, QStringList> twice = keysKeptTwice(language.value());
            for (auto it = twice.cbegin(); it != twice.cend(); ++it)
                ADD_FAILURE() << language.key().toStdString() << ": " << it.key().toStdString() << " is kept " << it.value().size()
                              << " times: " << it.value().join(QStringLiteral(" | ")).toStdString();
        }
    }
}

// Every interface language the language menu offers has every id of the
// English tables an executable loads, finished, with the same placeholders
// and, where the text counts something, the language's plural forms.
TEST(LocalizationCatalogue, EveryOfferedLanguageTranslatesEveryText)
{
    for (const Executable &executable : executables) {
        SCOPED_TRACE(executable.name);
        const QMap<QString, QStringList> byLanguage = cataloguesByLanguage(executable.sources);
        std::vector<Message> english;
        for (const QString &path : byLanguage.value(QStringLiteral("en"))) {
            const std::vector<Message> messages = messagesOf(path);
            english.insert(english.end(), messages.begin(), messages.end());
        }
        ASSERT_GT(english.size(), 100u);
        for (const QString &language : offeredInterfaceLanguages()) {
            if (language == QLatin1String("en"))
                continue;
            SCOPED_TRACE(language.toStdString());
            std::vector<Message> translated;
            for (const QString &path : byLanguage.value(language)) {
                const std::vector<Message> messages = messagesOf(path);
                translated.insert(translated.end(), messages.begin(), messages.end());
            }
            const QStringList faults = translationFaults(english, translated, language);
            EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, the first: " << faults.mid(0, 20).join(u'\n').toStdString();
        }
    }
}

// The translation check itself, on small catalogues: each kind of fault is
// found, and a sound translation passes.
TEST(LocalizationCatalogue, TheTranslationCheckFindsEachKindOfFault)
{
    const auto message = [](const char *id, const char *text, bool counted = false, QStringList forms = {}, bool finished = true) {
        Message m { QString::fromLatin1(id), QString::fromUtf8(text), counted, std::move(forms), finished };
        if (counted && !m.forms.isEmpty())
            m.text = m.forms.front();
        return m;
    };
    const std::vector<Message> english { message("a.open", "Open"), message("a.size_fmt", "%1 of %2"),
        message("a.count", "%n characters", true, { QStringLiteral("%n character"), QStringLiteral("%n characters") }) };
    const std::vector<Message> sound { message("a.open", "Öffnen"), message("a.size_fmt", "%2: %1"),
        message("a.count", "", true, { QStringLiteral("%n Zeichen"), QStringLiteral("%n Zeichen") }) };
    EXPECT_TRUE(translationFaults(english, sound, QStringLiteral("de")).isEmpty()) << translationFaults(english, sound, QStringLiteral("de")).join(u'\n').toStdString();

    const struct {
        const char *name;
        std::vector<Message> translated;
        const char *language;
        const char *fault;
    } cases[] = {
        { "missing", { sound[1], sound[2] }, "de", "a.open: no translation" },
        { "unfinished", { message("a.open", "Öffnen", false, {}, false), sound[1], sound[2] }, "de", "a.open: unfinished" },
        { "placeholder_lost", { sound[0], message("a.size_fmt", "%1 von"), sound[2] }, "de", "a.size_fmt: placeholders %1 where the English has %1 %2" },
        { "placeholder_added", { sound[0], message("a.size_fmt", "%1 von %2 %3"), sound[2] }, "de", "a.size_fmt: placeholders %1 %2 %3 where the English has %1 %2" },
        { "no_forms", { sound[0], sound[1], message("a.count", "%n Zeichen") }, "de", "a.count: counts something but has no plural forms" },
        { "too_few_forms", { sound[0], sound[1], sound[2] }, "ru", "a.count: 2 plural forms where ru has 3" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(translationFaults(english, row.translated, QString::fromLatin1(row.language)).contains(QString::fromUtf8(row.fault)))
            << translationFaults(english, row.translated, QString::fromLatin1(row.language)).join(u'\n').toStdString();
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
