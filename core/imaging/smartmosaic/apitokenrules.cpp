/*
 * Finds access tokens and connection passwords in a text by running a shared table of regular
 * expressions over it. Each rule captures the secret part as group 1, which apiTokenMatches tests
 * for placeholders before reporting a range with the rule's label. Results come in rule order, not
 * text order, and may overlap: a JWT after "Bearer" is found by both rules.
 */
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"

#include "core/imaging/smartmosaic/sensitivetextvalidators.h"
#include "core/imaging/smartmosaic/smartmosaictext_p.h"

namespace tolvane::SmartMosaicTextEngine {

namespace {

std::shared_ptr<const APITokenRule> rule(const char *label, const char16_t *pattern, bool caseInsensitive, bool coversWholeMatch)
{
    return std::make_shared<const APITokenRule>(APITokenRule { QString::fromUtf8(label), makeRegex(pattern, caseInsensitive), coversWholeMatch });
}

} // namespace

// Prefixes follow each issuer's published token format.
const QList<std::shared_ptr<const APITokenRule>> &apiTokenRules()
{
    // Where a value may contain a hyphen, a negative lookahead ends the pattern instead of \b,
    // which would give back a trailing hyphen and leave it outside the match. The last flag
    // chooses between reporting the whole match and group 1 alone.
    static const QList<std::shared_ptr<const APITokenRule>> rules {
        rule("OpenAI / Stripe Key", uR"re(\bsk-(?:proj-|live-|test-|ant-[a-z0-9]+-)?([A-Za-z0-9_\-]{16,})(?![A-Za-z0-9_\-]))re", true, true),
        rule("Stripe Live Key", uR"re(\b(?:sk|rk)_live_([A-Za-z0-9]{16,})\b)re", false, true),
        rule("GitHub Token", uR"re(\b(?:ghp|gho|ghu|ghs|ghr)_([A-Za-z0-9]{20,})\b)re", false, true),
        rule("GitHub Token", uR"re(\bgithub_pat_([A-Za-z0-9_]{24,})\b)re", false, true),
        rule("GitLab Token", uR"re(\bglpat-([A-Za-z0-9_\-]{16,})(?![A-Za-z0-9_\-]))re", false, true),
        rule("AWS Access Key", uR"re(\b(?:AKIA|ASIA|ABIA|ACCA)([A-Z0-9]{16})\b)re", false, true),
        rule("Google API Key", uR"re(\bAIza([A-Za-z0-9_\-]{30,45})(?![A-Za-z0-9_\-]))re", false, true),
        rule("Slack Token", uR"re(\bxox[abprs]-([A-Za-z0-9\-]{16,})(?![A-Za-z0-9\-]))re", false, true),
        rule("JWT Token", uR"re(\beyJ([A-Za-z0-9_\-]{10,}\.eyJ[A-Za-z0-9_\-]{10,}\.[A-Za-z0-9_\-]{10,})(?![A-Za-z0-9_\-]))re", false, true),
        rule("Bearer Token", uR"re(\bbearer\s+([A-Za-z0-9_\-.=+/]{16,})\b)re", true, false),
        rule("DB Connection Password",
            uR"re(\b(?:postgres|postgresql|mysql|mongodb|mongodb\+srv|redis|rediss|amqp|amqps|mssql|ftp|sftp)://[^:\s/]+:([^@\s/]{4,})@)re", true, false),
    };
    return rules;
}

QList<APITokenMatch> apiTokenMatches(QStringView text)
{
    QList<APITokenMatch> found;
    for (const std::shared_ptr<const APITokenRule> &entry : apiTokenRules()) {
        entry->pattern->forEachMatch(text, [&](const RegularExpression::Match &match) {
            const std::optional<TextRange> value = match.group(1);
            if (!value)
                return true;
            if (isPlaceholderValue(text.sliced(value->start, value->length), entry->coversWholeMatch, 6))
                return true;
            // For a connection string ending its credentials in ":pass1@", only "pass1" is
            // reported; for a prefixed key the prefix is included.
            const TextRange range = entry->coversWholeMatch ? match.range() : *value;
            if (smartmosaic::isGraphemeRange(text, range))
                found.append({ range, entry->label });
            return true;
        });
    }
    return found;
}

} // namespace tolvane::SmartMosaicTextEngine
