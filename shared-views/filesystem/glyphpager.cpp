#include "shared-views/filesystem/glyphpager.h"

#include <QCoreApplication>
#include <QLocale>

namespace tolvane {

GlyphPager::Shown GlyphPager::shown() const
{
    if (m_error)
        return Shown::message;
    return m_groups.empty() ? Shown::loading : Shown::browsing;
}

void GlyphPager::setLoaded(std::map<FontInspector::Group, QList<char32_t>> groups)
{
    for (auto it = groups.begin(); it != groups.end();)
        it = it->second.isEmpty() ? groups.erase(it) : std::next(it);
    m_groups = std::move(groups);
    for (const FontInspector::Group group : FontInspector::allGroups) {
        if (m_groups.count(group)) {
            m_group = group;
            return;
        }
    }
    m_error = qtTrId("font.no_characters");
}

void GlyphPager::leave()
{
    m_groups.clear();
    m_selection.reset();
    m_page = 0;
}

const QList<char32_t> &GlyphPager::characters() const
{
    static const QList<char32_t> none;
    const auto it = m_groups.find(m_group);
    return it == m_groups.end() ? none : it->second;
}

void GlyphPager::setGroup(FontInspector::Group group)
{
    m_group = group;
    m_page = 0;
    m_selection.reset();
}

int GlyphPager::pageCount() const
{
    return int((characters().size() + m_pageSize - 1) / m_pageSize);
}

QList<char32_t> GlyphPager::pageCharacters() const
{
    const QList<char32_t> &all = characters();
    const qint64 start = qint64(m_page) * m_pageSize;
    if (start >= all.size())
        return {};
    return all.mid(start, std::min<qint64>(m_pageSize, all.size() - start));
}

QString GlyphPager::pageLabel() const
{
    return QStringLiteral("%1 / %2").arg(m_page + 1).arg(pageCount());
}

void GlyphPager::setPage(int page)
{
    m_page = page;
    const QList<char32_t> shown = pageCharacters();
    if (shown.isEmpty())
        m_selection.reset();
    else
        m_selection = shown.constFirst();
}

void GlyphPager::goBack()
{
    if (canGoBack())
        setPage(m_page - 1);
}

void GlyphPager::goForward()
{
    if (canGoForward())
        setPage(m_page + 1);
}

std::optional<char32_t> GlyphPager::detailCharacter() const
{
    if (m_selection)
        return m_selection;
    const QList<char32_t> &all = characters();
    if (all.isEmpty())
        return std::nullopt;
    return all.constFirst();
}

const char *glyphGroupLabelKey(FontInspector::Group group)
{
    switch (group) {
    case FontInspector::Group::latin:
        return "font.latin";
    case FontInspector::Group::extended:
        return "font.extended";
    case FontInspector::Group::numbers:
        return "font.currency";
    case FontInspector::Group::symbols:
        return "font.symbols";
    case FontInspector::Group::cjk:
        return "font.cjk";
    }
    return "font.latin";
}

QString unicodeText(char32_t scalar)
{
    return qtTrId("font.unicode").arg(QStringLiteral("%1").arg(quint32(scalar), 4, 16, QLatin1Char('0')).toUpper());
}

QString glyphDetailText(char32_t scalar, quint16 glyph)
{
    return qtTrId("font.glyph_id").arg(unicodeText(scalar), QString::number(glyph));
}

std::optional<int> FontSpecimenText::selectedSample(const QString &sample)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (sample == qtTrId(samples[i].textKey))
            return int(i);
    }
    return std::nullopt;
}

QString FontSpecimenText::pickerLabel(const FontFace &entry, const FontFace &shown)
{
    if (entry.family == shown.family)
        return entry.style;
    if (entry.displayName && !entry.displayName->isEmpty())
        return *entry.displayName;
    return entry.postScriptName;
}

namespace {

// "8, 16 px" for a face's bitmap strikes; none for a face without.
std::optional<QString> strikesText(const QList<int> &strikes)
{
    if (strikes.isEmpty())
        return std::nullopt;
    QStringList sizes;
    for (const int pixels : strikes)
        sizes << QLocale().toString(pixels);
    //: %1 is a list of pixel sizes such as "8, 16".
    return qtTrId("font.strike_sizes").arg(sizes.join(QStringLiteral(", ")));
}

} // namespace

QList<FontSpecimenText::Detail> FontSpecimenText::details(const FontFace &face)
{
    return {
        { qtTrId("font.postscript"), face.postScriptName },
        { qtTrId("font.family"), face.family },
        { qtTrId("font.face"), face.style },
        { qtTrId("file.version"), face.version },
        { qtTrId("font.glyphs"), QLocale().toString(face.glyphCount) },
        { qtTrId("font.designer"), face.designer },
        { qtTrId("font.manufacturer"), face.manufacturer },
        { qtTrId("font.copyright"), face.copyright },
        { qtTrId("font.strikes"), strikesText(face.strikes) },
    };
}

} // namespace tolvane
