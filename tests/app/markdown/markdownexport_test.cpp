#include "app/markdown/markdownexport.h"

#include "core/files/fileerror.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QUrlQuery>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{ }

namespace tolvane {
namespace {

QString localImageURL(const QString &path)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("path"), QString::fromUtf8(QUrl::toPercentEncoding(path)));
    return QStringLiteral("glim-local:image?") + query.toString(QUrl::FullyEncoded);
}

QString writePNG(const QString &path, const QColor &color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

TEST(MarkdownExportTest, ImageBackgroundsFollowThemeAndAppearance)
{
    struct Row
    {
        const char *theme;
        bool dark;
        QColor expected;
    };
    const Row rows[] = {
        { "sepia", false, QColor(247, 240, 226) },
        { "sepia", true, QColor(30, 26, 22) },
        { "green", false, QColor(227, 237, 205) },
        { "green", true, QColor(21, 29, 23) },
        { "swiss", false, QColor(255, 255, 255) },
        { "swiss", true, QColor(20, 20, 22) },
        { "unknown", true, QColor(20, 20, 22) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.theme) + (row.dark ? " dark" : " light"));
        EXPECT_EQ(MarkdownExport::exportBackground(QString::fromLatin1(row.theme), row.dark), row.expected);
    }
}

TEST(MarkdownExportTest, ProposedNamesKeepTheDocumentsBaseName)
{
    const QUrl notes = QUrl::fromLocalFile(QStringLiteral("/home/a/Notes.md"));
    EXPECT_EQ(MarkdownExport::baseName(notes), QStringLiteral("Notes"));
    EXPECT_EQ(MarkdownExport::proposedFileName(notes, MarkdownExportFormat::pdf), QStringLiteral("Notes.pdf"));
    EXPECT_EQ(MarkdownExport::proposedFileName(notes, MarkdownExportFormat::html), QStringLiteral("Notes.html"));
    EXPECT_EQ(MarkdownExport::proposedFileName(QUrl::fromLocalFile(QStringLiteral("/a/v1.2 plan.markdown")), MarkdownExportFormat::docx),
        QStringLiteral("v1.2 plan.docx"));
    EXPECT_EQ(MarkdownExport::baseName(QUrl::fromLocalFile(QStringLiteral("/a/.hidden"))), QStringLiteral(".hidden"));
}

TEST(MarkdownExportTest, TheSavePanelAddsTheFormatsExtensionToABareName)
{
    const QString folder = test::makeTempDir();
    const struct {
        const char *typed;
        const char *saved;
    } rows[] = { { "out", "out.pdf" }, { "report.pdf", "report.pdf" } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        std::optional<std::optional<QString>> answer;
        MarkdownExporter::savePanel()(nullptr, QStringLiteral("Notes.pdf"), MarkdownExport::nameFilter(MarkdownExportFormat::pdf),
            [&](std::optional<QString> path) { answer = path; });
        QFileDialog *dialog = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *found = qobject_cast<QFileDialog *>(widget); found && found->isVisible())
                    dialog = found;
            }
            return dialog != nullptr;
        }));
        dialog->setDirectory(folder);
        dialog->selectFile(QString::fromLatin1(row.typed));
        QMetaObject::invokeMethod(dialog, "accept");
        ASSERT_TRUE(answer && *answer);
        EXPECT_EQ(**answer, folder + QLatin1Char('/') + QString::fromLatin1(row.saved));
        QCoreApplication::processEvents();
    }
}

class MarkdownDocxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_docs = test::makeTempDir();
        m_secretDir = test::makeTempDir();
        m_folder = test::makeTempDir();
        m_picture = writePNG(m_docs + QStringLiteral("/picture.png"), Qt::red);
        m_secret = writePNG(m_secretDir + QStringLiteral("/secret.png"), Qt::blue);
        test::writeFile(m_secretDir + QStringLiteral("/notes.txt"), "private words\n");
    }

    QString hostileFragment() const
    {
        return QStringLiteral("<h1>Report</h1><p>Body text here.</p>"
                              "<p><img src=\"%1\" alt=\"local picture\"></p>"
                              "<p><img src=\"file://%2\" alt=\"file secret\"></p>"
                              "<p><img src=\"%3\" alt=\"not an image\"></p>"
                              "<p><img src=\"http://%4/badge.png\" alt=\"web badge\"></p>"
                              "<p><img src=\"%5\" alt=\"missing\"></p>"
                              "<video src=\"http://%4/clip.mp4\">clip</video><iframe src=\"file://%6\"></iframe>")
            .arg(localImageURL(m_picture), m_secret, localImageURL(m_secretDir + QStringLiteral("/notes.txt")), m_server.origin(),
                localImageURL(m_docs + QStringLiteral("/gone.png")), m_secretDir + QStringLiteral("/notes.txt"));
    }

    QString m_docs;
    QString m_secretDir;
    QString m_folder;
    QString m_picture;
    QString m_secret;
    test::LoopbackServer m_server;
};

TEST_F(MarkdownDocxTest, OnlyAcceptedLocalImagesAreCopiedAndEveryOtherBecomesItsText)
{
    const QString html = MarkdownExport::docxInput(hostileFragment(), m_folder);
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"image-1.png\" alt=\"local picture\">")));
    EXPECT_EQ(html.count(QStringLiteral("<img")), 1);
    for (const char *alt : { "file secret", "not an image", "web badge", "missing" })
        EXPECT_TRUE(html.contains(QString::fromLatin1(alt))) << alt;
    EXPECT_FALSE(html.contains(QStringLiteral("file://")));
    EXPECT_FALSE(html.contains(QStringLiteral("http://")));
    EXPECT_FALSE(html.contains(QStringLiteral("<iframe")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-size:14pt")));
    QStringList copied = QDir(m_folder).entryList(QDir::Files);
    EXPECT_EQ(copied, QStringList { QStringLiteral("image-1.png") });
    QFile copy(m_folder + QStringLiteral("/image-1.png"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    QFile original(m_picture);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
}

TEST_F(MarkdownDocxTest, StandaloneHTMLCarriesLocalImagesAsData)
{
    const QString html = MarkdownExport::inlineLocalImages(hostileFragment() + QStringLiteral("<a href=\"%1\">x</a>").arg(localImageURL(m_picture)));
    EXPECT_FALSE(html.contains(QStringLiteral("glim-local")));
    EXPECT_EQ(html.count(QStringLiteral("<img src=\"data:image/png;base64,")), 1);
    EXPECT_FALSE(html.contains(QStringLiteral("file://%1").arg(m_secret)));
    EXPECT_TRUE(html.contains(QStringLiteral("web badge")));
    QFile original(m_picture);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.contains(QString::fromLatin1(original.readAll().toBase64())));
}

TEST_F(MarkdownDocxTest, PandocWritesADocumentThatReadsNothingElse)
{
    const QByteArray docx = MarkdownExport::convertToDocx(hostileFragment());
    ASSERT_TRUE(docx.startsWith("PK"));
    const QString path = m_folder + QStringLiteral("/out.docx");
    MarkdownExport::writeAtomically(path, docx);

    QProcess plain;
    plain.start(QStringLiteral("/usr/bin/pandoc"), { QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"), QStringLiteral("plain"), path });
    ASSERT_TRUE(plain.waitForFinished(60000));
    const QString text = QString::fromUtf8(plain.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Report")));
    EXPECT_TRUE(text.contains(QStringLiteral("Body text here.")));
    EXPECT_TRUE(text.contains(QStringLiteral("web badge")));
    EXPECT_FALSE(text.contains(QStringLiteral("private words")));

    QProcess list;
    list.start(QStringLiteral("/usr/bin/unzip"), { QStringLiteral("-l"), path });
    ASSERT_TRUE(list.waitForFinished(30000));
    const QString members = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_EQ(members.count(QStringLiteral("word/media/")), 1) << members.toStdString();

    QProcess styles;
    styles.start(QStringLiteral("/usr/bin/unzip"), { QStringLiteral("-p"), path, QStringLiteral("word/styles.xml") });
    ASSERT_TRUE(styles.waitForFinished(30000));
    const QByteArray xml = styles.readAllStandardOutput();
    EXPECT_TRUE(xml.contains("<w:sz w:val=\"28\""));
    EXPECT_TRUE(xml.contains("w:line=\"384\""));

    test::settle(200);
    EXPECT_EQ(m_server.connections(), 0);
}

TEST_F(MarkdownDocxTest, AWriteThatFailsLeavesTheOldFile)
{
    const QString path = m_folder + QStringLiteral("/keep.docx");
    test::writeFile(path, "old");
    EXPECT_THROW(MarkdownExport::writeAtomically(m_folder + QStringLiteral("/no/such/dir/out.docx"), "new"), FileError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

} // namespace
} // namespace tolvane
