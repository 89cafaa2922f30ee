/*
 * Builds one finished QuickLookDocument from a file on the calling thread. load() takes the file's
 * facts, turns away special files and picks a reader by category; text files go on to loadText(),
 * which picks again by text format and sets the byte cap. A branch either fills in the content or
 * throws, and the catch in load() turns the exception into a Failure with words and key from
 * failureText(). Shortened text, records and tables carry a notice, while other content over its
 * cap is refused.
 */
#include "quicklook/quicklookdocument.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/base/logging.h"
#include "core/base/previewscope.h"
#include "core/base/tolvaneerror.h"
#include "core/files/fileerror.h"
#include "core/highlight/sourcehighlighter.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/office/pptxparser.h"
#include "core/office/richdocument.h"
#include "core/office/xlsxparser.h"
#include "core/text/textsource.h"
#include "shared-views/filesystem/pathtree.h"
#include "shared-views/textviews/textformat.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextBoundaryFinder>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcQuickLookPreview, TOLVANE_IDENTIFIER_PREFIX ".app.quicklook.Preview", QtInfoMsg)

namespace tolvane {

namespace {

constexpr PreviewScope scope = PreviewScope::quickLook;

// Sets *key on both paths, so the pointer must be valid. The key stays the error's own even where
// errorText() swaps the words: "inspection.too_large" remains the key while the text comes from
// "quicklook.too_large". Exceptions of other types are reported as fileReadUnknown.
QString failureText(const std::exception &error, QString *key)
{
    if (const auto *own = dynamic_cast<const TolvaneError *>(&error)) {
        *key = own->key();
        return QuickLookDocument::errorText(*own);
    }
    const FileError unknown(FileErrorCode::fileReadUnknown);
    *key = unknown.key();
    return unknown.description();
}

// Only regular files reach a reader: a FIFO would block its open until a
// writer comes, and a link to a device would be read as if it were the file.
// Folders keep their branch.
bool isSpecialFile(const QUrl &url)
{
    struct stat info {};
    // stat() follows symbolic links, so a link is judged by its target: one to a regular file
    // passes, one to a device does not.
    if (::stat(QFile::encodeName(url.toLocalFile()).constData(), &info) != 0)
        return false; // the reader reports the missing file in its own words
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

QString lowerExtension(const QUrl &url)
{
    return QFileInfo(url.fileName()).suffix().toLower();
}

// UTF-8 length of the UTF-16 run; an unpaired surrogate becomes U+FFFD (3 bytes).
qint64 utf8Length(QStringView units)
{
    qint64 bytes = 0;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i].unicode();
        if (unit < 0x80)
            bytes += 1;
        else if (unit < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(unit) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1].unicode())) {
            // The pair is one code point of 4 bytes; the extra step keeps its low half from being
            // counted as 3 more.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

// CR and LF are both listed, yet CR LF counts once in limitedPrefix(), because the pair is one
// grapheme cluster and only its CR is tested.
bool isLineBreak(char32_t c)
{
    switch (c) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// The cluster must not be empty, as its first unit is read unchecked. An unpaired surrogate is
// returned as its own value, which is no line break.
char32_t firstCodePoint(QStringView cluster)
{
    if (cluster.size() >= 2 && cluster[0].isHighSurrogate() && cluster[1].isLowSurrogate())
        return QChar::surrogateToUcs4(cluster[0], cluster[1]);
    return cluster[0].unicode();
}

// A reader's error value, thrown as it is.
class ForwardedError : public TolvaneError
{
public:
    // The error must not be null. The base class is built before m_error, so key() and detail()
    // are read before the pointer is moved from.
    explicit ForwardedError(std::shared_ptr<const TolvaneError> error)
        : TolvaneError(error->key(), error->detail())
        , m_error(std::move(error))
    {
    }
    QString description() const override { return m_error->description(); }

private:
    std::shared_ptr<const TolvaneError> m_error;
};

QuickLookDocument::Content unsupported()
{
    return QuickLookDocument::Failure { localizedString("quicklook.needs_app"), QStringLiteral("quicklook.unsupported") };
}

} // namespace

QString QuickLookDocument::errorText(const TolvaneError &error)
{
    // The framework's key, and the extension's own for it.
    static const std::pair<QLatin1String, const char *> ownWords[] = {
        { QLatin1String("inspection.too_large"), "quicklook.too_large" },
        { QLatin1String("quicklook.unsupported"), "quicklook.needs_app" },
    };
    for (const auto &[key, own] : ownWords) {
        if (error.key() == key)
            return localizedMessage(own, error.detail());
    }
    return error.description();
}

QuickLookDocument::Prefix QuickLookDocument::limitedPrefix(const QString &text, qint64 maxUTF8, qsizetype maxLines)
{
    if (text.isEmpty())
        return { text, false };
    qint64 budget = maxUTF8;
    qsizetype lines = 0;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        // Two ASCII units other than CR LF always have a boundary between them,
        // so plain text skips the boundary finder.
        qsizetype end;
        const char16_t unit = text[start].unicode();
        // A following unit of 0x80 or above may belong to the same cluster, as the combining
        // accent U+0301 does after "e", so such a pair goes to the finder, as does CR LF.
        const bool asciiRun = unit < 0x80 && (start + 1 == text.size() || (text[start + 1].unicode() < 0x80 && !(unit == u'\r' && text[start + 1] == u'\n')));
        if (asciiRun) {
            end = start + 1;
        } else {
            clusters.setPosition(start);
            end = clusters.toNextBoundary();
            // toNextBoundary() gives -1 when no boundary is left; taking the rest of the text then
            // keeps the loop moving forward.
            if (end <= start)
                end = text.size();
        }
        const QStringView cluster = QStringView(text).mid(start, end - start);
        budget -= utf8Length(cluster);
        // The cut falls before the cluster that does not fit. With maxUTF8 4, "abé" fits exactly
        // (1 + 1 + 2), while "abcé" brings the budget to -1 and is cut to "abc". With maxLines 2,
        // "a\nb\nc" becomes "a\nb\n"; without the "c" the loop ends first and nothing counts as
        // cut.
        if (budget < 0 || lines >= maxLines)
            return { text.left(start), true };
        if (isLineBreak(firstCodePoint(cluster)))
            ++lines;
        start = end;
    }
    return { text, false };
}

QString QuickLookDocument::tableLimitNotice(qsizetype rows, qsizetype columns)
{
    return localizedString("quicklook.table_limit").arg(QString::number(rows), QString::number(columns));
}

QString QuickLookDocument::caseName(const Content &content)
{
    // The order must follow the alternatives of Content, since index() picks the name: Table has
    // index 2, "table". The assertion below compares only the counts, so two swapped names would
    // still build.
    static const char *const names[] = { "environment", "structured", "table", "log", "source", "workbook", "presentation",
                                         "font", "rich", "archive", "markdown", "image", "failure", "html" };
    static_assert(std::size(names) == std::variant_size_v<Content>);
    return QString::fromLatin1(names[content.index()]);
}

QuickLookDocument QuickLookDocument::loadText(const FileInfoSummary &info, std::stop_token stop)
{
    const QUrl &url = info.url;
    const QString extension = lowerExtension(url);
    const TextFormat format = textFormat(url);
    // The extension, not the format, decides between log and source: the cap, the line limit, the
    // notice and the content case all follow it. A diff without the log extension is thus read up
    // to 204800 bytes (200 << 10). Structured, table and environment files replace the cap with
    // their own.
    const bool isLogFile = extension == QLatin1String("log");
    qint64 cap = isLogFile ? logCap : sourceCap;
    if (format == TextFormat::structured)
        cap = structuredCap;
    else if (format == TextFormat::table)
        cap = tableCap;
    else if (format == TextFormat::environment)
        cap = environmentCap;

    const TextSource source = TextSource::read(url, cap, stop);
    const QString &text = source.decoded().text();
    QuickLookDocument document { info, Failure {}, std::nullopt, {} };

    switch (format) {
    case TextFormat::environment:
        // There is no shortened form here: the parsed entries would carry no sign that some are
        // missing, so a cut file is refused.
        if (source.isTruncated())
            throw PreviewLimitError();
        document.content = Environment { EnvironmentEntry::parse(text, true, stop) };
        return document;
    case TextFormat::structured: {
        const QString rootKey = extension == QLatin1String("plist") ? localizedString("structure.root") : QStringLiteral("$");
        const QByteArray utf8 = text.toUtf8();
        // Asked before the truncation test, so that leading records can still be shown from a cut
        // file; a cut text is not passed on to decode(). When a value comes back, the notice is
        // set whether or not the read was cut.
        if (std::optional<StructuredValue> records = StructuredValue::firstRecords(QByteArrayView(utf8), extension, scope, stop)) {
            document.content = Structured { rootKey, std::move(*records) };
            document.notice = localizedString("quicklook.records_limit");
            document.noticeKey = QStringLiteral("quicklook.records_limit");
            return document;
        }
        if (source.isTruncated())
            throw PreviewLimitError();
        document.content = Structured { rootKey, StructuredValue::decode(QByteArrayView(utf8), extension, scope, stop) };
        return document;
    }
    case TextFormat::table: {
        DelimitedTableReadResult read = DelimitedTable::read(text, url, true, scope, stop);
        if (!read.table) {
            if (read.error)
                throw ForwardedError(read.error);
            throw FileError(FileErrorCode::fileReadCorruptFile);
        }
        // The reader saw only the text up to tableCap. If it calls the table complete although the
        // read was cut, nothing would tell that rows are missing, so the file is refused. A table
        // the reader left incomplete goes on with a notice.
        if (source.isTruncated() && read.table->isComplete())
            throw PreviewLimitError();
        if (!read.table->isComplete()) {
            document.notice = tableLimitNotice(read.table->rowCount(), read.table->headers().size());
            document.noticeKey = QStringLiteral("quicklook.table_limit");
        }
        document.content = Table { std::move(*read.table) };
        return document;
    }
    case TextFormat::log:
    case TextFormat::diff:
    case TextFormat::source: {
        // The cap is applied again to the decoded text, whose UTF-8 form can be longer than the
        // bytes read: an "é" stored as one Latin-1 byte takes 2. Either cut sets the notice.
        Prefix kept = limitedPrefix(text, cap, isLogFile ? logLineLimit : sourceLineLimit);
        if (source.isTruncated() || kept.wasCut) {
            const char *key = isLogFile ? "quicklook.log_limit" : "quicklook.source_limit";
            document.notice = localizedString(key);
            document.noticeKey = QString::fromLatin1(key);
        }
        if (isLogFile)
            document.content = Log { std::move(kept.text) };
        else
            document.content = Source { std::move(kept.text), SourceHighlighter::language(url) };
        return document;
    }
    }
    Q_UNREACHABLE();
    return document;
}

QuickLookDocument QuickLookDocument::load(const QUrl &url, std::stop_token stop, QThread *owner)
{
    FileInfoSummary info = FileInfoSummary::load(url);
    QuickLookDocument document { info, Failure {}, std::nullopt, {} };
    try {
        if (info.category != FileCategory::folder && isSpecialFile(url))
            throw FileError(FileErrorCode::fileReadCorruptFile);
        switch (info.category) {
        case FileCategory::markdown: {
            const TextSource source = TextSource::read(url, markdownCap, stop);
            if (source.isTruncated())
                throw PreviewLimitError();
            document.content = Markdown { source.decoded().text() };
            break;
        }
        case FileCategory::html: {
            const QFileInfo file(url.toLocalFile());
            if (!file.exists())
                throw FileError(FileErrorCode::fileReadNoSuchFile);
            if (file.size() > htmlLimit)
                throw PreviewLimitError();
            document.content = Html {};
            break;
        }
        case FileCategory::image: {
            QImage image = ImageProcessingEngine::thumbnail(url, imageMaxPixels, stop);
            // Tested before isNull(), so that an empty image from a stopped decode is reported as
            // a cancellation and not as a corrupt file.
            if (stop.stop_requested())
                throw CancellationError();
            if (image.isNull())
                throw FileError(FileErrorCode::fileReadCorruptFile);
            document.content = Image { std::move(image) };
            break;
        }
        case FileCategory::text:
            return loadText(info, stop);
        case FileCategory::archive:
        {
            auto archive = std::make_shared<ArchiveInspector>(ArchiveInspector::inspect(url, scope, stop));
            auto tree = std::make_shared<const PathTree>(PathTree::build(archive->entries(), {}, stop));
            document.content = Archive { std::move(archive), std::move(tree) };
            break;
        }
        case FileCategory::spreadsheet:
            document.content = Workbook { std::make_shared<XLSXParser>(XLSXParser::open(url, scope, stop)) };
            break;
        case FileCategory::font:
            document.content = Font { FontInspector::faces(url, scope, stop) };
            break;
        case FileCategory::richDocument:
            document.content = Rich { RichDocument::read(url, scope, stop, owner).text() };
            break;
        case FileCategory::presentation:
            document.content = Presentation { std::make_shared<PPTXParser>(PPTXParser::open(url, scope, stop)) };
            break;
        case FileCategory::pdf:
        case FileCategory::video:
        case FileCategory::audio:
        case FileCategory::folder:
        case FileCategory::bundleInfo:
        case FileCategory::unknown:
            document.content = unsupported();
            break;
        }
    } catch (const std::exception &error) {
        Failure failure;
        failure.message = failureText(error, &failure.key);
        // A cancellation becomes a Failure like other errors but is not logged, as it says nothing
        // about the file.
        if (!dynamic_cast<const CancellationError *>(&error))
            qCCritical(lcQuickLookPreview, "Preview failed: %s", error.what());
        document.content = std::move(failure);
        // A Failure carries no notice; info is kept, so the file's facts remain available beside
        // the message.
        document.notice.reset();
        document.noticeKey.clear();
    }
    return document;
}

} // namespace tolvane
