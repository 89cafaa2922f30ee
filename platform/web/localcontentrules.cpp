#include "platform/web/localcontentrules.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolvane::platform {
namespace {

QString resolvedPath(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

QJsonObject rule(const QString &filter, const QString &action, bool caseSensitive = false)
{
    QJsonObject trigger { { QStringLiteral("url-filter"), filter } };
    if (caseSensitive)
        trigger.insert(QStringLiteral("url-filter-is-case-sensitive"), true);
    return QJsonObject { { QStringLiteral("trigger"), trigger }, { QStringLiteral("action"), QJsonObject { { QStringLiteral("type"), action } } } };
}

// The folder as the engine spells file URLs below it, with a closing slash
// so that a sibling whose name starts alike stays outside.
QString rootText(const QUrl &readRoot)
{
    QString path = resolvedPath(readRoot.toLocalFile());
    if (path.isEmpty())
        path = QDir::cleanPath(readRoot.toLocalFile());
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

[[noreturn]] void invalid(const QString &detail)
{
    throw LocalContentRulesError(detail.toStdString());
}

} // namespace

QByteArray LocalContentRules::encodedRuleList(const QUrl &readRoot, bool blockEnvironmentFiles)
{
    const QString block = QStringLiteral("block");
    QJsonArray rules {
        rule(QStringLiteral("^file:"), block),
        rule(QLatin1Char('^') + QRegularExpression::escape(rootText(readRoot)), QStringLiteral("ignore-previous-rules"), true),
        rule(QStringLiteral("^https?:"), block),
        rule(QStringLiteral("^wss?:"), block),
        rule(QStringLiteral("^ftp:"), block),
    };
    if (blockEnvironmentFiles) {
        rules.append(rule(QStringLiteral("[.]env$"), block));
        rules.append(rule(QStringLiteral("[.]env[.?#]"), block));
    }
    return QJsonDocument(rules).toJson(QJsonDocument::Compact);
}

LocalContentRules LocalContentRules::compile(const QByteArray &encodedRuleList)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(encodedRuleList, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        invalid(error.errorString());
    LocalContentRules result;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject trigger = array[i][QStringLiteral("trigger")].toObject();
        const QString type = array[i][QStringLiteral("action")][QStringLiteral("type")].toString();
        const QJsonValue filter = trigger[QStringLiteral("url-filter")];
        if (!filter.isString())
            invalid(QStringLiteral("rule %1: url-filter").arg(i));
        Action action;
        if (type == QLatin1String("block"))
            action = Action::block;
        else if (type == QLatin1String("ignore-previous-rules"))
            action = Action::ignorePreviousRules;
        else
            invalid(QStringLiteral("rule %1: action type").arg(i));
        // Unlike QRegularExpression, a url-filter ignores case unless told otherwise.
        QRegularExpression::PatternOptions options = QRegularExpression::DontCaptureOption;
        if (!trigger[QStringLiteral("url-filter-is-case-sensitive")].toBool(false))
            options |= QRegularExpression::CaseInsensitiveOption;
        QRegularExpression expression(filter.toString(), options);
        if (!expression.isValid())
            invalid(QStringLiteral("rule %1: %2").arg(i).arg(expression.errorString()));
        result.m_rules.append(Rule { std::move(expression), action });
    }
    return result;
}

LocalContentRules LocalContentRules::forRoot(const QUrl &readRoot, bool blockEnvironmentFiles)
{
    return compile(encodedRuleList(readRoot, blockEnvironmentFiles));
}

QString LocalContentRules::matchedText(const QUrl &url)
{
    if (!url.isLocalFile() && url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return url.toString(QUrl::FullyEncoded);
    const QString path = resolvedPath(url.toLocalFile());
    if (path.isEmpty())
        return {};
    QUrl resolved = QUrl::fromLocalFile(path);
    resolved.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    resolved.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return resolved.toString(QUrl::FullyEncoded);
}

bool LocalContentRules::blocks(const QUrl &url) const
{
    const QString text = matchedText(url);
    if (text.isEmpty())
        return true;
    bool blocked = false;
    for (const Rule &rule : m_rules) {
        if (!rule.filter.match(text).hasMatch())
            continue;
        blocked = rule.action == Action::block;
    }
    return blocked;
}

} // namespace tolvane::platform
