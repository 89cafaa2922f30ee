// Reading by extension, the Quick Look size rules, the sandboxed converter of
// Word and OpenDocument files, atomic writes and the PDF pages.
#include "core/office/richdocument.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/files/userfile.h"
#include "core/files/previewdirectory.h"
#include "core/files/savefile.h"
#include "core/inspectors/inspectioncommand.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/ziparchive.h"
#include "core/office/docxreader.h"
#include "core/office/rtfreader.h"
#include "core/office/rtfwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

namespace {

constexpr qint64 quickLookFileLimit = 16 << 20;
constexpr qint64 applicationFileLimit = 256 << 20;
constexpr qint64 attachmentLimit = 32 << 20;
constexpr qint64 converterOutputLimit = 32 << 20;
constexpr int quickLookFolderItems = 256;
constexpr std::chrono::seconds converterTimeout { 20 };
// The text area of an A4 page with 42 pt margins, in points.
constexpr double pageWidth = 511;
constexpr double pageHeight = 758;
constexpr double pageMargin = 42;

const QString textPart = QStringLiteral("TXT.rtf");
const QString officeTool = QStringLiteral("/usr/bin/soffice");

QString &sandbox()
{
    static QString path = QStringLiteral("/usr/bin/bwrap");
    return path;
}

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("rich.unreadable"));
}

enum class Kind { rtf, rtfd, doc, docx, odt };

Kind kindOf(const QString &path, PreviewScope scope)
{
    const QString extension = QFileInfo(QDir::cleanPath(path)).suffix().toLower();
    if (extension == QStringLiteral("rtf"))
        return Kind::rtf;
    if (extension == QStringLiteral("rtfd"))
        return Kind::rtfd;
    if (extension == QStringLiteral("doc"))
        return Kind::doc;
    if (extension == QStringLiteral("docx"))
        return Kind::docx;
    if (extension == QStringLiteral("odt") && scope == PreviewScope::application)
        return Kind::odt;
    unreadable();
}

QByteArray readFile(const QString &path, qint64 limit)
{
    const UserFile file(path);
    if (file.size() > limit)
        throw PreviewLimitError();
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        throw PreviewLimitError();
    return bytes;
}

void checkFileSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError::failedRead(path);
    if (info.size() > quickLookFileLimit)
        throw PreviewLimitError();
}

void checkPackageBudget(const ZipArchive &archive)
{
    qint64 left = quickLookFileLimit;
    for (const ZipArchive::Entry &entry : archive.entries()) {
        if (entry.isLink || entry.bytes > left)
            throw PreviewLimitError();
        left -= entry.bytes;
    }
}

// An RTFD folder's direct items: plain regular files, at most 256 of them
// and 16 MiB in all.
void checkFolderBudget(const QString &path, const std::stop_token &stop)
{
    std::error_code error;
    std::filesystem::directory_iterator items(path.toStdString(), error);
    if (error)
        unreadable();
    int count = 0;
    qint64 left = quickLookFileLimit;
    for (const std::filesystem::directory_entry &item : items) {
        throwIfCancelled(stop);
        if (++count > quickLookFolderItems)
            throw PreviewLimitError();
        const std::filesystem::file_status status = item.symlink_status(error);
        if (error || !std::filesystem::is_regular_file(status))
            unreadable();
        const auto size = item.file_size(error);
        if (error || qint64(size) > left)
            throw PreviewLimitError();
        left -= qint64(size);
    }
}

// An RTFD attachment by its plain name: a regular file directly in the
// folder, opened without following links.
QByteArray attachment(int folder, const QString &name)
{
    if (name.isEmpty() || name.contains(u'/') || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(QChar(0)))
        return {};
    try {
        const UserFile file(folder, QFile::encodeName(name), name, UserFile::Kind::regularFile, UserFile::LastLink::refuse);
        return file.size() <= attachmentLimit ? file.read(attachmentLimit) : QByteArray();
    } catch (const FileError &) {
        return {};
    }
}

RichDocument readRtfd(const QString &path, PreviewScope scope, const std::stop_token &stop)
{
    const int folder = UserFile(path, UserFile::Kind::folder).release();
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer { folder };
    const QByteArray text = attachment(folder, textPart);
    if (text.isEmpty())
        unreadable();
    RtfReader::Result result = RtfReader::read(
        text, scope, [folder](const QString &name) { return attachment(folder, name); }, stop);
    return RichDocument(std::move(result.text), result.attributes);
}

QString filterOf(const QString &path)
{
    const QByteArray head = UserFile(path).read(8);
    if (head == QByteArray::fromHex("d0cf11e0a1b11ae1"))
        return QStringLiteral("MS Word 97");
    if (head.startsWith("PK\x03\x04")) {
        const ZipArchive archive(path, PreviewScope::application);
        if (archive.find(QStringLiteral("mimetype")) && archive.data(QStringLiteral("mimetype"), 256).trimmed() == "application/vnd.oasis.opendocument.text")
            return QStringLiteral("writer8");
        return QStringLiteral("MS Word 2007 XML");
    }
    if (head.startsWith("{\\rtf"))
        return {};
    unreadable();
}

// LibreOffice converts the file to RTF inside a sandbox without network:
// converting may fetch linked remote images otherwise.
RichDocument convert(const QString &path, const std::stop_token &stop)
{
    const QString filter = filterOf(path);
    if (filter.isEmpty()) {
        RtfReader::Result result = RtfReader::read(readFile(path, converterOutputLimit), PreviewScope::application, {}, stop);
        return RichDocument(std::move(result.text), {});
    }
    const QString extension = filter == QStringLiteral("MS Word 97") ? QStringLiteral("doc")
        : filter == QStringLiteral("writer8")                        ? QStringLiteral("odt")
                                                                     : QStringLiteral("docx");
    PreviewDirectory scratch(QUrl::fromLocalFile(QDir::tempPath()));
    const QString root = scratch.url().toLocalFile();
    if (!QDir(root).mkdir(QStringLiteral("out")))
        throw InspectionError(QStringLiteral("inspection.command_failed"), QStringLiteral("no scratch folder"));
    const QString input = root + QStringLiteral("/input.") + extension;
    const QStringList arguments = { QStringLiteral("--unshare-net"), QStringLiteral("--die-with-parent"), QStringLiteral("--ro-bind"), QStringLiteral("/"),
        QStringLiteral("/"), QStringLiteral("--dev"), QStringLiteral("/dev"), QStringLiteral("--proc"), QStringLiteral("/proc"), QStringLiteral("--tmpfs"),
        QStringLiteral("/tmp"), QStringLiteral("--bind"), root, root, QStringLiteral("--ro-bind"), path, input, officeTool, QStringLiteral("--headless"),
        QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(root + QStringLiteral("/profile")).toString(QUrl::FullyEncoded),
        QStringLiteral("--infilter=") + filter, QStringLiteral("--convert-to"), QStringLiteral("rtf"), QStringLiteral("--outdir"),
        root + QStringLiteral("/out"), input };
    InspectionCommand command;
    try {
        command = InspectionCommand::run(sandbox(), arguments, converterTimeout, 1 << 20, InspectionCommand::OutputTarget::discard(), stop);
    } catch (const std::system_error &error) {
        throw InspectionError(QStringLiteral("inspection.command_failed"), QString::fromLocal8Bit(error.what()));
    }
    if (command.status != 0)
        throw InspectionError(QStringLiteral("inspection.command_failed"), command.diagnostics);
    // LibreOffice exits 0 when it cannot load its input; it just writes nothing.
    const QString output = root + QStringLiteral("/out/input.rtf");
    const QFileInfo written(output);
    if (!written.isFile() || written.isSymLink())
        throw InspectionError(QStringLiteral("inspection.command_failed"), command.diagnostics);
    if (written.size() > converterOutputLimit)
        throw PreviewLimitError();
    const QByteArray rtf = readFile(output, converterOutputLimit);
    if (rtf.isEmpty())
        unreadable();
    RtfReader::Result result = RtfReader::read(rtf, PreviewScope::application, {}, stop);
    return RichDocument(std::move(result.text), {});
}

RichDocument readDocx(const QString &path, PreviewScope scope, const std::stop_token &stop)
{
    try {
        const ZipArchive archive(path, scope, stop);
        if (scope == PreviewScope::quickLook)
            checkPackageBudget(archive);
        return RichDocument(DocxReader::read(archive, stop), {});
    } catch (const CancellationError &) {
        throw;
    } catch (const TolvaneError &) {
        if (scope == PreviewScope::quickLook)
            throw;
    }
    return convert(path, stop);
}

RichDocument readKind(Kind kind, const QString &path, PreviewScope scope, const std::stop_token &stop)
{
    switch (kind) {
    case Kind::rtf: {
        RtfReader::Result result
            = RtfReader::read(readFile(path, scope == PreviewScope::quickLook ? quickLookFileLimit : applicationFileLimit), scope, {}, stop);
        return RichDocument(std::move(result.text), result.attributes);
    }
    case Kind::rtfd:
        return readRtfd(path, scope, stop);
    case Kind::docx:
        return readDocx(path, scope, stop);
    case Kind::doc:
    case Kind::odt:
        if (scope == PreviewScope::quickLook)
            throw InspectionError(QStringLiteral("quicklook.unsupported"));
        return convert(path, stop);
    }
    unreadable();
}

[[noreturn]] void writeFailed(int error, const QString &detail)
{
    throw FileError(error == EACCES || error == EPERM || error == EROFS ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown, detail);
}

void saveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        writeFailed(file.error() == QFileDevice::PermissionsError ? EACCES : error, file.errorString());
    }
    if (file.write(bytes) != bytes.size() || !commitSaveFile(file))
        writeFailed(file.error() == QFileDevice::PermissionsError ? EACCES : EIO, file.errorString());
}

// Writes the folder beside path, then swaps it in; the old folder goes last.
void saveFolder(const QString &path, const QByteArray &text, const std::vector<std::pair<QString, QByteArray>> &attachments)
{
    const QFileInfo target(path);
    QByteArray pattern = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        writeFailed(errno, QString::fromLocal8Bit(pattern));
    const QString staging = QFile::decodeName(pattern);
    auto discard = [&] { std::filesystem::remove_all(staging.toStdString()); };
    try {
        saveFile(staging + u'/' + textPart, text);
        for (const auto &[name, bytes] : attachments)
            saveFile(staging + u'/' + name, bytes);
    } catch (...) {
        discard();
        throw;
    }
    const QByteArray destination = QFile::encodeName(target.absoluteFilePath());
    if (::renameat2(AT_FDCWD, pattern.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EEXIST || ::renameat2(AT_FDCWD, pattern.constData(), AT_FDCWD, destination.constData(), RENAME_EXCHANGE) != 0) {
        const int error = errno;
        discard();
        writeFailed(error, target.absoluteFilePath());
    }
    discard();
}

} // namespace

QString RichDocument::sandboxTool()
{
    return sandbox();
}

void RichDocument::setSandboxTool(const QString &path)
{
    sandbox() = path;
}

RichDocument RichDocument::read(const QUrl &url, PreviewScope scope, std::stop_token stop, QThread *owner)
{
    const QString path = url.toLocalFile();
    const Kind kind = kindOf(path, scope);
    throwIfCancelled(stop);
    if (scope == PreviewScope::quickLook) {
        if (kind == Kind::rtfd)
            checkFolderBudget(path, stop);
        else
            checkFileSize(path);
    }
    RichDocument document = readKind(kind, path, scope, stop);
    throwIfCancelled(stop);
    document.m_text->moveToThread(owner ? owner : QThread::currentThread());
    return document;
}

void RichDocument::write(const QTextDocument &text, const QUrl &url) const
{
    const QString path = url.toLocalFile();
    const QString extension = QFileInfo(QDir::cleanPath(path)).suffix().toLower();
    if (extension == QStringLiteral("rtf")) {
        saveFile(path, RtfWriter::write(text, m_attributes));
    } else if (extension == QStringLiteral("rtfd")) {
        std::vector<std::pair<QString, QByteArray>> attachments;
        const QByteArray rtf
            = RtfWriter::write(text, m_attributes, [&](const QString &name, const QByteArray &bytes) { attachments.emplace_back(name, bytes); });
        saveFolder(QDir::cleanPath(path), rtf, attachments);
    } else {
        throw FileError(FileErrorCode::fileWriteUnsupportedScheme);
    }
}

QByteArray RichDocument::pdf(const QTextDocument &text, std::stop_token stop, const std::function<void(int page, int pages)> &progress)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        std::unique_ptr<QTextDocument> pages(text.clone());
        pages->documentLayout()->setPaintDevice(&writer);
        pages->setDocumentMargin(0);
        pages->setPageSize(QSizeF(pageWidth, pageHeight));
        QPainter painter;
        if (!painter.begin(&writer))
            throw InspectionError(QStringLiteral("rich.pdf_failed"));
        QAbstractTextDocumentLayout::PaintContext context;
        QPalette light;
        light.setColor(QPalette::Text, Qt::black);
        light.setColor(QPalette::WindowText, Qt::black);
        context.palette = light;
        const int count = std::max(1, pages->pageCount());
        for (int page = 0; page < count; ++page) {
            throwIfCancelled(stop);
            if (progress)
                progress(page, count);
            if (page > 0 && !writer.newPage())
                throw InspectionError(QStringLiteral("rich.pdf_failed"));
            painter.save();
            painter.translate(pageMargin, pageMargin - page * pageHeight);
            context.clip = QRectF(0, page * pageHeight, pageWidth, pageHeight);
            painter.setClipRect(context.clip);
            pages->documentLayout()->draw(&painter, context);
            painter.restore();
        }
        if (!painter.end())
            throw InspectionError(QStringLiteral("rich.pdf_failed"));
    }
    if (!bytes.startsWith("%PDF"))
        throw InspectionError(QStringLiteral("rich.pdf_failed"));
    return bytes;
}

} // namespace tolvane
