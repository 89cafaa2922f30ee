#include "app/office/officechrome.h"

#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "platform/pasteboard/pasteboard.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class RefusingPasteboard : public platform::Pasteboard
{
public:
    void clearContents() override { }
    bool writeObjects(QMimeData *data) override
    {
        delete data;
        return false;
    }
};

class OfficeChromeTest : public testing::Test
{
protected:
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
};

TEST_F(OfficeChromeTest, CopyTextShowsCopiedOrTheCopyFailure)
{
    officechrome::copyText(QStringLiteral("cells"), session);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("cells"));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));
    EXPECT_FALSE(session.errorMessage());
    RefusingPasteboard refusing;
    officechrome::copyText(QStringLiteral("cells"), session, refusing);
    EXPECT_EQ(session.errorMessage(), localizedString("file.copy_failed"));
}

TEST_F(OfficeChromeTest, TheResponderRunsEachRequestOnceShowsFailuresAndClearsIt)
{
    std::vector<PreviewRequest> seen;
    std::optional<QString> failure;
    officechrome::RequestResponder responder(session, [&](const PreviewRequest &request, std::stop_token, officechrome::RequestResponder::Finish finish) {
        seen.push_back(request);
        finish(failure);
    });
    session.setPreviewRequest(previewrequest::CopyText {});
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(session.previewRequest());
    EXPECT_FALSE(session.errorMessage());

    failure = QStringLiteral("it broke");
    session.setPreviewRequest(previewrequest::ExportPDF {});
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(session.errorMessage(), QStringLiteral("it broke"));
    EXPECT_FALSE(session.previewRequest());
}

TEST_F(OfficeChromeTest, ALaterFinishClearsOnlyItsOwnRequestAndANewerOneStopsIt)
{
    std::vector<std::pair<std::stop_token, officechrome::RequestResponder::Finish>> pending;
    officechrome::RequestResponder responder(session, [&](const PreviewRequest &, std::stop_token stop, officechrome::RequestResponder::Finish finish) {
        pending.emplace_back(stop, std::move(finish));
    });
    session.setPreviewRequest(previewrequest::CopyText {});
    session.setPreviewRequest(previewrequest::ExportPDF {});
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_TRUE(pending[0].first.stop_requested());
    pending[0].second(QStringLiteral("late"));
    EXPECT_FALSE(session.errorMessage()) << "a stopped run reports nothing";
    EXPECT_EQ(session.previewRequest(), PreviewRequest(previewrequest::ExportPDF {}));
    pending[1].second(std::nullopt);
    EXPECT_FALSE(session.previewRequest());
}

TEST_F(OfficeChromeTest, ARequestWaitingWhenTheViewerAppearsIsAnswered)
{
    session.setPreviewRequest(previewrequest::CopyText {});
    int answered = 0;
    officechrome::RequestResponder responder(session, [&](const PreviewRequest &, std::stop_token, officechrome::RequestResponder::Finish finish) {
        ++answered;
        finish(std::nullopt);
    });
    QApplication::processEvents();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(session.previewRequest());
}

TEST_F(OfficeChromeTest, SafeNamesAndAtomicWrites)
{
    EXPECT_EQ(officechrome::safeFileName(QStringLiteral("a/../b") + QChar(0) + QStringLiteral("c.csv")), QStringLiteral("a_.._b_c.csv"));
    EXPECT_EQ(officechrome::formatFromRaw(officechrome::formatRawValue(XLSXParser::Format::markdown)), XLSXParser::Format::markdown);
    EXPECT_EQ(officechrome::formatFromRaw(QStringLiteral("xls")), std::nullopt);
    const QString path = test::makeTempDir() + QStringLiteral("/kept.txt");
    test::writeFile(path, "old");
    EXPECT_THROW(officechrome::writeAtomically(path + QStringLiteral("/inside"), "new"), FileError);
    officechrome::writeAtomically(path, "new");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
}

} // namespace
} // namespace tolvane
