#include "shared-views/data/environmentrows.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <utility>

namespace tolvane {

bool environmentValueVisible(bool showsSecrets, bool rowFlipped)
{
    return showsSecrets != rowFlipped;
}

QSet<int> environmentFlippedRows(QSet<int> rows, qint64 id)
{
    if (!rows.remove(int(id)))
        rows.insert(int(id));
    return rows;
}

bool environmentRowMatches(const EnvironmentEntry &entry, const QString &query, bool showsSecrets)
{
    if (query.isEmpty() || entry.label.contains(query, Qt::CaseInsensitive))
        return true;
    return showsSecrets && entry.value && entry.value->contains(query, Qt::CaseInsensitive);
}

RevealButton::RevealButton(bool visible, std::function<void()> toggle, QWidget *parent)
    : GhostIconButton(visible ? "eye.slash"_sym : "eye"_sym, 30, false, visible ? qtTrId("env.hide_value") : qtTrId("env.show_value"), parent)
    , m_visible(visible)
    , m_toggle(std::move(toggle))
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_toggle)
            m_toggle();
    });
}

void RevealButton::setValueVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    setSymbol(visible ? "eye.slash"_sym : "eye"_sym);
    setHelpText(visible ? qtTrId("env.hide_value") : qtTrId("env.show_value"));
}

QFont environmentFixedFont(QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont sized = chromeFont(12.5, weight);
    font.setPointSizeF(sized.pointSizeF());
    font.setWeight(weight);
    return font;
}

namespace {

QFont rowFont()
{
    return environmentFixedFont(QFont::Normal);
}

// One line, elided in the middle to the width it is given; the full text stays selectable.
class ElidedLabel : public QLabel
{
public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr) : QLabel(parent), m_full(text)
    {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setText(text);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideMiddle, event->size().width()));
    }

private:
    QString m_full;
};

void setColour(QWidget *widget, const AdaptiveColor &colour, bool dark)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour.resolve(dark));
    palette.setColor(QPalette::Text, colour.resolve(dark));
    widget->setPalette(palette);
}

} // namespace

class EnvironmentRows::Row : public QWidget
{
public:
    Row(EnvironmentRows *owner, const EnvironmentEntry &entry) : QWidget(owner), m_owner(owner), m_entry(entry)
    {
        setLayoutDirection(Qt::LeftToRight);
        const bool disclosed = owner->m_disclosure.has_value();
        if (!entry.value) {
            auto *layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 10, 0, 0);
            m_caption = new QLabel(this);
            m_caption->setTextFormat(Qt::PlainText);
            m_caption->setText(entry.label);
            m_caption->setFont(chromeFont(12, QFont::Medium));
            layout->addWidget(m_caption);
            return;
        }
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(8);
        setFont(rowFont());

        m_key = new ElidedLabel(entry.label, this);
        m_key->setFont(environmentFixedFont(QFont::Medium));
        m_key->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(m_key, 1, Qt::AlignVCenter);

        if (!disclosed) {
            auto *copyKey = new GhostIconButton("key"_sym, 30, false, qtTrId("quicklook.copy_key"), this);
            copyKey->setObjectName(QStringLiteral("copyKey"));
            connect(copyKey, &QAbstractButton::clicked, this, [this] { m_owner->m_copy(m_entry.label, false); });
            layout->addWidget(copyKey, 0, Qt::AlignVCenter);
        }

        m_value = new QLabel(this);
        m_value->setObjectName(QStringLiteral("value"));
        m_value->setTextFormat(Qt::PlainText);
        m_value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(m_value, 1, Qt::AlignVCenter);

        if (disclosed) {
            m_reveal = new RevealButton(
                false, [this] { m_owner->m_disclosure->toggle(m_entry.id); }, this);
            layout->addWidget(m_reveal, 0, Qt::AlignVCenter);
        }

        auto *copyValue = new GhostIconButton("doc.on.doc"_sym, 30, false, qtTrId("text.copy_value"), this);
        copyValue->setObjectName(QStringLiteral("copyValue"));
        connect(copyValue, &QAbstractButton::clicked, this, [this] { m_owner->m_copy(*m_entry.value, true); });
        layout->addWidget(copyValue, 0, Qt::AlignVCenter);
        refresh();
    }

    // Values are only set here, so a masked value never sits in a label.
    void refresh()
    {
        if (!m_value)
            return;
        const bool shown = m_owner->m_disclosure && m_owner->m_disclosure->visible(m_entry.id);
        // An empty value hides nothing: it shows as empty, masked or not.
        if (shown || m_entry.value->isEmpty()) {
            m_value->setText(*m_entry.value);
            m_value->setWordWrap(true);
            m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        } else {
            m_value->setTextInteractionFlags(Qt::NoTextInteraction);
            m_value->setWordWrap(false);
            m_value->setText(qtTrId("env.mask"));
        }
        if (m_reveal)
            m_reveal->setValueVisible(shown);
    }

    void applyColours(bool dark)
    {
        if (m_caption)
            setColour(m_caption, SwissPalette::mutedInk(), dark);
        if (m_key)
            setColour(m_key, SwissPalette::ink(), dark);
        if (m_value)
            setColour(m_value, SwissPalette::secondaryInk(), dark);
    }

private:
    EnvironmentRows *m_owner;
    EnvironmentEntry m_entry;
    QLabel *m_caption = nullptr;
    QLabel *m_key = nullptr;
    QLabel *m_value = nullptr;
    RevealButton *m_reveal = nullptr;
};

EnvironmentRows::EnvironmentRows(QList<EnvironmentEntry> entries, std::optional<Disclosure> disclosure, Copy copy, QWidget *parent)
    : QScrollArea(parent), m_entries(std::move(entries)), m_disclosure(std::move(disclosure)), m_copy(std::move(copy))
{
    setLayoutDirection(Qt::LeftToRight);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    m_layout = new QVBoxLayout(content);
    m_layout->setContentsMargins(12, 8, 12, 8);
    m_layout->setSpacing(0);
    for (const EnvironmentEntry &entry : std::as_const(m_entries)) {
        // Without a disclosure, lines that are no assignment show nothing.
        if (!entry.value && !m_disclosure)
            continue;
        auto *row = new Row(this, entry);
        row->setParent(content);
        m_layout->addWidget(row);
        m_rows.insert(entry.id, row);
    }
    m_layout->addStretch(1);
    setWidget(content);
    applyColours();
}

void EnvironmentRows::refresh()
{
    for (Row *row : std::as_const(m_rows))
        row->refresh();
}

int EnvironmentRows::filter(const std::function<bool(const EnvironmentEntry &)> &keep)
{
    int shown = 0;
    for (const EnvironmentEntry &entry : std::as_const(m_entries)) {
        Row *row = m_rows.value(entry.id);
        if (!row)
            continue;
        const bool kept = keep(entry);
        row->setHidden(!kept);
        shown += kept ? 1 : 0;
    }
    return shown;
}

QWidget *EnvironmentRows::rowWidget(qint64 id) const
{
    return m_rows.value(id);
}

void EnvironmentRows::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

void EnvironmentRows::applyColours()
{
    const bool dark = isDarkPalette(palette());
    for (Row *row : std::as_const(m_rows))
        row->applyColours(dark);
}

} // namespace tolvane
