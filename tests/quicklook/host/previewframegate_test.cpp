#include "core/files/pathname.h"
#include "quicklook/host/previewframegate.h"
#include "quicklook/host/quicklookhost.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <chrono>

#include <sys/stat.h>

using tolvane::PreviewFrameGate;
using tolvane::QuickLookHost;
using tolvane::platform::RelayFrame;
using tolvane::platform::RelayPacket;

namespace {

RelayPacket packetOf(const RelayFrame &frame)
{
    return { RelayPacket::Status::frame, frame };
}

TEST(PreviewFrameGate, PostsOnlyTheListedNotificationsAndCompletesOnce)
{
    struct Case
    {
        const char *label;
        RelayPacket packet;
        PreviewFrameGate::Action action;
    };
    const auto notification = [](const char *name) { return packetOf(RelayFrame::notification(QString::fromLatin1(name), QStringLiteral("{}"))); };
    const Case cases[] = {
        { "handoff", notification("io.brevix.ql.handoff"), PreviewFrameGate::Action::post },
        { "image_request", notification("io.brevix.ql.imageRequest"), PreviewFrameGate::Action::post },
        { "save_request", notification("io.brevix.appearance.requestSave"), PreviewFrameGate::Action::post },
        // What only the application may say.
        { "image_ready", notification("io.brevix.ql.imageReady"), PreviewFrameGate::Action::drop },
        { "appearance_updated", notification("io.brevix.appearance.updated"), PreviewFrameGate::Action::drop },
        { "off_list", notification("io.brevix.app.openFile"), PreviewFrameGate::Action::drop },
        { "malformed", { RelayPacket::Status::malformed, {} }, PreviewFrameGate::Action::drop },
        { "oversized", { RelayPacket::Status::oversized, {} }, PreviewFrameGate::Action::drop },
        { "done", packetOf(RelayFrame::done(true)), PreviewFrameGate::Action::complete },
        { "second_done", packetOf(RelayFrame::done(true)), PreviewFrameGate::Action::drop },
        { "third_done", packetOf(RelayFrame::done(false)), PreviewFrameGate::Action::drop },
        { "handoff_after_done", notification("io.brevix.ql.handoff"), PreviewFrameGate::Action::post },
    };
    PreviewFrameGate gate;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(gate.take(row.packet), row.action);
    }
    EXPECT_TRUE(gate.hasCompleted());
}

// Warnings of the frames' category, while one exists.
class FrameWarnings
{
public:
    FrameWarnings() : m_previous(qInstallMessageHandler(&FrameWarnings::record)) { s_lines.clear(); }
    ~FrameWarnings() { qInstallMessageHandler(m_previous); }
    static const QStringList &lines() { return s_lines; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && QByteArray(context.category).endsWith(".quicklook.host.Frames"))
            s_lines << message;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Hand-offs and image requests each: a burst, then one per interval, the rest dropped with one line; a flood of one leaves the other alone.
TEST(PreviewFrameGate, BoundedFramesComeInABurstThenOnePerIntervalAndTheRestAreDroppedWithOneLine)
{
    using std::chrono::milliseconds;
    struct Case
    {
        const char *name;
        int burst;
        milliseconds interval;
        const char *other;
    };
    const Case cases[] = {
        { "io.brevix.ql.handoff", PreviewFrameGate::handoffBurst, PreviewFrameGate::handoffInterval, "io.brevix.ql.imageRequest" },
        { "io.brevix.ql.imageRequest", PreviewFrameGate::imageRequestBurst, PreviewFrameGate::imageRequestInterval, "io.brevix.ql.handoff" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        milliseconds now { 1000000 };
        PreviewFrameGate gate([&now] { return now; });
        const RelayPacket bounded = packetOf(RelayFrame::notification(QString::fromLatin1(c.name), QStringLiteral("{}")));
        const RelayPacket other = packetOf(RelayFrame::notification(QString::fromLatin1(c.other), QStringLiteral("{}")));
        const auto posted = [&](int count, const RelayPacket &packet) {
            int taken = 0;
            for (int i = 0; i < count; ++i)
                taken += gate.take(packet) == PreviewFrameGate::Action::post;
            return taken;
        };
        FrameWarnings warnings;
        EXPECT_EQ(posted(3000, bounded), c.burst);
        EXPECT_EQ(warnings.lines().size(), 1) << warnings.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(posted(5, other), 5) << "each kind has its own bound";
        now += c.interval - milliseconds(1);
        EXPECT_EQ(posted(5, bounded), 0);
        now += milliseconds(1);
        EXPECT_EQ(posted(5, bounded), 1);
        now += 3 * c.interval;
        EXPECT_EQ(posted(5, bounded), 3);
        // A long quiet spell fills the burst again, no more.
        now += 1000 * c.interval;
        EXPECT_EQ(posted(3000, bounded), c.burst);
        EXPECT_EQ(warnings.lines().size(), 1) << "one line for the whole flood";
    }
}

TEST(QuickLookHostUri, AcceptsOnlyExistingLocalAbsoluteFiles)
{
    const QString dir = tolvane::test::makeTempDir();
    const QString file = dir + QStringLiteral("/a b#c.txt");
    tolvane::test::writeFile(file, "x");
    const QString fileUri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    struct Case
    {
        const char *label;
        QString uri;
        bool accepted;
    };
    const Case cases[] = {
        { "file", fileUri, true },
        { "localhost", QStringLiteral("file://localhost") + QUrl::fromLocalFile(file).path(QUrl::FullyEncoded), true },
        { "folder", QUrl::fromLocalFile(dir).toString(), true },
        { "missing", QUrl::fromLocalFile(dir + QStringLiteral("/missing")).toString(), false },
        { "remote_host", QStringLiteral("file://example.org") + QUrl::fromLocalFile(file).path(QUrl::FullyEncoded), false },
        { "http", QStringLiteral("http://example.org/a.txt"), false },
        { "relative", QStringLiteral("file:a.txt"), false },
        { "bare_path", file, false },
        { "query", fileUri + QStringLiteral("?x=1"), false },
        { "empty", QString(), false },
        { "smb", QStringLiteral("smb://server/share/a.txt"), false },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.label);
        const std::optional<QString> path = QuickLookHost::localFileOfUri(row.uri);
        EXPECT_EQ(path.has_value(), row.accepted) << row.uri.toStdString();
    }
    EXPECT_EQ(QuickLookHost::localFileOfUri(fileUri).value_or(QString()), file);
}

// A name that is not UTF-8 beside the name it decodes to: the first is refused,
// never taken for the second.
TEST(QuickLookHostUri, RefusesANameThatIsNotUtf8AndNeverTakesItForAnother)
{
    const QByteArray dir = QFile::encodeName(tolvane::test::makeTempDir());
    const QString text = QString::fromUtf8(dir);
    const QString replacement = text + QStringLiteral("/report\ufffd.txt");
    tolvane::test::writeNativeFile(dir + "/report\xff.txt", "bad");
    tolvane::test::writeNativeFile(QFile::encodeName(replacement), "other");
    ASSERT_EQ(::mkdir((dir + "/sub\xfe").constData(), 0700), 0);
    ASSERT_TRUE(QDir().mkpath(text + QStringLiteral("/sub\ufffd")));
    tolvane::test::writeNativeFile(dir + "/sub\xfe/a.txt", "inside");
    tolvane::test::writeNativeFile(QFile::encodeName(text + QStringLiteral("/sub\ufffd/a.txt")), "other inside");
    EXPECT_FALSE(QuickLookHost::localFileOfUri(tolvane::fileUrlFromNativePath(dir + "/report\xff.txt").toString(QUrl::FullyEncoded)));
    EXPECT_FALSE(QuickLookHost::localFileOfUri(tolvane::fileUrlFromNativePath(dir + "/sub\xfe/a.txt").toString(QUrl::FullyEncoded))) << "a folder's name counts too";
    EXPECT_EQ(QuickLookHost::localFileOfUri(QUrl::fromLocalFile(replacement).toString(QUrl::FullyEncoded)), std::optional<QString>(replacement));
}

TEST(QuickLookHostUri, ReadsX11WindowHandles)
{
    EXPECT_EQ(QuickLookHost::x11Window(QStringLiteral("x11:3a00007")), std::optional<quint64>(0x3a00007));
    EXPECT_EQ(QuickLookHost::x11Window(QStringLiteral("x11:0x3a00007")), std::optional<quint64>(0x3a00007));
    for (const char *handle : { "", "x11:", "x11:zz", "x11:0", "wayland:abc", "3a00007" }) {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(QuickLookHost::x11Window(QString::fromLatin1(handle)));
    }
}

} // namespace
