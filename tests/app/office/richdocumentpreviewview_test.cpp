#include "app/office/richdocumentpreviewview.h"

#include "app/office/documenttextview.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "shared-views/chrome/inspectionviews.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Saves a grab when TOLVANE_GRAB_DIR names a folder, for looking at the page.
void keepGrab(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOLVANE_GRAB_DIR");
    if (!folder.isEmpty())
        widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

class RichDocumentPreviewViewTest : public testing::Test
{
protected:
    std::unique_ptr<RichDocumentPreviewView> open(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir + u'/' + name;
        session.open(test::writeFile(path, bytes), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<RichDocumentPreviewView>(QUrl::fromLocalFile(path), session);
        view->resize(900, 500);
        return view;
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    QString m_dir = test::makeTempDir();
};

TEST_F(RichDocumentPreviewViewTest, ShowsProgressThenThePage)
{
    auto view = open(QStringLiteral("a.rtf"),
        "{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}{\\fs36\\b A heading}\\par Plain text on the page, "
        "{\\cf1 coloured}, {\\i italic} and {\\ul underlined}.}");
    EXPECT_FALSE(view->findChild<QProgressBar *>()->isHidden());
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    view->show();
    EXPECT_TRUE(view->textView().isVisible());
    EXPECT_TRUE(view->textView().textEdit().toPlainText().startsWith(QStringLiteral("A heading")));
    keepGrab(*view, QStringLiteral("rich-light"));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1c, 0x1c, 0x1e));
    dark.setColor(QPalette::Base, QColor(0x27, 0x27, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    view->setPalette(dark);
    keepGrab(*view, QStringLiteral("rich-dark"));
}

TEST_F(RichDocumentPreviewViewTest, FailedFirstReadShowsTheFailure)
{
    auto view = open(QStringLiteral("b.rtf"), "damaged");
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    view->show();
    const QList<QLabel *> labels = view->findChildren<QLabel *>();
    bool failureShown = false;
    for (QLabel *label : labels)
        failureShown = failureShown || (label->isVisible() && !label->text().isEmpty());
    EXPECT_TRUE(failureShown);
    EXPECT_FALSE(view->textView().isVisible());
}

TEST_F(RichDocumentPreviewViewTest, TheFailureIsTheKitsFailureViewWithTheReadersMessage)
{
    auto view = open(QStringLiteral("c.rtf"), "damaged");
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    auto *failure = view->findChild<PreviewFailure *>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->shownMessage(), *view->state().error());
}

TEST_F(RichDocumentPreviewViewTest, CopyTextRequestsAreAnsweredOnceAndCleared)
{
    auto view = open(QStringLiteral("d.rtf"), "{\\rtf1 Plain words.}");
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    QGuiApplication::clipboard()->clear();
    session.setPreviewRequest(previewrequest::CopyText {});
    EXPECT_FALSE(session.previewRequest());
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("Plain words."));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));
}

} // namespace
} // namespace tolvane
