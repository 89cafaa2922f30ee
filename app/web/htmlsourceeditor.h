#pragma once

#include "app/web/htmlsourcescan.h"
#include "shared-views/textviews/codeview.h"
#include "shared-views/textviews/sourcescan.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <stop_token>

namespace tolvane {

// The editable HTML source: a code view in language "html" whose tags,
// attribute names, strings, comments and references are coloured 65 ms after
// the last change, the scan running off the GUI thread over a snapshot. The
// colours are layout formats, so neither the text nor the undo history sees
// them. GUI thread.
class HTMLSourceEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int colouringDelayMs = 65;

    explicit HTMLSourceEditor(QWidget *parent = nullptr);
    ~HTMLSourceEditor() override;

    CodeView &codeView() { return *m_view; }
    // The bound text with its own line breaks.
    QString text() const;
    // From outside: nothing while a composition runs or when unchanged;
    // otherwise replaces the text, empties the undo history and keeps the
    // insertion point at its offset (or the end).
    void setText(const QString &text);

    // Colouring passes applied so far.
    int colouringPasses() const { return m_passes; }

Q_SIGNALS:
    // The user changed the text; text() holds it.
    void textEdited(const QString &text);
    void colouringFinished();

private:
    void reportEdit();
    void scheduleColouring();
    void colour();
    void apply(const std::vector<HTMLSourceScan::Token> &tokens);

    CodeView *m_view;
    LineEndingMap m_map;
    // The text last reported or set.
    QString m_reported;
    QTimer m_delay;
    std::stop_source m_stop;
    std::uint64_t m_generation = 0;
    int m_passes = 0;
};

} // namespace tolvane
