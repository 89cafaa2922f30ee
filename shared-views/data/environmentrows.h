#pragma once

#include "core/text/environmententry.h"
#include "shared-views/chrome/ghostbuttons.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QScrollArea>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tolvane {

// The fixed-width font of the rows, 12.5 points as logical pixels.
QFont environmentFixedFont(QFont::Weight weight);

// A value is shown when the reveal-all switch and the row's own flip differ.
bool environmentValueVisible(bool showsSecrets, bool rowFlipped);

// rows with id's membership flipped.
QSet<int> environmentFlippedRows(QSet<int> rows, qint64 id);

// Whether a row passes the find bar's query: its label, or its value only while
// every value is revealed. An empty query keeps every row.
bool environmentRowMatches(const EnvironmentEntry &entry, const QString &query, bool showsSecrets);

// The per-row eye button: shows or hides one value.
class RevealButton : public GhostIconButton
{
    Q_OBJECT

public:
    RevealButton(bool visible, std::function<void()> toggle, QWidget *parent = nullptr);

    bool isValueVisible() const { return m_visible; }
    void setValueVisible(bool visible);

private:
    bool m_visible;
    std::function<void()> m_toggle;
};

// The read-only key and value rows of an environment file. Values stay masked
// unless the disclosure says a row is visible; without a disclosure nothing can
// be revealed and each row offers a copy-key button. The widget keeps no reveal
// state: refresh() asks the disclosure again.
class EnvironmentRows : public QScrollArea
{
    Q_OBJECT

public:
    struct Disclosure
    {
        std::function<bool(qint64 id)> visible;
        std::function<void(qint64 id)> toggle;
    };
    using Copy = std::function<void(const QString &text, bool concealed)>;

    EnvironmentRows(QList<EnvironmentEntry> entries, std::optional<Disclosure> disclosure, Copy copy, QWidget *parent = nullptr);

    const QList<EnvironmentEntry> &entries() const { return m_entries; }
    // Asks the disclosure again for every row and updates the rows in place.
    void refresh();
    // Shows the rows that keep returns true for and hides the others; returns the number shown.
    int filter(const std::function<bool(const EnvironmentEntry &)> &keep);

    // The widget of row id, for tests and scrolling; null when the row shows nothing.
    QWidget *rowWidget(qint64 id) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    class Row;

    void applyColours();

    QList<EnvironmentEntry> m_entries;
    std::optional<Disclosure> m_disclosure;
    Copy m_copy;
    QVBoxLayout *m_layout;
    QHash<qint64, Row *> m_rows;
};

} // namespace tolvane
