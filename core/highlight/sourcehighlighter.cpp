#include "core/highlight/sourcehighlighter.h"

#include "core/base/cancellationerror.h"
#include "core/markdown/markdownassetbundle.h"
#include "core/files/pathname.h"
#include "core/highlight/highlightscript_p.h"

#include <QPromise>
#include <QThread>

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

// The highlighter's thread. The script context is built, used and released
// only here; jobs arrive as queued calls on m_mailbox, one at a time.
class SourceHighlighter::Actor : public QThread
{
public:
    explicit Actor(AssetsLocator assets) : m_assets(std::move(assets))
    {
        setObjectName(QStringLiteral("SourceHighlighter"));
        m_mailbox.moveToThread(this);
        start();
    }

    ~Actor() override
    {
        quit();
        wait();
    }

    template<typename T, typename Job> QFuture<T> post(Job job)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QFuture<T> future = promise->future();
        QMetaObject::invokeMethod(
            &m_mailbox,
            [promise, job = std::move(job)]() mutable {
                try {
                    if constexpr (std::is_void_v<T>)
                        job();
                    else
                        promise->addResult(job());
                } catch (...) {
                    promise->setException(std::current_exception());
                }
                promise->finish();
            },
            Qt::QueuedConnection);
        return future;
    }

    std::vector<Token> tokens(const QString &text, const QString &language)
    {
        if (!m_script)
            m_script = HighlightScript::build(m_assets());
        return m_script->tokens(text, language);
    }

    void clear() { m_script.reset(); }

protected:
    void run() override
    {
        exec();
        m_script.reset();
    }

private:
    const AssetsLocator m_assets;
    QObject m_mailbox;
    std::unique_ptr<HighlightScript> m_script;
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
        return actor->tokens(text, language);
    });
}

QFuture<void> SourceHighlighter::clearCache()
{
    return m_actor->post<void>([actor = m_actor.get()] { actor->clear(); });
}

} // namespace tolvane
