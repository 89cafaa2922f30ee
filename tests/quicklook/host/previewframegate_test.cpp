/*
 * Checks which frames of a preview the host passes on, and which strings it takes for a file or a
 * parent window. A gate, built from a scope of the shown file and the folders the preview writes,
 * answers a packet with post, drop or complete; the rate test also hands it a clock moved by hand.
 * The hand-off cases run on the bare scope and again through a gate, so that both give the same
 * verdict. The URI tests call static functions of the host and need no running process.
 */
#include "core/files/pathname.h"
#include "core/ipc/quicklookhandoffpayload.h"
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

// A scope whose hand-offs of its shown file pass.
struct ShownFile
{
    // Members are initialised in the order they are declared, so root has to stay above file,
    // whose initialiser reads it.
    QString root = tolvane::test::makeTempDir();
    QString file = root + QStringLiteral("/docs/notes.md");
    tolvane::HandoffScope scope() const { return { file, { root + QStringLiteral("/container") } }; }
    // The file has to exist before a hand-off names it: a missing target is refused.
    ShownFile() { tolvane::test::writeFile(file, "# notes"); }
    QString handoff() const { return QString::fromUtf8(tolvane::QuickLookHandoffPayload { QStringLiteral("openFile"), file }.toJson()); }
};

TEST(PreviewFrameGate, PostsOnlyTheListedNotificationsAndCompletesOnce)
{
    struct Case
    {
        const char *label;
        RelayPacket packet;
        PreviewFrameGate::Action action;
    };
    const ShownFile shown;
    // The same hand-off goes along as the object under every name, so the outcome depends on the
    // name. An off-list name is dropped although its object would pass as a hand-off.
    const auto notification = [&shown](const char *name) { return packetOf(RelayFrame::notification(QString::fromLatin1(name), shown.handoff())); };
    // The rows are one sequence and their order counts: the first done completes, the next two are
    // dropped whether they say true or false, and the hand-off after them shows that completing
    // does not close the gate to notifications.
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
    // Shared by the rows, since a new gate for each would forget the first done and complete again
    // at the second.
    PreviewFrameGate gate(shown.scope());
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
    // Installing hands back the handler to restore. The lines are shared by the class, so they are
    // emptied here, or a second loop round would still count the first one's warning.
    FrameWarnings() : m_previous(qInstallMessageHandler(&FrameWarnings::record)) { s_lines.clear(); }
    ~FrameWarnings() { qInstallMessageHandler(m_previous); }
    static const QStringList &lines() { return s_lines; }

private:
    // Static because Qt takes a plain function pointer, which has no object to store into; the
    // lines are static for the same reason. Nothing is forwarded to the earlier handler, so other
    // messages of that time are not printed.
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
        const ShownFile shown;
        // The clock reads now by reference, so each += below is what the gate sees on its next
        // take. The gate is new for each kind and starts with its full allowance.
        PreviewFrameGate gate(shown.scope(), [&now] { return now; });
        // A hand-off the scope admits, so that only the bound drops it.
        const auto object = [&shown](const char *name) { return QLatin1String(name).endsWith(QLatin1String(".handoff")) ? shown.handoff() : QStringLiteral("{}"); };
        const RelayPacket bounded = packetOf(RelayFrame::notification(QString::fromLatin1(c.name), object(c.name)));
        const RelayPacket other = packetOf(RelayFrame::notification(QString::fromLatin1(c.other), object(c.other)));
        const auto posted = [&](int count, const RelayPacket &packet) {
            int taken = 0;
            for (int i = 0; i < count; ++i)
                taken += gate.take(packet) == PreviewFrameGate::Action::post;
            return taken;
        };
        FrameWarnings warnings;
        // No time passes between the takes, so nothing refills and only the burst gets through;
        // the other 3000 - burst are dropped.
        EXPECT_EQ(posted(3000, bounded), c.burst);
        EXPECT_EQ(warnings.lines().size(), 1) << warnings.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(posted(5, other), 5) << "each kind has its own bound";
        // One millisecond short of a full interval gives nothing, and the five tries made here
        // must not delay the allowance that falls due a millisecond later.
        now += c.interval - milliseconds(1);
        EXPECT_EQ(posted(5, bounded), 0);
        now += milliseconds(1);
        EXPECT_EQ(posted(5, bounded), 1);
        // Unused intervals add up: three of them let three of the five through, not one.
        now += 3 * c.interval;
        EXPECT_EQ(posted(5, bounded), 3);
        // A long quiet spell fills the burst again, no more.
        now += 1000 * c.interval;
        EXPECT_EQ(posted(3000, bounded), c.burst);
        // Four more rounds with drops came after the first, and the quiet spells between them did
        // not earn a second line.
        EXPECT_EQ(warnings.lines().size(), 1) << "one line for the whole flood";
    }
}

// A preview may write its container and knows the files beside the one it
// shows: a hand-off names the shown file (or an item of a shown folder) only.
TEST(HandoffScope, AdmitsOnlyTheShownFileOrAnItemOfTheShownFolderOutsideWhatThePreviewWrites)
{
    using tolvane::HandoffScope;
    using tolvane::QuickLookHandoffPayload;
    const QString root = tolvane::test::makeTempDir();
    const QString container = root + QStringLiteral("/home/.local/share/BrevixQuickLook");
    const QString docs = root + QStringLiteral("/docs");
    const QString shown = docs + QStringLiteral("/notes.md");
    const QString folder = root + QStringLiteral("/Music");
    for (const QString &path : { shown, docs + QStringLiteral("/taxes.pdf"), container + QStringLiteral("/setup.exe"), container + QStringLiteral("/page.html"),
             folder + QStringLiteral("/album/track.txt"), root + QStringLiteral("/outside.txt") })
        tolvane::test::writeFile(path, "x");
    QDir().mkpath(root + QStringLiteral("/links"));
    // Four ways a path and the place it leads to can differ: from the container to the shown file,
    // into the container from elsewhere, out of the shown folder, and into the container through a
    // linked folder. The first is refused too, though it ends at the right file: the preview
    // controls such a link and could point it elsewhere.
    ASSERT_TRUE(QFile::link(shown, container + QStringLiteral("/to-shown.md")));
    ASSERT_TRUE(QFile::link(container + QStringLiteral("/page.html"), root + QStringLiteral("/links/page.html")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/outside.txt"), folder + QStringLiteral("/album/escape.txt")));
    ASSERT_TRUE(QFile::link(container, folder + QStringLiteral("/box")));

    const auto json = [](const char *action, const QString &target) { return QString::fromUtf8(QuickLookHandoffPayload { QString::fromLatin1(action), target }.toJson()); };
    struct Case
    {
        const char *label;
        QString shown;
        QString object;
        bool admitted;
    };
    const Case cases[] = {
        { "the shown file", shown, json("openFile", shown), true },
        { "edit of the shown file", shown, json("edit", shown), true },
        { "export of the shown file", shown, QStringLiteral(R"({"action":"export","target":"%1","format":"pdf"})").arg(shown), true },
        { "a web link: the application asks", shown, json("openWeb", QStringLiteral("https://example.org/?d=secret")), true },
        { "a file beside the shown one", shown, json("openFile", docs + QStringLiteral("/taxes.pdf")), false },
        { "a program the preview wrote", shown, json("openFile", container + QStringLiteral("/setup.exe")), false },
        { "a page the preview wrote", shown, json("openFile", container + QStringLiteral("/page.html")), false },
        { "the shown file through a link the preview wrote", shown, json("openFile", container + QStringLiteral("/to-shown.md")), false },
        { "a link elsewhere to what the preview wrote", shown, json("openFile", root + QStringLiteral("/links/page.html")), false },
        { "dot-dot out of the shown file", shown, json("openFile", shown + QStringLiteral("/../taxes.pdf")), false },
        { "an item of the shown folder", folder, json("openFile", folder + QStringLiteral("/album/track.txt")), true },
        { "a link out of the shown folder", folder, json("openFile", folder + QStringLiteral("/album/escape.txt")), false },
        { "the container through a link in the shown folder", folder, json("openFile", folder + QStringLiteral("/box/setup.exe")), false },
        { "beside the shown folder", folder, json("openFile", root + QStringLiteral("/outside.txt")), false },
        { "a folder named like the shown one", folder, json("openFile", folder + QStringLiteral("2/a.txt")), false },
        { "a relative target", shown, json("openFile", QStringLiteral("notes.md")), false },
        { "a missing target", shown, json("openFile", docs + QStringLiteral("/missing.md")), false },
        { "an unknown action", shown, json("delete", shown), false },
        { "not a hand-off", shown, QStringLiteral("{}"), false },
        { "a shown file in the container", container + QStringLiteral("/page.html"), json("openFile", container + QStringLiteral("/page.html")), false },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.label);
        const HandoffScope scope { row.shown, { container } };
        // An empty refusal means admitted; otherwise it is the reason, printed when the row fails.
        EXPECT_EQ(scope.refusal(row.object).isEmpty(), row.admitted) << row.object.toStdString() << ": " << scope.refusal(row.object).toStdString();
        // A new gate has its whole burst, so no row is dropped for the hand-offs of the rows
        // before it.
        PreviewFrameGate gate(scope);
        EXPECT_EQ(gate.take(packetOf(RelayFrame::notification(QStringLiteral("io.brevix.ql.handoff"), row.object))),
            row.admitted ? PreviewFrameGate::Action::post : PreviewFrameGate::Action::drop);
    }
}

TEST(QuickLookHostUri, AcceptsOnlyExistingLocalAbsoluteFiles)
{
    const QString dir = tolvane::test::makeTempDir();
    // The space and the # make the encoding matter: as a URI the name has to read a%20b%23c.txt,
    // since a bare # would start a fragment and cut the path at "a b".
    const QString file = dir + QStringLiteral("/a b#c.txt");
    tolvane::test::writeFile(file, "x");
    const QString fileUri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    struct Case
    {
        const char *label;
        QString uri;
        bool accepted;
    };
    // The remote_host and query rows carry the path of the existing file, so they can be refused
    // only for the host or the query. An empty host and localhost both mean this machine.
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
    // Two different files on disk, one with the byte ff in its name and one with ef bf bd, the
    // UTF-8 form of U+FFFD. Decoded to a QString both names are the same, which is how one could
    // be taken for the other.
    tolvane::test::writeNativeFile(dir + "/report\xff.txt", "bad");
    tolvane::test::writeNativeFile(QFile::encodeName(replacement), "other");
    // Made with the system call, as QDir takes a QString and could not name this folder. The a.txt
    // inside is valid UTF-8, so only the folder's part of the path is at fault.
    ASSERT_EQ(::mkdir((dir + "/sub\xfe").constData(), 0700), 0);
    ASSERT_TRUE(QDir().mkpath(text + QStringLiteral("/sub\ufffd")));
    tolvane::test::writeNativeFile(dir + "/sub\xfe/a.txt", "inside");
    tolvane::test::writeNativeFile(QFile::encodeName(text + QStringLiteral("/sub\ufffd/a.txt")), "other inside");
    EXPECT_FALSE(QuickLookHost::localFileOfUri(tolvane::fileUrlFromNativePath(dir + "/report\xff.txt").toString(QUrl::FullyEncoded)));
    EXPECT_FALSE(QuickLookHost::localFileOfUri(tolvane::fileUrlFromNativePath(dir + "/sub\xfe/a.txt").toString(QUrl::FullyEncoded))) << "a folder's name counts too";
    // A true U+FFFD in a name is valid, so finding that character after decoding is no ground for
    // refusal.
    EXPECT_EQ(QuickLookHost::localFileOfUri(QUrl::fromLocalFile(replacement).toString(QUrl::FullyEncoded)), std::optional<QString>(replacement));
}

TEST(QuickLookHostUri, ReadsX11WindowHandles)
{
    EXPECT_EQ(QuickLookHost::x11Window(QStringLiteral("x11:3a00007")), std::optional<quint64>(0x3a00007));
    EXPECT_EQ(QuickLookHost::x11Window(QStringLiteral("x11:0x3a00007")), std::optional<quint64>(0x3a00007));
    // The last handle has valid digits and is refused for its missing prefix; 0 is refused because
    // it names no window in X11.
    for (const char *handle : { "", "x11:", "x11:zz", "x11:0", "wayland:abc", "3a00007" }) {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(QuickLookHost::x11Window(QString::fromLatin1(handle)));
    }
}

} // namespace
