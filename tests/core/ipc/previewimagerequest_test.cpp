#include "core/ipc/previewimagerequest.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace tolvane;

TEST(PreviewImageRequest, RoundTripsAndRefusesWhatIsNotWellFormed)
{
    const QString preview = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const PreviewImageRequest request { QStringLiteral("/pictures/a.png"), QStringLiteral("/docs/notes.md"), preview };
    const std::optional<PreviewImageRequest> back = PreviewImageRequest::fromJson(request.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->path, request.path);
    EXPECT_EQ(back->document, request.document);
    EXPECT_EQ(back->preview, preview);

    const QByteArray p = preview.toUtf8();
    const QByteArray refused[] = {
        "/pictures/a.png",
        "[]",
        "{\"path\":\"/a.png\",\"document\":\"/n.md\"}",
        "{\"path\":\"a.png\",\"document\":\"/n.md\",\"preview\":\"" + p + "\"}",
        "{\"path\":\"/a.png\",\"document\":\"n.md\",\"preview\":\"" + p + "\"}",
        "{\"path\":\"/a.png\",\"document\":\"/n.md\",\"preview\":\"../../x\"}",
        "{\"path\":\"/a.png\",\"document\":\"/n.md\",\"preview\":\"{" + p + "}\"}",
        "{\"path\":\"/a.png\",\"document\":\"/n.md\",\"preview\":7}",
    };
    for (const QByteArray &json : refused) {
        QString reason;
        EXPECT_FALSE(PreviewImageRequest::fromJson(json, &reason)) << json.constData();
        EXPECT_FALSE(reason.isEmpty()) << json.constData();
    }
}

TEST(PreviewImageRequest, FindsTheFilesADocumentNamesAndNoOthers)
{
    const QString markdown = QStringLiteral("# Notes\n"
                                            "![inline](pictures/cat.png \"A cat\")\n"
                                            "![angle](<my pictures/dog one.png>)\n"
                                            "![encoded](snow%20man.png)\n"
                                            "[linked](/srv/shared/report.pdf)\n"
                                            "   [logo]: ../logo.svg\n"
                                            "<img alt=\"x\" src='/abs/raw.gif'>\n"
                                            "![web](https://example.org/remote.png)\n"
                                            "![](#anchor)\n"
                                            "Plain /etc/passwd in text, and pictures/bird.png without markup.\n");
    const QSet<QString> named = referencedLocalFiles(markdown, QStringLiteral("/home/u/docs/notes.md"));
    const QSet<QString> expected = {
        QStringLiteral("/home/u/docs/pictures/cat.png"),
        QStringLiteral("/home/u/docs/my pictures/dog one.png"),
        QStringLiteral("/home/u/docs/snow man.png"),
        QStringLiteral("/srv/shared/report.pdf"),
        QStringLiteral("/home/u/logo.svg"),
        QStringLiteral("/abs/raw.gif"),
    };
    EXPECT_EQ(named, expected) << QStringList(named.values()).join(QLatin1Char('\n')).toStdString();
}
