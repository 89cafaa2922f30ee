// The level-1 checks of the sensitive-text engine (patterns, validators, IBAN
// ranges, phone matcher) over 300 generated screenshot lines, against a plain
// ICU uregex find loop over the same patterns. ratio_to_peer is our time over
// the peer's (goal: at most 2). Scenes and the label recognisers: under 5 ms.
#include "core/imaging/smartmosaic/ibanranges.h"
#include "core/imaging/smartmosaic/phoneaddressmatchers.h"
#include "core/imaging/smartmosaic/scenedetection.h"
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

#include <QStringList>

#include <benchmark/benchmark.h>
#include <unicode/uregex.h>

#include <algorithm>
#include <chrono>

namespace {

namespace engine = tolvane::SmartMosaicTextEngine;
namespace lexicon = tolvane::SmartMosaicLabelLexicon;
using tolvane::platform::RegularExpression;
using tolvane::platform::TextRange;

const QStringList &screenshotLines()
{
    static const QStringList lines = [] {
        const char *const templates[] = {
            "Email: jane.doe%1@example.com",
            "手机：138 0013 %2",
            "IBAN DE89 3704 0044 0532 0130 00",
            "Card 4111 1111 1111 1111 exp 12/%3",
            "token ghp_a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P%1",
            "Version 1.2.%1 (build 4471)",
            "订单号 %2 已发货",
            "Total $1,234.%3 due 2024-05-%3",
            "server 192.168.%3.1 port 8080",
            "export OPENAI_API_KEY=sk-proj-Zx9Yw8Vu7Ts6Rq5Po4N%1",
            "Passport No. X%2",
            "地址：北京市朝阳区建国路88号院%3号楼",
            "Meeting ID 812 3456 %2",
            "The quick brown fox jumps over the lazy dog %1 times",
            "Call +44 20 7946 %2 or mail support",
            "设置 · 个人信息 · 隐私政策",
            "Password hunter%1",
            "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAI%2 user@host",
            "密码123456%3",
            "Balance: €2.345,%3",
        };
        QStringList generated;
        for (int i = 0; generated.size() < 300; ++i) {
            const QString line = QString::fromUtf8(templates[i % std::size(templates)])
                                     .replace(QStringLiteral("%1"), QString::number(i))
                                     .replace(QStringLiteral("%2"), QStringLiteral("%1").arg(1000 + i * 37 % 9000))
                                     .replace(QStringLiteral("%3"), QStringLiteral("%1").arg(10 + i % 89));
            generated.append(line);
        }
        return generated;
    }();
    return lines;
}

// Every pattern the level-1 checks search: the table's members and the token rules.
QList<const RegularExpression *> allPatterns()
{
    QList<const RegularExpression *> patterns;
    for (const engine::NamedPattern &named : engine::allPatterns())
        patterns.append(&named.pattern());
    for (const auto &rule : engine::apiTokenRules())
        patterns.append(rule->pattern.get());
    return patterns;
}

struct Peer
{
    std::vector<URegularExpression *> patterns;

    Peer()
    {
        for (const RegularExpression *pattern : allPatterns()) {
            UErrorCode status = U_ZERO_ERROR;
            const QString text = pattern->pattern();
            patterns.push_back(uregex_open(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()),
                pattern->isCaseInsensitive() ? UREGEX_CASE_INSENSITIVE : 0, nullptr, &status));
        }
    }
    ~Peer()
    {
        for (URegularExpression *pattern : patterns)
            uregex_close(pattern);
    }

    int run(const QStringList &lines) const
    {
        int matches = 0;
        for (const QString &line : lines) {
            for (URegularExpression *pattern : patterns) {
                UErrorCode status = U_ZERO_ERROR;
                uregex_setText(pattern, reinterpret_cast<const UChar *>(line.utf16()), int32_t(line.size()), &status);
                while (uregex_findNext(pattern, &status)) {
                    const int groups = uregex_groupCount(pattern, &status);
                    for (int g = 0; g <= groups; ++g)
                        matches += uregex_start(pattern, g, &status) >= 0;
                }
            }
        }
        return matches;
    }
};

const Peer &peer()
{
    static const Peer instance;
    return instance;
}

// Seconds of one peer pass over the lines, the best of 20.
double peerSeconds()
{
    static const double seconds = [] {
        double best = 1e9;
        for (int i = 0; i < 20; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(peer().run(screenshotLines()));
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }();
    return seconds;
}

QStringView part(const QString &line, TextRange range)
{
    return QStringView(line).sliced(range.start, range.length);
}

// The level-1 work of one line: every pattern, the validators on their candidates,
// the IBAN ranges, the tokens and the phone patterns.
int levelOneChecks(const QString &line, const QList<const RegularExpression *> &patterns)
{
    int hits = engine::isValidMRZ(line) ? 1 : 0;
    for (const RegularExpression *pattern : patterns) {
        pattern->forEachMatch(line, [&](const RegularExpression::Match &match) {
            const TextRange value = match.group(1).value_or(match.range());
            if (pattern == &engine::cardNumberRegex())
                hits += engine::hasKnownCardPrefix(part(line, value)) && engine::isLuhnValid(part(line, value));
            else if (pattern == &engine::cpfRegex())
                hits += engine::isValidCPF(part(line, value));
            else if (pattern == &engine::cnpjRegex())
                hits += engine::isValidCNPJ(part(line, value));
            else if (pattern == &engine::chinaResidentIDRegex())
                hits += engine::isValidChineseResidentID(part(line, value));
            else if (pattern == &engine::creditCodeRegex())
                hits += engine::isValidCreditCode(part(line, value));
            else if (pattern == &engine::ipv4Regex())
                hits += engine::classifyIPv4(part(line, value)).isValid && !engine::isPrecededByVersionWord(line, value.start);
            else
                ++hits;
            return true;
        });
    }
    hits += int(engine::ibanRanges(line).size());
    hits += int(engine::apiTokenMatches(line).size());
    hits += int(engine::matchPhoneNumbers(line, nullptr).size());
    return hits;
}

void BM_PeerIcuFindLoop(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(peer().run(screenshotLines()));
    state.SetItemsProcessed(state.iterations() * screenshotLines().size());
}
BENCHMARK(BM_PeerIcuFindLoop)->Unit(benchmark::kMillisecond);

void BM_LevelOneChecks(benchmark::State &state)
{
    const QList<const RegularExpression *> patterns = allPatterns();
    const double peerPass = peerSeconds();
    for (auto _ : state) {
        int hits = 0;
        for (const QString &line : screenshotLines())
            hits += levelOneChecks(line, patterns);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * screenshotLines().size());
    state.counters["ratio_to_peer"] = benchmark::Counter(peerPass * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LevelOneChecks)->Unit(benchmark::kMillisecond);

// The phone matcher with the system detector as well (libphonenumber), shown apart.
void BM_PhoneMatcherWithDetector(benchmark::State &state)
{
    const engine::PhoneDataDetector *detector = engine::phoneDataDetector();
    for (auto _ : state) {
        int hits = 0;
        for (const QString &line : screenshotLines())
            hits += int(engine::matchPhoneNumbers(line, detector).size());
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * screenshotLines().size());
}
BENCHMARK(BM_PhoneMatcherWithDetector)->Unit(benchmark::kMillisecond);

void BM_ScenesAndLabelRecognisers(benchmark::State &state)
{
    for (auto _ : state) {
        int hits = int(engine::detectScenes(screenshotLines(), false).size());
        for (const QString &line : screenshotLines()) {
            hits += lexicon::classifyLabel(lexicon::normalizeLabel(line)).has_value();
            hits += lexicon::labelKind(line).has_value();
            hits += lexicon::isNonValueLine(line);
            hits += lexicon::leadingLabel(line).has_value();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * screenshotLines().size());
}
BENCHMARK(BM_ScenesAndLabelRecognisers)->Unit(benchmark::kMillisecond);

} // namespace
