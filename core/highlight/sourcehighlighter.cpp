#include "core/highlight/sourcehighlighter.h"

#include "core/base/cancellationerror.h"
#include "core/markdown/markdownassetbundle.h"
#include "core/files/pathname.h"
#include "core/highlight/highlightscript_p.h"

#include <QPromise>

#include <glib.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tolvane {

namespace {

struct NameRule
{
    const char *names[4];
    const char *language;
};

// Exact file names, lower-cased, that decide the language before the extension.
constexpr NameRule kNameRules[] = {
    { { "dockerfile" }, "dockerfile" },
    { { "makefile" }, "makefile" },
    { { "gemfile", "rakefile", "podfile", "vagrantfile" }, "ruby" },
    { { ".editorconfig", ".npmrc" }, "ini" },
    { { "procfile" }, "yaml" },
    { { ".gitignore", ".dockerignore", ".zshrc", ".bashrc" }, "bash" },
};

constexpr NameRule kExtensionRules[] = {
    { { "h", "hpp" }, "cpp" },
    { { "vue", "svelte" }, "xml" },
    { { "tf", "hcl" }, "hcl" },
    { { "patch" }, "diff" },
};

const char *matchRule(const auto &rules, const QString &value)
{
    for (const NameRule &rule : rules) {
        for (const char *name : rule.names) {
            if (name && value == QLatin1String(name))
                return rule.language;
        }
    }
    return nullptr;
}

} // namespace

// The highlighter's thread: a plain thread with a job queue of its own and
// no Qt event loop. The script context is built, used and released only here.
//
// JavaScriptCore ties its collector's and sweeper's timers to the GLib
// context that is the thread's default when its first context is made, and
// those timers, once dispatched, reach WTF's main run loop, which nothing in
// this process sets up: they crash. So the thread pushes a GLib context of
// its own before any script work and never iterates it: the timers never
// fire. The collector still runs when allocation asks for it, synchronously
// inside the script calls made here.
class SourceHighlighter::Actor
{
public:
    explicit Actor(AssetsLocator assets) : m_assets(std::move(assets)), m_thread([this] { run(); }) { }

    ~Actor()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    template<typename T, typename Job> QFuture<T> post(Job job)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QFuture<T> future = promise->future();
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back([promise, job = std::move(job)]() mutable {
                try {
                    if constexpr (std::is_void_v<T>)
                        job();
                    else
                        promise->addResult(job());
                } catch (...) {
                    promise->setException(std::current_exception());
                }
                promise->finish();
            });
        }
        m_wake.notify_one();
        return future;
    }

    HighlightScript &built()
    {
        if (!m_script)
            m_script = HighlightScript::build(m_assets());
        return *m_script;
    }

    HighlightScript &script()
    {
        HighlightScript &script = built();
        ++m_highlighted;
        return script;
    }

    std::uint64_t highlighted() const { return m_highlighted; }

    void clear() { m_script.reset(); }

private:
    void run()
    {
        ::pthread_setname_np(::pthread_self(), "SourceHighlight");
        GMainContext *const context = g_main_context_new();
        g_main_context_push_thread_default(context);
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                // Jobs still queued at the end are dropped; their futures end cancelled.
                if (m_stopping)
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
        m_script.reset();
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.clear();
        }
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    const AssetsLocator m_assets;
    std::unique_ptr<HighlightScript> m_script;
    std::atomic<std::uint64_t> m_highlighted = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    // Last: starts once everything above exists.
    std::thread m_thread;
};

SourceHighlighter &SourceHighlighter::shared()
{
    // Process-lifetime singleton: made on first use, destroyed at exit.
    static SourceHighlighter highlighter([] { return MarkdownAssetBundle::assetsDirectoryURL(); });
    return highlighter;
}

SourceHighlighter::SourceHighlighter(AssetsLocator assets) : m_actor(std::make_unique<Actor>(std::move(assets)))
{ }

SourceHighlighter::~SourceHighlighter() = default;

QString SourceHighlighter::language(const QUrl &file)
{
    const QString name = lastPathComponent(file).toLower();
    if (const char *language = matchRule(kNameRules, name))
        return QString::fromLatin1(language);
    const QString extension = pathExtension(name);
    if (const char *language = matchRule(kExtensionRules, extension))
        return QString::fromLatin1(language);
    return extension;
}

QFuture<std::vector<SourceHighlighter::Token>> SourceHighlighter::tokens(const QString &text, const QString &language, std::stop_token token)
{
    return m_actor->post<std::vector<Token>>([actor = m_actor.get(), text, language, token] {
        throwIfCancelled(token);
        return actor->script().tokens(text, language);
    });
}

QFuture<SourceHighlighter::Piece> SourceHighlighter::piece(const QString &text, const QString &language, qsizetype limit, std::stop_token token)
{
    return m_actor->post<Piece>([actor = m_actor.get(), text, language, limit, token] {
        throwIfCancelled(token);
        return actor->script().piece(text, language, limit);
    });
}

QFuture<void> SourceHighlighter::prepare()
{
    return m_actor->post<void>([actor = m_actor.get()] { actor->built(); });
}

std::uint64_t SourceHighlighter::highlightedTexts() const
{
    return m_actor->highlighted();
}

QFuture<void> SourceHighlighter::clearCache()
{
    return m_actor->post<void>([actor = m_actor.get()] { actor->clear(); });
}

} // namespace tolvane
