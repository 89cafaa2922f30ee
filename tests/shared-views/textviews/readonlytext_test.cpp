#include "shared-views/textviews/readonlytext.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Records every URL the desktop is asked to open.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

TEST(ReadOnlyText, ShowsADocumentOnlyWhenItIsANewObject)
{
    ReadOnlyText view;
    auto first = std::make_shared<QTextDocument>();
    first->setPlainText(QStringLiteral("one"));
    EXPECT_TRUE(view.display(first));
    EXPECT_EQ(view.coordinator().displayed, first);
    EXPECT_FALSE(view.display(first));
    auto same = std::make_shared<QTextDocument>();
    same->setPlainText(QStringLiteral("one"));
    EXPECT_TRUE(view.display(same)) << "equal text, another object";
    EXPECT_EQ(view.toPlainText(), QStringLiteral("one"));
}

TEST(ReadOnlyText, ClickingALinkOpensNothing)
{
    LinkRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    ReadOnlyText view;
    view.resize(400, 200);
    auto document = std::make_shared<QTextDocument>();
    document->setHtml(QStringLiteral("<a href=\"https://example.org/\">linklinklinklinklink</a>"));
    view.display(document);
    view.show();
    QSignalSpy clicks(&view, &QTextBrowser::anchorClicked);
    const QPoint onLink = view.cursorRect(QTextCursor(document.get())).center() + QPoint(20, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onLink);
    EXPECT_EQ(clicks.count(), 1) << "the click reached the link";
    EXPECT_TRUE(recorder.opened.isEmpty());
    EXPECT_EQ(view.document(), document.get()) << "nothing navigated";
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

} // namespace

#include "readonlytext_test.moc"
