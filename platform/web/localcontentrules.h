#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

namespace tolvane::platform {

// A rule list that cannot be compiled; what() names the rule.
class LocalContentRulesError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The request filter of a web view that shows local content: file URLs only
// under one folder, no web, web-socket or FTP URLs, and optionally no
// environment files. The list is data (an ordered JSON array of rules, each a
// trigger with a "url-filter" and an action) that compile() turns into
// regular expressions; later rules win, and "ignore-previous-rules" cancels
// only the rules before it. Immutable once compiled; any thread.
class LocalContentRules
{
public:
    enum class Action {
        block,
        ignorePreviousRules,
    };

    struct Rule
    {
        QRegularExpression filter;
        Action action;
    };

    // The encoded rule list for readRoot (a local folder). The root is
    // compared after resolving symbolic links, in the engine's percent-encoded
    // form and case-sensitively.
    static QByteArray encodedRuleList(const QUrl &readRoot, bool blockEnvironmentFiles);

    // LocalContentRulesError when the text is not a list of valid rules.
    static LocalContentRules compile(const QByteArray &encodedRuleList);

    // encodedRuleList() compiled.
    static LocalContentRules forRoot(const QUrl &readRoot, bool blockEnvironmentFiles);

    // True when a request for url must not be made. File URLs are resolved
    // first, so that a symbolic link cannot lead out of the root; a file URL
    // that cannot be resolved is blocked.
    bool blocks(const QUrl &url) const;

    const QList<Rule> &rules() const { return m_rules; }

    // The form rules match against: a file URL with its path resolved and
    // percent-encoded, other URLs as the engine sends them. Empty when a
    // file URL cannot be resolved.
    static QString matchedText(const QUrl &url);

private:
    QList<Rule> m_rules;
};

} // namespace tolvane::platform
