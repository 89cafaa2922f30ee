/*
 * Builds one row widget for each document entry worth showing and keeps it in step with the
 * document's rows, the reveal state and the keyboard focus. Field edits go straight to the editor;
 * entries come back through rowsChanged into syncRows, which ends in refreshRows and applyFilter.
 * A value is in plain text either because the text state reveals it or because its row is the one
 * being edited, and its field exists just for that time. Focus moves tell the editor when typing
 * ends and mask an edited value again.
 */
#include "app/data/environmentform.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/data/environmentrows.h"
#include "shared-views/textviews/environmenteditor.h"
#include "shared-views/textviews/previewsearch.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvane {

namespace {

// An entry with a separator gets an editable row even while its label is still empty, one with
// only a label becomes a caption, and one with neither gets no widget.
bool isKept(const EnvironmentEntry &entry)
{
    return !entry.separator.isEmpty() || !entry.label.isEmpty();
}

// The type selector limits the rule to that widget class. HexArgb keeps the alpha channel; plain
// names would turn the transparent fill of an unfocused field into opaque black.
QString fieldStyle(const char *type, bool focused, bool dark)
{
    const QColor fill = focused ? SwissPalette::surface().resolve(dark) : QColor(Qt::transparent);
    const QColor ink = SwissPalette::secondaryInk().resolve(dark);
    return QStringLiteral("%1 { background: %2; color: %3; border: none; border-radius: 5px; padding: 5px; }")
        .arg(QLatin1String(type), fill.name(QColor::HexArgb), ink.name(QColor::HexArgb));
}

// Return and Enter end the editing instead of starting a new line.
class ValueEdit : public QPlainTextEdit
{
public:
    explicit ValueEdit(QWidget *parent) : QPlainTextEdit(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setPlaceholderText(qtTrId("editor.value"));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The height has to follow the text, whether it changes by typing, pasting or
        // setPlainText.
        connect(this, &QPlainTextEdit::blockCountChanged, this, &ValueEdit::fit);
        connect(document(), &QTextDocument::contentsChanged, this, &ValueEdit::fit);
        fit();
    }

    // 1 to 5 lines high.
    void fit()
    {
        // A plain text document reports its height in lines, not pixels, and wrapped lines count.
        // Seven lines are clamped to 5 line heights plus margins with the scroll bar allowed; two
        // lines give 2 line heights with the bar off.
        const int lines = std::clamp(int(document()->size().height()), 1, 5);
        const int height = lines * fontMetrics().lineSpacing() + 2 * int(document()->documentMargin()) + 12;
        const auto policy = document()->size().height() > 5 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        // Changing the policy or the height can resize the widget, and resizeEvent calls fit
        // again. Acting only on a difference lets that loop come to rest.
        if (verticalScrollBarPolicy() != policy)
            setVerticalScrollBarPolicy(policy);
        if (height != this->height())
            setFixedHeight(height);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The key never reaches the base class, so no line break is typed. Losing the focus is
        // what ends the edit, through the form's onFocusChanged. Modifiers are not looked at, so
        // Shift+Return does the same.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            clearFocus();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QPlainTextEdit::resizeEvent(event);
        // A new width can wrap the text into a different number of lines.
        fit();
    }
};

// Setting a style sheet polishes the widget again even if the text is the same, and refresh runs
// for every row at each focus move, so equal styles are skipped.
void setStyleSheetOnce(QWidget *widget, const QString &style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    if (widget->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

// A row has one of two shapes, fixed at construction by the entry's separator. Without one, only
// m_caption is set and the other widget pointers stay null; with one, m_caption is null and
// m_value exists only while the value is shown. setEntry does not change the shape.
class EnvironmentForm::Row : public QWidget
{
public:
    Row(EnvironmentForm *owner, const EnvironmentEntry &entry) : QWidget(owner->widget()), m_owner(owner), m_id(entry.id), m_entry(entry)
    {
        setLayoutDirection(Qt::LeftToRight);
        if (entry.separator.isEmpty()) {
            auto *layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 10, 0, 0);
            m_caption = new QLabel(this);
            m_caption->setTextFormat(Qt::PlainText);
            m_caption->setFont(chromeFont(12, QFont::Medium));
            layout->addWidget(m_caption);
            return;
        }
        setFont(environmentFixedFont(QFont::Normal));
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(0, 4, 0, 4);
        m_layout->setSpacing(12);

        m_key = new QLineEdit(this);
        m_key->setObjectName(QStringLiteral("key"));
        m_key->setFrame(false);
        m_key->setFont(environmentFixedFont(QFont::Medium));
        m_key->setPlaceholderText(qtTrId("editor.key"));
        m_key->setMinimumWidth(112);
        m_key->setMaximumWidth(225);
        m_key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // textEdited comes from the user's typing and not from setText, so text written by refresh
        // is not sent back as an edit.
        connect(m_key, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (m_owner->m_form)
                m_owner->m_form->update(m_id, true, text);
        });
        m_layout->addWidget(m_key, 0, Qt::AlignVCenter);

        m_equals = new QLabel(QStringLiteral("="), this);
        m_layout->addWidget(m_equals, 0, Qt::AlignVCenter);

        m_mask = new QPushButton(qtTrId("env.mask"), this);
        m_mask->setObjectName(QStringLiteral("mask"));
        m_mask->setFlat(true);
        m_mask->setAccessibleName(qtTrId("editor.value"));
        m_mask->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_mask->setCursor(Qt::IBeamCursor);
        // Marking the row as edited makes refresh put the value field in the mask's place, and
        // setEditingValue then moves the focus there.
        connect(m_mask, &QPushButton::clicked, this, [this] { m_owner->setEditingValue(m_id); });
        m_layout->addWidget(m_mask, 1, Qt::AlignVCenter);

        m_reveal = new RevealButton(
            false, [this] { m_owner->toggleRow(m_id); }, this);
        m_layout->addWidget(m_reveal, 0, Qt::AlignVCenter);

        auto *remove = new GhostIconButton("minus.circle"_sym, 30, false, qtTrId("env.remove"), this);
        remove->setObjectName(QStringLiteral("remove"));
        connect(remove, &QAbstractButton::clicked, this, [this] {
            if (m_owner->m_form)
                m_owner->m_form->removeRow(m_id);
        });
        m_layout->addWidget(remove, 0, Qt::AlignVCenter);
    }

    qint64 id() const { return m_id; }
    QLineEdit *key() const { return m_key; }
    QPlainTextEdit *value() const { return m_value; }

    // Brings the fields to entry without touching a field that already holds its text.
    void setEntry(const EnvironmentEntry &entry) { m_entry = entry; }

    // shown decides whether the value field exists; showsSecrets matters only for a caption, which
    // reads its whole value when secrets are on and there is one, else its label.
    void refresh(bool shown, bool showsSecrets)
    {
        const bool dark = isDarkPalette(palette());
        if (m_caption) {
            m_caption->setText(showsSecrets && m_entry.value ? *m_entry.value : m_entry.label);
            setTextColour(m_caption, SwissPalette::mutedInk().resolve(dark));
            return;
        }
        // setText moves the cursor to the end, so a field that already agrees with its entry is
        // left alone while the user types in it.
        if (m_key->text() != m_entry.label) {
            const QSignalBlocker blocker(m_key);
            m_key->setText(m_entry.label);
        }
        setStyleSheetOnce(m_key, fieldStyle("QLineEdit", m_key->hasFocus(), dark));
        setTextColour(m_equals, SwissPalette::mutedInk().resolve(dark));
        // An empty value hides nothing: its place stays empty, still a click away from editing.
        const QString maskText = m_entry.value.value_or(QString()).isEmpty() ? QString() : qtTrId("env.mask");
        if (m_mask->text() != maskText)
            m_mask->setText(maskText);
        setStyleSheetOnce(m_mask,
            QStringLiteral("QPushButton { color: %1; border: none; padding: 5px; text-align: left; background: transparent; }")
                .arg(SwissPalette::mutedInk().resolve(dark).name(QColor::HexArgb)));
        if (shown && !m_value) {
            m_value = new ValueEdit(this);
            m_value->setObjectName(QStringLiteral("value"));
            m_value->setFont(environmentFixedFont(QFont::Normal));
            m_value->setPlainText(m_entry.value.value_or(QString()));
            // Connected after the first setPlainText, because textChanged also fires for text set
            // by code and filling the field would count as an edit.
            connect(m_value, &QPlainTextEdit::textChanged, this, [this] {
                if (!m_syncing && m_owner->m_form)
                    m_owner->m_form->update(m_id, false, m_value->toPlainText());
            });
            // The hidden mask stays a child of the row, ready to return to this place when the
            // value is masked again.
            m_layout->replaceWidget(m_mask, m_value);
            m_mask->hide();
            m_value->show();
        } else if (!shown && m_value) {
            // The masked value leaves no copy in any widget.
            m_layout->replaceWidget(m_value, m_mask);
            m_value->hide();
            m_value->deleteLater();
            m_value->setParent(nullptr);
            m_value = nullptr;
            m_mask->show();
        }
        if (m_value) {
            const QString text = m_entry.value.value_or(QString());
            // setPlainText resets the cursor and the undo history, so it runs only on a real
            // difference. m_syncing keeps the textChanged it causes from going back to the editor.
            if (m_value->toPlainText() != text) {
                m_syncing = true;
                m_value->setPlainText(text);
                m_syncing = false;
            }
            setStyleSheetOnce(m_value, fieldStyle("QPlainTextEdit", m_value->hasFocus(), dark));
        }
        m_reveal->setValueVisible(shown);
    }

private:
    EnvironmentForm *m_owner;
    qint64 m_id;
    EnvironmentEntry m_entry;
    QLabel *m_caption = nullptr;
    QHBoxLayout *m_layout = nullptr;
    QLineEdit *m_key = nullptr;
    QLabel *m_equals = nullptr;
    QPushButton *m_mask = nullptr;
    QPlainTextEdit *m_value = nullptr;
    RevealButton *m_reveal = nullptr;
    bool m_syncing = false;
};

EnvironmentForm::EnvironmentForm(EnvironmentEditor &form, DocumentSession &session, QWidget *parent)
    : QScrollArea(parent), m_form(&form), m_session(&session), m_text(session.text().get())
{
    setLayoutDirection(Qt::LeftToRight);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    m_layout = new QVBoxLayout(content);
    m_layout->setContentsMargins(12, 8, 12, 8);
    m_layout->setSpacing(0);
    // The stretch stays last and holds the rows at the top. Rows are inserted by index in front of
    // it.
    m_layout->addStretch(1);
    setWidget(content);

    connect(&form.document(), &EnvironmentDocument::rowsChanged, this, &EnvironmentForm::syncRows);
    connect(&form, &EnvironmentEditor::addedIDChanged, this, &EnvironmentForm::focusAdded);
    if (PreviewSearch *search = session.search().get())
        connect(search, &PreviewSearch::queryChanged, this, &EnvironmentForm::applyFilter);
    if (m_text) {
        connect(m_text, &TextPreviewState::showsSecretsChanged, this, [this] {
            // The focus leaves first, so onFocusChanged closes the running edit before refreshRows
            // takes value fields away.
            if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
                focus->clearFocus();
            refreshRows();
            applyFilter();
        });
        connect(m_text, &TextPreviewState::revealedRowsChanged, this, &EnvironmentForm::refreshRows);
    }
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, &EnvironmentForm::onFocusChanged);
    // Rows take widget() as their parent and go into m_layout, so the content widget must be
    // installed before this first call.
    syncRows();
}

EnvironmentForm::~EnvironmentForm()
{
    // The fields go after this destructor, moving the focus on the way.
    disconnect(m_focusConnection);
    // With the focus signal disconnected nobody else would report the end of the edit, so the
    // editor's flag and typing are closed here.
    if (m_form) {
        m_form->setHasFocusedField(false);
        m_form->endTyping();
    }
}

QWidget *EnvironmentForm::rowWidget(qint64 id) const
{
    return m_rows.value(id);
}

// Matches widgets to entries by id: a known id gets the new entry, a new id a new Row, and an id
// no longer kept loses its row. Removals come before the ordering, so that layout indexes count
// only rows in order.
void EnvironmentForm::syncRows()
{
    if (!m_form)
        return;
    const QList<EnvironmentEntry> &rows = m_form->document().rows();
    QList<qint64> order;
    QSet<qint64> present;
    for (const EnvironmentEntry &entry : rows) {
        if (!isKept(entry))
            continue;
        order << entry.id;
        present.insert(entry.id);
        Row *row = m_rows.value(entry.id);
        if (!row) {
            row = new Row(this, entry);
            m_rows.insert(entry.id, row);
        } else {
            row->setEntry(entry);
        }
    }
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        // Deleted later: the row's own remove button may be what is running now.
        Row *row = it.value();
        // Otherwise editingValue() would go on naming a row that is gone.
        if (m_editingValue == it.key())
            m_editingValue.reset();
        m_layout->removeWidget(row);
        row->hide();
        row->deleteLater();
        it = m_rows.erase(it);
    }
    if (order != m_order) {
        // Each position is settled from the top, and rows already in place are not touched. Going
        // from 1, 2, 3 to 3, 1, 2 moves only row 3 to index 0; rows 1 and 2 are then found at 1
        // and 2.
        for (int i = 0; i < order.size(); ++i) {
            Row *row = m_rows.value(order.at(i));
            if (m_layout->indexOf(row) != i) {
                m_layout->removeWidget(row);
                m_layout->insertWidget(i, row);
            }
        }
        m_order = order;
    }
    // The constructor and setEntry only store the entry; the widgets take its text here, and the
    // filter then runs over the new rows.
    refreshRows();
    applyFilter();
}

// Without a text state nothing counts as revealed, but the row being edited is still shown.
bool EnvironmentForm::isShown(qint64 id) const
{
    const bool visible = m_text && environmentValueVisible(m_text->showsSecrets(), m_text->revealedRows().contains(int(id)));
    return visible || m_editingValue == id;
}

void EnvironmentForm::refreshRows()
{
    const bool showsSecrets = m_text && m_text->showsSecrets();
    for (Row *row : std::as_const(m_rows))
        row->refresh(isShown(row->id()), showsSecrets);
}

// Hides rows rather than removing them, so m_order and the layout keep their places and clearing
// the query brings them back. With 5 rows and 2 matches, 3 are hidden and 2 is reported. The count
// goes out only when it changes; m_reportedCount starts at -1, so a first count of 0 is reported
// too.
void EnvironmentForm::applyFilter()
{
    if (!m_form || !m_session)
        return;
    const QString query = m_session->search() ? m_session->search()->query() : QString();
    const bool showsSecrets = m_text && m_text->showsSecrets();
    int count = 0;
    for (const EnvironmentEntry &entry : m_form->document().rows()) {
        Row *row = m_rows.value(entry.id);
        if (!row)
            continue;
        const bool kept = environmentRowMatches(entry, query, showsSecrets);
        row->setHidden(!kept);
        count += kept ? 1 : 0;
    }
    if (count != m_reportedCount) {
        m_reportedCount = count;
        if (m_session->search())
            m_session->search()->setMatchCount(count);
    }
}

// Compares pointers over all rows. A row's buttons and captions, and widgets outside the form,
// give nullopt.
std::optional<EnvironmentForm::Field> EnvironmentForm::fieldOf(QWidget *widget) const
{
    if (!widget)
        return std::nullopt;
    for (Row *row : m_rows) {
        if (row->key() && row->key() == widget)
            return Field { Field::key, row->id() };
        if (row->value() && row->value() == widget)
            return Field { Field::value, row->id() };
    }
    return std::nullopt;
}

// The application reports focus moves in all its windows, so those touching no field of this form
// return early. A move between two fields keeps the editor's flag true but still calls endTyping.
void EnvironmentForm::onFocusChanged(QWidget *old, QWidget *now)
{
    const std::optional<Field> before = fieldOf(old);
    const std::optional<Field> after = fieldOf(now);
    if (!before && !after)
        return;
    m_focused = after;
    if (m_form) {
        m_form->setHasFocusedField(after.has_value());
        m_form->endTyping();
    }
    if (before && before->kind == Field::value && m_editingValue == before->id) {
        // The masked value is hidden again after the event that moved the focus.
        const qint64 id = before->id;
        QTimer::singleShot(0, this, [this, id] {
            // By the time this runs the focus may be back in the same field or another row may be
            // under edit, and neither may be closed. A move from the value of row 3 to its key
            // does mask row 3, since the focused kind is then key.
            if (m_editingValue == id && !(m_focused && m_focused->kind == Field::value && m_focused->id == id))
                setEditingValue(std::nullopt);
        });
    }
    refreshRows();
}

void EnvironmentForm::setEditingValue(std::optional<qint64> id)
{
    if (m_editingValue == id)
        return;
    m_editingValue = id;
    // This creates the value field, so it has to come before the focus is set. It also masks the
    // row edited before, unless that one is revealed.
    refreshRows();
    if (id)
        if (Row *row = m_rows.value(*id); row && row->value())
            row->value()->setFocus(Qt::OtherFocusReason);
}

// For the row under edit the button only ends the edit and leaves the revealed set as it is. For
// others it flips the id in the text state, and the rows follow through revealedRowsChanged.
void EnvironmentForm::toggleRow(qint64 id)
{
    if (m_editingValue == id) {
        setEditingValue(std::nullopt);
        return;
    }
    if (m_text)
        m_text->setRevealedRows(environmentFlippedRows(m_text->revealedRows(), id));
}

// An id whose row syncRows has not built yet is ignored, so the document's rowsChanged has to
// arrive before addedIDChanged.
void EnvironmentForm::focusAdded()
{
    if (!m_form || !m_form->addedID())
        return;
    Row *row = m_rows.value(*m_form->addedID());
    if (!row)
        return;
    // The new row has no final geometry until the content is laid out, and the scrolling below
    // reads it.
    widget()->adjustSize();
    ensureWidgetVisible(row, 0, 0);
    // Puts the row's last pixel line at the bottom of the viewport: a bottom of 639 in a viewport
    // 400 high scrolls to 240, which shows 240 to 639. A row that fits on the first screen gives
    // 0.
    verticalScrollBar()->setValue(std::max(0, row->geometry().bottom() - viewport()->height() + 1));
    if (row->key())
        row->key()->setFocus(Qt::OtherFocusReason);
}

void EnvironmentForm::hideEvent(QHideEvent *event)
{
    QScrollArea::hideEvent(event);
    // A hidden form must not leave the editor believing that a field is still being typed in.
    if (m_form) {
        m_form->setHasFocusedField(false);
        m_form->endTyping();
    }
}

void EnvironmentForm::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    // The colours are written into style sheets and palettes as fixed values, so a switch between
    // light and dark needs them computed again.
    if (event->type() == QEvent::PaletteChange)
        refreshRows();
}

} // namespace tolvane
