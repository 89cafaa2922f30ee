#include "shared-views/web/webenginelocalimagehandler.h"

#include "tests/core/markdown/localimagetestsupport.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <unistd.h>

void tolvaneTestBeforeApplication()
{
    tolvane::WebEngineLocalImageHandler::registerScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web engine's sandbox cannot run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

namespace tolvane {
namespace {

using test::imageUrl;
using test::pngOfSize;

// Runs the event loop a little, for answers that should not come.
void settle(int ms = 200)
{
    test::waitUntil([] { return false; }, ms);
}

// --- in a real web view ---------------------------------------------------------

// One off-the-record profile per handler, and a page whose images we watch.
class LocalImageWebView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::makeTempDir();
        test::writeFile(m_dir + QStringLiteral("/a b.png"), pngOfSize(7, 5));
        test::writeFile(m_dir + QStringLiteral("/b.png"), pngOfSize(11, 3));
        test::writeFile(m_dir + QStringLiteral("/text.png"), "plain words");
    }

    void TearDown() override
    {
        m_view.reset();
        m_profile.reset();
    }

    void open(LocalImageSchemeHandler::Environment environment = LocalImageSchemeHandler::processEnvironment())
    {
        m_profile = std::make_unique<QWebEngineProfile>();
        m_handler = new WebEngineLocalImageHandler(std::move(environment), m_profile.get());
        m_profile->installUrlSchemeHandler(LocalImageSchemeHandler::scheme(), m_handler);
        m_view = std::make_unique<QWebEngineView>();
        m_view->setPage(new QWebEnginePage(m_profile.get(), m_view.get()));
        m_view->resize(400, 300);
        m_view->show();
    }

    // Loads a local page with one <img> per source; waits until it has
    // loaded, which a page does only when all its images are answered.
    void load(const QStringList &sources, bool wait = true, QUrl base = {})
    {
        QString html = QStringLiteral("<!doctype html><body>");
        for (int i = 0; i < sources.size(); ++i)
            html += QStringLiteral("<img id='i%1' src='%2'>").arg(i).arg(sources[i].toHtmlEscaped());
        bool loaded = false;
        const QMetaObject::Connection connection = QObject::connect(m_view->page(), &QWebEnginePage::loadFinished, m_view.get(), [&](bool) { loaded = true; });
        m_view->setHtml(html, base.isEmpty() ? QUrl::fromLocalFile(m_dir + QStringLiteral("/page.html")) : base);
        if (wait) {
            EXPECT_TRUE(test::waitUntil([&] { return loaded; }, 30000));
        }
        QObject::disconnect(connection);
    }

    // naturalWidth of each image once all have finished (0 for a failed one).
    QList<int> widths(int count)
    {
        const QString script = QStringLiteral(
            "(function(){var r=[];for(var i=0;i<%1;++i){var e=document.getElementById('i'+i);if(!e.complete)return null;r.push(e.naturalWidth);}return r;})()")
                                   .arg(count);
        QList<int> result;
        const bool done = test::waitUntil(
            [&] {
                bool answered = false;
                QVariant value;
                m_view->page()->runJavaScript(script, [&](const QVariant &v) {
                    value = v;
                    answered = true;
                });
                test::waitUntil([&] { return answered; }, 5000);
                if (!value.isValid() || value.isNull())
                    return false;
                result.clear();
                for (const QVariant &width : value.toList())
                    result << width.toInt();
                return true;
            },
            30000);
        EXPECT_TRUE(done);
        return result;
    }

    static QString source(const QString &path) { return imageUrl(path).toString(QUrl::FullyEncoded); }

    QString m_dir;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEngineView> m_view;
    WebEngineLocalImageHandler *m_handler = nullptr;
};

TEST_F(LocalImageWebView, PageShowsLocalImagesAndFailsTheRest)
{
    open();
    const QString twice = QStringLiteral("glim-local://image?path=%1&path=%2")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_dir + QStringLiteral("/b.png"))),
                                  QString::fromLatin1(QUrl::toPercentEncoding(m_dir + QStringLiteral("/a b.png"))));
    load({ source(m_dir + QStringLiteral("/a b.png")), twice, source(m_dir + QStringLiteral("/missing.png")), source(m_dir + QStringLiteral("/text.png")),
        QStringLiteral("glim-local://image?nopath=1") });
    EXPECT_EQ(widths(5), (QList<int> { 7, 11, 0, 0, 0 }));
}

TEST_F(LocalImageWebView, PagesFromTheWebCannotReadLocalImages)
{
    open();
    load({ source(m_dir + QStringLiteral("/a b.png")) }, true, QUrl(QStringLiteral("https://example.invalid/page.html")));
    EXPECT_EQ(widths(1), (QList<int> { 0 }));
    load({ source(m_dir + QStringLiteral("/a b.png")) });
    EXPECT_EQ(widths(1), (QList<int> { 7 })) << "the same image from a local page";
}

TEST_F(LocalImageWebView, ExtensionPageGetsStagedImageAndSurvivesALeftPage)
{
    std::mutex lock;
    QList<LocalImageSchemeHandler::ImageCompletion> completions;
    const QByteArray staged = pngOfSize(9, 9);
    open({ PreviewScope::quickLook, [](const QString &) -> QByteArray { throw FileError(FileErrorCode::fileReadNoPermission); },
        [&](const QString &path, LocalImageSchemeHandler::ImageCompletion completion) {
            std::lock_guard guard(lock);
            if (path.endsWith(QLatin1String("/a b.png")))
                completion(staged); // a fresh staged copy: answered at once
            else
                completions << std::move(completion);
        } });
    load({ source(m_dir + QStringLiteral("/a b.png")) });
    EXPECT_EQ(widths(1), (QList<int> { 9 }));

    // The page goes away while the application stages the image: the job is
    // destroyed, and the late answer must go nowhere.
    load({ source(m_dir + QStringLiteral("/b.png")) }, false);
    ASSERT_TRUE(test::waitUntil([&] {
        std::lock_guard guard(lock);
        return !completions.isEmpty();
    }));
    load({});
    settle();
    {
        std::lock_guard guard(lock);
        std::thread([completion = completions.takeFirst(), staged] { completion(staged); }).join();
    }
    settle();
    load({ source(m_dir + QStringLiteral("/a b.png")) });
    EXPECT_EQ(widths(1), (QList<int> { 9 })) << "the handler keeps serving";
}

} // namespace
} // namespace tolvane
