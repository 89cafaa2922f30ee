/*
 * Drives QtPlatformPlayer, alone or inside MediaPlayback, against Qt's FFmpeg backend. In the
 * parent process the QtPlayerRuns test has Samples generate the media files and then restarts this
 * executable twice with a gtest filter; the adapter tests skip themselves there and do their work
 * in the children. The mode and the sample folder travel through environment variables, which
 * SoundEnvironment and Samples read before a player exists. Calls go in on the test's thread while
 * the Qt player works on a media thread, so tests poll with test::waitUntil, and drain and Stall
 * control how far that thread has come.
 */
#include "app/audio/qtplatformplayer.h"

#include "app/audio/mediaplayback.h"
#include "core/media/mediaanalysis.h"
#include "tests/support/testsupport.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <cmath>
#include <csignal>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>

using namespace tolvane;

// The adapter against the real player, offscreen, on generated media. The
// parent run starts this program twice: once with a PulseAudio null sink
// (BREVIX_TEST_SOUND=null) and once without any sound server (=none); the
// sound system is chosen once per process, before the first player.

namespace {

// Empty in the parent run; that makes the adapter fixture skip and lets the parent test start the
// children.
QString soundMode()
{
    return qEnvironmentVariable("BREVIX_TEST_SOUND");
}

// The PulseAudio server of a child run, ended by its pid.
class SoundEnvironment : public ::testing::Environment
{
public:
    // gtest calls this before the first test, so the variables are in place before a player loads
    // the backend or looks for a sound server.
    void SetUp() override
    {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        // The parent plays nothing itself, so it needs neither the private runtime folder nor a
        // server.
        if (soundMode().isEmpty())
            return;
        ASSERT_TRUE(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        // Server and client both look for the socket under this folder, which keeps a desktop
        // session's server out of the test. In the "none" mode no server is started here, so the
        // player finds no socket.
        qputenv("PULSE_RUNTIME_PATH", QDir(m_runtime.path()).filePath(QStringLiteral("pulse")).toUtf8());
        // An inherited server address would take precedence over the runtime folder and lead the
        // player to another sound server.
        qunsetenv("PULSE_SERVER");
        if (soundMode() != QLatin1String("null"))
            return;
        QProcess server;
        server.setProgram(QStringLiteral("pulseaudio"));
        // -n skips the default startup script, so just the two modules named here load. The idle
        // time of -1 keeps the server alive while no player is connected, as between two tests.
        server.setArguments({ QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--load=module-null-sink"), QStringLiteral("--load=module-native-protocol-unix") });
        // The test's own HOME and XDG folders, so the server's cookie is the one the player reads.
        server.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        qint64 pid = 0;
        // Detached, because the QProcess object ends with this method and its destructor would
        // kill a process it still owned.
        ASSERT_TRUE(server.startDetached(&pid)) << "pulseaudio is in scripts/deps/media.apt";
        // Stored before the wait below, so TearDown can end the server even when its socket never
        // appears.
        m_pid = pid_t(pid);
        const QString socket = QDir(m_runtime.path()).filePath(QStringLiteral("pulse/native"));
        ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(socket); }, 10000)) << "the null sink's server did not come up";
    }

    void TearDown() override
    {
        // Zero means no server was started; kill() with pid 0 would signal the test's own process
        // group.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

private:
    QTemporaryDir m_runtime;
    pid_t m_pid = 0;
};

// The variable exists for its initializer, which registers the environment before main runs the
// tests. gtest takes ownership of the object, so nothing here deletes it.
const auto *const sound = ::testing::AddGlobalTestEnvironment(new SoundEnvironment);

// Ten seconds of each kind, made once per run.
class Samples
{
public:
    static Samples &get()
    {
        // Built on the first call, which in the parent includes all the ffmpeg runs. Being static,
        // it keeps its temporary folder until the process ends, so the files outlast both
        // children.
        static Samples samples;
        return samples;
    }

    QUrl url(const char *name) const { return QUrl::fromLocalFile(QDir(m_folder).filePath(QLatin1String(name))); }
    bool made() const { return m_made; }
    const QString &folder() const { return m_folder; }

private:
    Samples()
    {
        // A child run uses the parent's samples.
        if (const QString shared = qEnvironmentVariable("BREVIX_TEST_SAMPLES"); !shared.isEmpty()) {
            // The folder belongs to the parent's m_dir, so this process neither writes to it nor
            // removes it. The parent passes it on after its own made() check, which is why m_made
            // is set without a look at the files.
            m_folder = shared;
            m_made = true;
            return;
        }
        m_folder = m_dir.path();
        // A synthetic source: 25 pictures a second for 10 seconds gives 250 frames without an
        // input file.
        const QStringList video { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=160x120:rate=25:duration=10") };
        const QStringList tone { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=10") };
        // The chain stops at the first ffmpeg run that fails, and m_made then stays false through
        // the steps below. The keyed files use -g 12: at 25 frames a second keyframes lie at most
        // 12 / 25 = 0.48 s apart, and the tolerances of the seek tests rest on that.
        m_made = make("clip.mp4",
                     video + tone
                         + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                             QStringLiteral("-c:a"), QStringLiteral("aac") })
            && make("clip.webm",
                video + tone + QStringList { QStringLiteral("-c:v"), QStringLiteral("libvpx"), QStringLiteral("-c:a"), QStringLiteral("libvorbis") })
            && make("clip.ts",
                video + tone
                    + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                        QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"), QStringLiteral("mpegts") })
            && make("keyed.ts",
                video + tone
                    + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("12"), QStringLiteral("-pix_fmt"),
                        QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"), QStringLiteral("mpegts") })
            // With a timestamp before each packet, as camcorders write .m2ts.
            && make("keyed.m2ts",
                video + tone
                    + QStringList { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("12"), QStringLiteral("-pix_fmt"),
                        QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"), QStringLiteral("mpegts"),
                        QStringLiteral("-mpegts_m2ts_mode"), QStringLiteral("1") })
            && make("song.mp3", tone + QStringList { QStringLiteral("-c:a"), QStringLiteral("libmp3lame") })
            && make("song.flac", tone + QStringList { QStringLiteral("-c:a"), QStringLiteral("flac") });
        QFile broken(QDir(m_folder).filePath(QStringLiteral("broken.mp4")));
        // A readable file with an .mp4 name and no container structure inside, so opening it works
        // and parsing it fails.
        m_made = m_made && broken.open(QIODevice::WriteOnly) && broken.write(QByteArray(4096, 'x')) == 4096;
        m_made = m_made && makeDamaged() && makeCut();
    }

    // Ten seconds of MP4 with its index first, cut after a fifth of its bytes, as a download stops.
    bool makeCut()
    {
        // +faststart moves the index to the front. At its usual place at the end the cut would
        // remove it, and the file would not open at all instead of ending early.
        if (!make("whole.mp4",
                { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=25:duration=10"),
                    QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-movflags"),
                    QStringLiteral("+faststart") }))
            return false;
        QFile source(QDir(m_folder).filePath(QStringLiteral("whole.mp4")));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        // A whole file of 100000 bytes gives a cut of 20000. The index still describes all ten
        // seconds, so the stated length is longer than the media present.
        const QByteArray bytes = source.read(source.size() / 5);
        QFile cut(QDir(m_folder).filePath(QStringLiteral("cut.mp4")));
        return cut.open(QIODevice::WriteOnly) && cut.write(bytes) == bytes.size();
    }

    // Two seconds of VP8 whose header is whole and whose clusters are damaged: no picture decodes.
    bool makeDamaged()
    {
        if (!make("short.webm", { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("testsrc=size=160x120:rate=25:duration=2"), QStringLiteral("-c:v"), QStringLiteral("libvpx") }))
            return false;
        QFile source(QDir(m_folder).filePath(QStringLiteral("short.webm")));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = source.readAll();
        // Bytes before the first cluster hold the header and stay untouched, so the file still
        // opens as a video.
        const qsizetype cluster = bytes.indexOf(QByteArray::fromHex("1F43B675"));
        if (cluster < 0)
            return false;
        // Skips the first 12 bytes of the cluster, then changes every third byte to the end of the
        // file. XOR with a nonzero value always alters the byte, and the file keeps its size.
        for (qsizetype i = cluster + 12; i < bytes.size(); i += 3)
            bytes[i] = char(bytes[i] ^ 0x5A);
        QFile damaged(QDir(m_folder).filePath(QStringLiteral("damaged.webm")));
        return damaged.open(QIODevice::WriteOnly) && damaged.write(bytes) == bytes.size();
    }

    // Runs ffmpeg to the end and writes its output into the sample folder under the given name;
    // the arguments supply inputs and codecs.
    bool make(const char *name, const QStringList &arguments)
    {
        QProcess ffmpeg;
        // -y overwrites without asking, as a prompt would stall the run. The -t 10 stands after
        // the inputs and so limits the output; the two-second clip is shorter and is not affected.
        ffmpeg.start(QStringLiteral("ffmpeg"),
            QStringList { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y") } + arguments
                + QStringList { QStringLiteral("-t"), QStringLiteral("10"), QDir(m_folder).filePath(QLatin1String(name)) });
        // False for a timeout, a crash, an error code and also for an ffmpeg that could not be
        // started.
        return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_folder;
    bool m_made = false;
};

// Waits until thread has run everything queued to it so far, and what that queued in turn.
bool drain(QThread *thread)
{
    // Shared with the queued calls: if the wait below times out, they can still run later and need
    // a live semaphore.
    auto done = std::make_shared<QSemaphore>();
    // The dispatcher is an object that lives in the thread, so calls queued to it run there. It is
    // null for a thread without an event loop, and drain then reports failure.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread);
    if (!dispatcher)
        return false;
    QMetaObject::invokeMethod(
        dispatcher,
        [done, dispatcher] {
            // The first call runs behind what is queued now. It queues the second behind whatever
            // those earlier calls have posted meanwhile, and that one releases the semaphore.
            QMetaObject::invokeMethod(
                dispatcher, [done] { done->release(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Blocks the calling thread without running its event loop, so signals the drained thread has
    // queued to the caller stay undelivered. The replaced-item test depends on this.
    return done->tryAcquire(1, 20000);
}

// Keeps a thread busy until released, as a backend call holding a lock would.
class Stall
{
public:
    // Queues a call that blocks inside the thread and returns once that call has begun, so what
    // the test does next surely meets a held thread. Callers check running() first.
    explicit Stall(QThread *thread)
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread);
        if (!dispatcher)
            return;
        // The captures are copies of the shared pointers, not this: the queued call may still be
        // running after the Stall object is gone.
        QMetaObject::invokeMethod(
            dispatcher,
            [started = m_started, gate = m_gate, waitedOut = m_waitedOut] {
                started->release();
                // A caller that waits for the thread never releases it: the stall ends by itself then.
                if (!gate->tryAcquire(1, 30000))
                    waitedOut->store(true);
            },
            Qt::QueuedConnection);
        // Stays false without a dispatcher, or when the thread did not reach the call within 20
        // seconds.
        m_running = m_started->tryAcquire(1, 20000);
    }

    // Lets the thread go when a failed ASSERT leaves the test early; otherwise it would stay
    // blocked for up to 30 seconds.
    ~Stall() { release(); }

    bool running() const { return m_running; }

    // False when the stall ran out before the release: something waited for the thread.
    bool release()
    {
        // A second call, such as the destructor's after an explicit release, adds no further
        // permit and repeats the answer.
        if (std::exchange(m_released, true))
            return !m_waitedOut->load();
        m_gate->release();
        return !m_waitedOut->load();
    }

private:
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic<bool>> m_waitedOut = std::make_shared<std::atomic<bool>>(false);
    bool m_running = false;
    bool m_released = false;
};

// Shared by parameterized and plain tests. The TEST_F ones have no parameter, so GetParam() must
// not be called in them.
class QtPlayerAdapter : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        // Without a mode this is the parent, where the sound system has not been set up for a
        // player.
        if (soundMode().isEmpty())
            GTEST_SKIP() << "runs in the child processes of QtPlayerRuns";
        ASSERT_TRUE(Samples::get().made()) << "ffmpeg is in scripts/deps/media.apt";
    }

    bool withSound() const { return soundMode() == QLatin1String("null"); }
    static bool isAudio(const char *name) { return QByteArray(name).endsWith(".mp3") || QByteArray(name).endsWith(".flac"); }
};

// Takes one file through load, play, speed change, pause, seek and end, and checks MediaPlayback's
// view of the state against the player's.
TEST_P(QtPlayerAdapter, PlaysPausesSeeksAndChangesSpeed)
{
    const char *name = GetParam();
    const QUrl url = Samples::get().url(name);
    const FileCategory category = isAudio(name) ? FileCategory::audio : FileCategory::video;
    auto media = std::make_shared<MediaPlayback>(url, category, nullptr, std::make_unique<QtPlatformPlayer>());
    // media owns the player, so this reference is valid as long as media lives. The cast holds
    // because the line above passed in a QtPlatformPlayer.
    auto &player = static_cast<QtPlatformPlayer &>(media->player());
    // The sound server reports its devices shortly after the first player.
    EXPECT_TRUE(test::waitUntil([&] { return player.hasAudioOutput() == withSound(); }, 5000)) << "the output is set only while a device exists";
    QVideoSink sink;
    if (!isAudio(name))
        player.setVideoOutput(&sink);
    // Must come before load(), so that playback starts at the toggle below and not by itself.
    media->setAutoplay(false);
    media->load();
    // Waiting for an error as well ends the wait at once on failure, and the next line then prints
    // the reason.
    ASSERT_TRUE(test::waitUntil([&] { return media->isLoaded() || media->error(); }, 20000));
    ASSERT_FALSE(media->error()) << media->error()->toStdString();
    EXPECT_NEAR(media->duration(), 10, 0.1) << "the facts read counts the frames of an MP3 without a seek table too";
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay; }, 20000));
    EXPECT_GT(player.itemDuration(), 9.5) << "a reported duration of 0 (WebM) gives the facts'";

    // Playback needs something that drives its clock: a sound device or pictures. An MP3 in the
    // "none" run has neither, so the test ends after checking that it stays paused.
    const bool advances = withSound() || !isAudio(name);
    media->togglePlayback();
    if (!advances) {
        EXPECT_EQ(player.rate(), 0) << "audio without a device stays paused";
        return;
    }
    EXPECT_EQ(player.rate(), 1.0f);
    EXPECT_TRUE(player.isClockRunning());
    ASSERT_TRUE(test::waitUntil([&] { return media->playhead() > 0.3; }, 20000)) << "the clock moves the playhead";
    // Changed during playback, so the rate follows at once; after the pause below the 2 survives
    // in defaultRate.
    media->setSpeed(2);
    EXPECT_EQ(player.rate(), 2.0f);
    media->togglePlayback();
    EXPECT_EQ(player.rate(), 0) << "rate is 0 while paused";
    EXPECT_FALSE(player.isClockRunning()) << "a paused player wakes nothing";
    EXPECT_EQ(player.defaultRate(), 2.0f) << "the chosen speed waits for the next play";

    media->seek(6);
    EXPECT_TRUE(media->isSeeking());
    ASSERT_TRUE(test::waitUntil([&] { return !media->isSeeking(); }, 5000)) << "a seek completes";
    // The playhead shows exactly the time asked for, while the player's own position below may
    // differ by up to 0.6 s.
    EXPECT_EQ(media->playhead(), 6);
    // Qt 6.4 clamps positions to a reported duration of 0 (WebM written by FFmpeg).
    if (player.reportedDuration() > 0) {
        EXPECT_NEAR(player.currentTime(), 6, 0.6);
    }

    // Half a second before the end, so at double speed the rest takes about a quarter of a second.
    media->seek(9.5);
    ASSERT_TRUE(test::waitUntil([&] { return !media->isSeeking(); }, 5000));
    media->togglePlayback();
    // Nothing pauses here; the rate drops to 0 because the media ran out.
    ASSERT_TRUE(test::waitUntil([&] { return player.rate() == 0; }, 20000)) << "the end stops playback";
    EXPECT_LE(player.currentTime(), player.itemDuration()) << "the end position is clamped";
    EXPECT_LE(media->playhead(), media->duration());
    media->togglePlayback();
    EXPECT_EQ(media->playhead(), 0) << "play at the end starts again";
    media->tearDown();
    EXPECT_FALSE(player.hasItem());
}

INSTANTIATE_TEST_SUITE_P(Media, QtPlayerAdapter, ::testing::Values("clip.mp4", "clip.webm", "song.mp3", "song.flac"),
    [](const auto &info) { return QString::fromLatin1(info.param).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString(); });

TEST_F(QtPlayerAdapter, ACorruptMp4FailsInTheFactsReadAndInThePlayer)
{
    // The facts read fails first; the item of a file that passed it fails in the player.
    auto media = std::make_shared<MediaPlayback>(Samples::get().url("broken.mp4"), FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
    media->load();
    ASSERT_TRUE(test::waitUntil([&] { return media->error().has_value(); }, 20000));
    EXPECT_FALSE(media->webKitFallback());
    EXPECT_FALSE(media->player().hasItem()) << "only files whose facts passed reach the player";

    // Attached directly, without MediaPlayback, so the facts read cannot stop the file first. The
    // 10 is the duration the caller supplies.
    auto &player = *new QtPlatformPlayer;
    std::unique_ptr<QtPlatformPlayer> owned(&player);
    // Connected before attachItem, so a failure cannot slip past the spy.
    QSignalSpy failed(&player, &PlatformPlayer::itemFailed);
    player.attachItem(Samples::get().url("broken.mp4"), 10);
    ASSERT_TRUE(test::waitUntil([&] { return failed.count() > 0; }, 20000));
    EXPECT_EQ(player.itemStatus(), PlatformPlayer::ItemStatus::failed);
}

// The damaged file may open normally, so the failure can become known as late as the end of
// playback. It must be reported once.
TEST_F(QtPlayerAdapter, AVideoThatPlaysToItsEndWithoutAPictureFails)
{
    auto player = std::make_unique<QtPlatformPlayer>();
    QVideoSink sink;
    player->setVideoOutput(&sink);
    QSignalSpy failed(player.get(), &PlatformPlayer::itemFailed);
    player->attachItem(Samples::get().url("damaged.webm"), 2);
    // Ready and failed both end this wait, as the damage may be noticed at either stage.
    ASSERT_TRUE(test::waitUntil([&] { return player->itemStatus() != PlatformPlayer::ItemStatus::unknown; }, 20000));
    player->play();
    ASSERT_TRUE(test::waitUntil([&] { return failed.count() > 0; }, 20000)) << "the player reached the end without a picture and said nothing";
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(player->itemStatus(), PlatformPlayer::ItemStatus::failed);
}

// A download cut short plays what it has, then says so; its clock stays
// where the media stopped instead of jumping to the length the file gives.
TEST_F(QtPlayerAdapter, AFileThatEndsEarlySaysSo)
{
    auto player = std::make_unique<QtPlatformPlayer>();
    QVideoSink sink;
    player->setVideoOutput(&sink);
    QSignalSpy early(player.get(), &PlatformPlayer::failedToPlayToEnd);
    // Passes the full 10 seconds as the duration, as the file's index would. If the clock jumped
    // there at the end, the last check below would fail.
    player->attachItem(Samples::get().url("cut.mp4"), 10);
    ASSERT_TRUE(test::waitUntil([&] { return player->itemStatus() != PlatformPlayer::ItemStatus::unknown; }, 20000));
    player->play();
    ASSERT_TRUE(test::waitUntil([&] { return player->rate() == 0; }, 30000)) << "the cut file plays to where it stops";
    ASSERT_TRUE(test::waitUntil([&] { return early.count() > 0; }, 5000)) << "the early end is said";
    EXPECT_EQ(early.count(), 1);
    // The signal's first argument is the message, which must have text.
    EXPECT_FALSE(early.first().first().toString().isEmpty());
    // A fifth of ten seconds is about 2 s if the bytes are spread evenly; 6 leaves room for an
    // uneven spread and still rules out a jump to 10.
    EXPECT_LT(player->currentTime(), 6) << "the clock stays where the media stopped";
}

// A transport stream's timestamps start at 1.4 s: the clock counts from the
// file's start, as the picture it shows does.
TEST_F(QtPlayerAdapter, TheClockOfATransportStreamIsThatOfItsPicture)
{
    const QUrl url = Samples::get().url("clip.ts");
    const double start = MediaAnalysis::videoInfo(url).startTime;
    ASSERT_GT(start, 1) << "ffmpeg's transport streams start at 1.4 s";
    auto media = std::make_shared<MediaPlayback>(url, FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
    auto &player = static_cast<QtPlatformPlayer &>(media->player());
    QVideoSink sink;
    std::atomic<qint64> shown { -1 }; // the picture's timestamp, microseconds
    // Invalid frames are passed over, so shown keeps the last real picture's time.
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
        if (frame.isValid())
            shown = frame.startTime();
    });
    player.setVideoOutput(&sink);
    media->setAutoplay(false);
    media->load();
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay || media->error(); }, 20000));
    ASSERT_FALSE(media->error());
    media->togglePlayback();
    // A rate of 0 ends the wait too, so playback that stops early fails at the check below instead
    // of running into the timeout.
    ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 2 || player.rate() == 0; }, 20000));
    // Frame times include the stream's offset: a frame stamped 3400000 in a stream starting at 1.4
    // s is the picture at 2.0 s. With no frame at all shown is still -1, which gives about -1.4
    // and fails the comparison.
    const double picture = double(shown.load()) / 1e6 - start;
    ASSERT_NE(player.rate(), 0) << "still playing";
    EXPECT_NEAR(player.currentTime(), picture, 0.5) << "the clock is where the picture is";
    media->tearDown();
}

// Seeks in a camcorder's transport stream (a keyframe every half second)
// while it plays, ahead and back, and while paused: it plays on from the
// keyframe at or before the asked time, and the picture follows the clock there.
class QtPlayerAdapterTransportStreamSeeks : public QtPlayerAdapter
{
};

// The handler records two things: the latest picture, and the first one near the target after a
// seek. The second shows which keyframe playback resumed from, even if later pictures have already
// followed.
TEST_P(QtPlayerAdapterTransportStreamSeeks, LandWithTheirPictureWhilePlaying)
{
    const QUrl url = Samples::get().url(GetParam());
    const double start = MediaAnalysis::videoInfo(url).startTime;
    auto media = std::make_shared<MediaPlayback>(url, FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
    auto &player = static_cast<QtPlatformPlayer &>(media->player());
    QVideoSink sink;
    std::atomic<qint64> shown { -1 }; // the picture's timestamp, microseconds
    double target = 0;
    double landed = -1; // the first picture near the target after the seek, seconds
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
        if (!frame.isValid())
            return;
        shown = frame.startTime();
        const double seconds = double(frame.startTime()) / 1e6 - start;
        // The one-second window keeps out pictures still coming from the old position. The targets
        // 6.5, 2.2 and 4.1 lie far enough apart for that: a frame from about 2.2 is nearly 2 s
        // away from 4.1.
        if (landed < 0 && std::abs(seconds - target) < 1)
            landed = seconds;
    });
    player.setVideoOutput(&sink);
    media->setAutoplay(false);
    media->load();
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay || media->error(); }, 20000));
    ASSERT_FALSE(media->error());
    media->togglePlayback();
    ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 0.5 || player.rate() == 0; }, 20000));
    const struct {
        double asked;
        bool paused; // seeked while paused, then played
    } seeks[] = { { 6.5, false }, { 2.2, false }, { 4.1, true } };
    for (const auto &seek : seeks) {
        SCOPED_TRACE(seek.asked);
        ASSERT_NE(player.rate(), 0) << "still playing";
        if (seek.paused)
            media->togglePlayback();
        // Target and landed are set before the seek, so its first picture is judged by the new
        // values.
        target = seek.asked;
        landed = -1;
        media->seek(target);
        ASSERT_TRUE(test::waitUntil([&] { return !media->isSeeking(); }, 5000)) << "the seek completes";
        EXPECT_NEAR(media->playhead(), target, 0.05);
        if (seek.paused)
            media->togglePlayback();
        // Read anew at each call, so the failure message shows where the picture was when the wait
        // gave up.
        const auto picture = [&] { return double(shown.load()) / 1e6 - start; };
        ASSERT_TRUE(test::waitUntil([&] { return std::abs(picture() - target) < 0.6 || player.rate() == 0; }, 10000))
            << "the picture stays at " << picture() << " s";
        ASSERT_NE(player.rate(), 0) << "still playing, not ended by the seek";
        EXPECT_NEAR(player.currentTime(), picture(), 0.5) << "the clock is where the picture is";
        EXPECT_GE(player.currentTime(), target - 0.6) << "from the keyframe before the asked time, at most one apart";
        // With keyframes at multiples of 0.48 s, a seek to 6.5 should land on 6.24; the next one
        // at 6.72 exceeds the limit of 6.52. The 0.02 absorbs rounding.
        EXPECT_LE(landed, target + 0.02) << "the first picture is the keyframe at or before the asked time, not the one after";
        // Slightly more than the keyframe distance of 0.48 s. A landed still at -1 fails here as
        // well.
        EXPECT_GE(landed, target - 0.5);
    }
    media->tearDown();
}

INSTANTIATE_TEST_SUITE_P(Files, QtPlayerAdapterTransportStreamSeeks, ::testing::Values("keyed.ts", "keyed.m2ts"),
    [](const auto &info) { return QString::fromLatin1(info.param).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString(); });

// Holds the media thread with a Stall and then makes calls up to the player's destruction. A call
// that waited for the thread would block until the stall gives up after 30 seconds, and release()
// would then return false.
TEST_F(QtPlayerAdapter, TheQtPlayerRunsOnAnotherThreadAndNoCallWaitsForIt)
{
    const QUrl url = Samples::get().url("clip.mp4");
    auto player = std::make_unique<QtPlatformPlayer>();
    QVideoSink sink;
    int frames = 0;
    bool framesOnCaller = true;
    // A direct connection runs the handler on the thread that emits the signal. A queued one would
    // always arrive on the sink's thread and the check inside would prove nothing.
    QObject::connect(
        &sink, &QVideoSink::videoFrameChanged, &sink,
        [&](const QVideoFrame &frame) {
            framesOnCaller = framesOnCaller && QThread::currentThread() == sink.thread();
            if (frame.isValid() && !frame.toImage().isNull())
                ++frames;
        },
        Qt::DirectConnection);
    player->setVideoOutput(&sink);
    player->attachItem(url, 10);
    const int observer = player->addPeriodicTimeObserver(1.0 / 60, [](double) {});
    ASSERT_TRUE(test::waitUntil([&] { return player->itemStatus() == PlatformPlayer::ItemStatus::readyToPlay; }, 20000));
    QThread *const mediaThread = player->backendThread();
    ASSERT_NE(mediaThread, nullptr);
    EXPECT_NE(mediaThread, QThread::currentThread()) << "the Qt player lives off the caller's thread";
    player->play();
    EXPECT_EQ(player->rate(), 1.0f);
    ASSERT_TRUE(test::waitUntil([&] { return player->currentTime() > 0.3 && frames > 0; }, 20000)) << "it plays and shows its frames";
    EXPECT_TRUE(framesOnCaller) << "frames reach the sink on its own thread";

    // With the media thread held, every call returns and answers at once.
    Stall stall(mediaThread);
    ASSERT_TRUE(stall.running());
    player->pause();
    EXPECT_EQ(player->rate(), 0);
    EXPECT_FALSE(player->isClockRunning());
    // Empty means the completion has not run, which must be told apart from a completion with
    // false.
    std::optional<bool> finished;
    player->seek(4, 0, 0, [&](bool done) { finished = done; });
    player->setMuted(true);
    player->setVideoOutput(nullptr);
    player->removeTimeObserver(observer);
    // Called while the seek is still pending behind the stall, so the completion has to come from
    // the detach with false and not from the backend.
    player->detachItem();
    EXPECT_FALSE(player->hasItem());
    EXPECT_TRUE(std::isnan(player->currentTime()));
    EXPECT_FALSE(finished.has_value()) << "the completion runs on a later turn";
    ASSERT_TRUE(test::waitUntil([&] { return finished.has_value(); }, 5000));
    EXPECT_FALSE(*finished) << "a detach interrupts the seek";
    // Leaves an attach and a play queued behind the stall when the player is destroyed, so the
    // thread meets them after their player is gone.
    player->attachItem(url, 10);
    player->play();
    EXPECT_EQ(player->rate(), 1.0f);
    player.reset();
    EXPECT_TRUE(stall.release()) << "a call waited for the media thread";

    // The thread goes on serving the next player.
    ASSERT_TRUE(drain(mediaThread));
    QtPlatformPlayer next;
    next.attachItem(url, 10);
    EXPECT_TRUE(test::waitUntil([&] { return next.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay; }, 20000));
}

// Creates the race on purpose: drain lets the old item's reports queue up for this thread, the
// item is replaced, and processEvents() then delivers them. The Stall keeps the new item's reports
// back, so a changed value can come from the old item alone.
TEST_F(QtPlayerAdapter, ReportsAboutAReplacedItemAreDiscarded)
{
    QtPlatformPlayer player;
    QSignalSpy failed(&player, &PlatformPlayer::itemFailed);
    // The picture drives the clock where no sound device does.
    QVideoSink sink;
    player.setVideoOutput(&sink);
    player.attachItem(Samples::get().url("clip.mp4"), 10);
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay; }, 20000));
    QThread *const mediaThread = player.backendThread();
    ASSERT_NE(mediaThread, nullptr);
    player.play();
    ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 0.3; }, 20000));

    // The playing item's reports are on their way when the next item comes
    // (every command gets one); the next item's own wait behind the stall.
    player.setMuted(true);
    // From here to processEvents() this thread must not run its event loop, or the reports would
    // arrive while their item is still attached.
    ASSERT_TRUE(drain(mediaThread));
    {
        Stall stall(mediaThread);
        ASSERT_TRUE(stall.running());
        player.attachItem(Samples::get().url("broken.mp4"), 10);
        QCoreApplication::processEvents();
        // The old item had passed 0.3 s, was ready and had its own duration, so a late report that
        // was accepted would show in these values.
        EXPECT_EQ(player.currentTime(), 0) << "the replaced item's position";
        EXPECT_EQ(player.itemStatus(), PlatformPlayer::ItemStatus::unknown) << "the replaced item's status";
        EXPECT_EQ(player.reportedDuration(), 0) << "the replaced item's duration";
        EXPECT_EQ(player.rate(), 0);
    }

    // The failure of the broken item is on its way when the next item comes.
    ASSERT_TRUE(drain(mediaThread));
    {
        // When the previous Stall ended with its block, the media thread went on to the broken
        // file, and the drain above gave its failure time to be posted.
        Stall stall(mediaThread);
        ASSERT_TRUE(stall.running());
        player.attachItem(Samples::get().url("song.flac"), 10);
        QCoreApplication::processEvents();
        EXPECT_EQ(failed.count(), 0) << "the replaced item's failure";
        EXPECT_EQ(player.itemStatus(), PlatformPlayer::ItemStatus::unknown);
    }
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay; }, 20000));
    // Checked again after more event turns, in case the failure was delivered late.
    EXPECT_EQ(failed.count(), 0);
    EXPECT_GT(player.reportedDuration(), 9.5) << "the attached item's own reports count";
}

// Eight players are destroyed in the middle of their work, the even rounds with MP4 and the odd
// ones with WebM. Afterwards the thread must still finish its queue and serve a new player.
TEST_F(QtPlayerAdapter, PlayersMadeAndDestroyedWhilePlayingLeaveTheMediaThreadServing)
{
    QThread *mediaThread = nullptr;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QtPlatformPlayer player;
        QVideoSink sink;
        player.setVideoOutput(&sink);
        player.attachItem(Samples::get().url(round % 2 ? "clip.webm" : "clip.mp4"), 10);
        player.play();
        // The first round waits for real playback, so the backend thread is known; later rounds
        // destroy the player right after play().
        if (round == 0) {
            ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 0.1; }, 20000));
            mediaThread = player.backendThread();
        }
        // Destroyed while playing, before the media thread has seen all of it.
    }
    ASSERT_NE(mediaThread, nullptr);
    ASSERT_TRUE(drain(mediaThread));
    QtPlatformPlayer next;
    QSignalSpy failed(&next, &PlatformPlayer::itemFailed);
    // A broken file gives a definite answer: its failure can arrive only if the thread still opens
    // media and reports back.
    next.attachItem(Samples::get().url("broken.mp4"), 10);
    EXPECT_TRUE(test::waitUntil([&] { return failed.count() > 0; }, 20000));
    EXPECT_EQ(next.itemStatus(), PlatformPlayer::ItemStatus::failed);
}

// The parent: one child run with the null sink, one without a sound server.
TEST(QtPlayerRuns, WithANullSinkAndWithoutSound)
{
    // Keeps a child that is started without the filter from starting children of its own.
    if (!soundMode().isEmpty())
        GTEST_SKIP() << "a child run";
    // The samples must exist before the loop, because a child takes the folder as given and makes
    // no files.
    ASSERT_TRUE(Samples::get().made()) << "ffmpeg is in scripts/deps/media.apt";
    for (const char *mode : { "null", "none" }) {
        SCOPED_TRACE(mode);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BREVIX_TEST_SOUND"), QString::fromLatin1(mode));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("BREVIX_TEST_SAMPLES"), Samples::get().folder());
        child.setProcessEnvironment(environment);
        // Joins error output with standard output, so a failed check prints the child's whole log
        // in order.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The pattern also matches the transport stream fixture, whose name starts the same way,
        // and not QtPlayerRuns.
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=*QtPlayerAdapter*") });
        ASSERT_TRUE(child.waitForFinished(140000));
        const QByteArray output = child.readAll();
        // A crash is told apart from failed tests, which end normally with a nonzero exit code.
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // gtest prints this in its closing summary, so the child got to the end of its run.
        EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
    }
}

} // namespace
