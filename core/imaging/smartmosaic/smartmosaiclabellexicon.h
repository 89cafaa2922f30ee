#pragma once

#include "core/imaging/smartmosaiccategory.h"
#include "platform/textchecking/textrange.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The words with which the sensitive-text engine reads the text around a
// value: field labels of many languages and their kinds, interface words,
// headings, prompts and plain field names, and the keywords of the document
// scenes. Constant tables, built once; pure functions, any thread.
namespace tolvane::SmartMosaicLabelLexicon {

using platform::TextRange;

struct KindKeyword
{
    SmartMosaicLabelKind kind;
    QString keyword;
};

struct LeadingLabel
{
    SmartMosaicLabelKind kind;
    // The value's range in the text given to leadingLabel().
    TextRange value;

    friend bool operator==(const LeadingLabel &, const LeadingLabel &) = default;
};

// Tables. Keywords are lower case.
// Label keywords, indexed by SmartMosaicLabelKind.
const std::array<QStringList, 16> &labelKeywords();
// The label keywords that may open a line, longest first (stable).
const QList<KindKeyword> &keywordsByLength();
const QSet<QString> &ambiguousKeywords();
const QSet<QString> &containmentExcludedKeywords();
const QStringList &genericHeadings();
const QSet<QString> &interfaceWords();
const QSet<QString> &plainFieldNames();
const QStringList &instructionPrefixes();
const QStringList &fieldPrefixes();
const QHash<QChar, QChar> &confusableFolds();
// Characters trimmed from the ends of a label.
QStringView labelEdgeCharacters();
// Scene keywords, indexed by SmartMosaicScene.
const std::array<QStringList, 3> &sceneKeywords();

// Operations.
// NFKC, trimmed of white space and label-edge characters, lower case.
QString normalizeLabel(QStringView text);
// Cyrillic look-alike letters replaced by Latin ones; the same text when none occurs.
QString foldConfusables(const QString &text);
// Any CJK ideograph, kana or Hangul syllable.
bool containsCJK(QStringView text);
// Pieces between white-space characters, empty pieces dropped.
QList<QStringView> words(QStringView text);
// Pieces between "/" and fullwidth "／", empty pieces dropped.
QList<QStringView> slashParts(QStringView text);
// The first occurrence of keyword in text from UTF-16 position from that is a
// whole word (any occurrence for a CJK keyword).
std::optional<TextRange> findWholeWord(QStringView keyword, QStringView text, qsizetype from);

// The kind of a normalised label text, or none.
std::optional<SmartMosaicLabelKind> classifyLabel(QStringView text);
// The kind of label a recognised line is, or none.
std::optional<SmartMosaicLabelKind> labelKind(QStringView line);
// Whether a line cannot hold a sensitive value (a prompt, a button, a heading, a label).
bool isNonValueLine(QStringView line);
// A label that opens text and is followed by its value without a separator.
std::optional<LeadingLabel> leadingLabel(QStringView text);

} // namespace tolvane::SmartMosaicLabelLexicon
