#pragma once

#include <QColor>
#include <QPointer>
#include <QTextCharFormat>
#include <QWidget>

#include <memory>
#include <optional>

class QTextDocument;
class QTextEdit;

namespace tolvane {

class RichTextEditor;
class DarkTextHighlighter;

// The page's text: a QTextEdit on the editor's live text, or, without an
// editor, on a display copy whose dark runs follow the palette. Links never
// open; pictures paste only into RTFD documents.
class DocumentTextView : public QWidget
{
    Q_OBJECT

public:
    explicit DocumentTextView(QWidget *parent = nullptr);
    ~DocumentTextView() override;

    // Shows document (or the editor's text when there is one) and follows
    // editing. The content is installed only when document is another object.
    void show(const std::shared_ptr<QTextDocument> &document, RichTextEditor *editor, bool editing);
    QTextEdit &textEdit() const { return *m_edit; }

    // The kit's primary text colour for the palette: #18181B on light, #E4E4E7 on dark.
    static QColor primaryTextColor(const QPalette &palette);
    // Whether a run's own foreground is the author's colour rather than a
    // dark automatic ink: a colour whose largest sRGB component is above
    // 0.16. In the dark reading it still changes where it does not read.
    static bool keepsForeground(const QTextCharFormat &format);
    // ink when it reads on behind (4.5:1), else ink with its hue and
    // saturation and the nearest lightness that does: lighter on a dark
    // ground, darker on a light one.
    static QColor readableInk(const QColor &ink, const QColor &behind);
    // The WCAG contrast ratio of two colours, from 1 to 21.
    static double contrastRatio(const QColor &a, const QColor &b);
    // The ink of a run on shading (its own, its paragraph's, its table
    // cell's) that does not keep its own colour: primary where it reads
    // there, else the run's own colour where that reads, else whichever
    // primary of the light and dark palettes reads best.
    static QColor inkOver(const QColor &shading, const QColor &primary, const std::optional<QColor> &own);
    // A copy of document whose dark runs take primary as their foreground,
    // or on shading the ink that reads there; with the dark primary, every
    // run whose ink does not read on its shading or the page is made readable.
    static std::unique_ptr<QTextDocument> displayCopy(const QTextDocument &document, const QColor &primary);

    // Ctrl+F asks for the find bar; Ctrl+U, Ctrl+B and Ctrl+I format an
    // editable view without an input-method composition. key is lower-case;
    // true when it was handled.
    static bool performFormattingShortcut(QTextEdit &view, const QString &key);

Q_SIGNALS:
    void findRequested();
    // The text edit took another document.
    void documentInstalled();

protected:
    void changeEvent(QEvent *event) override;

private:
    void installDisplayCopy();
    void applyInk();

    QTextEdit *m_edit;
    std::weak_ptr<QTextDocument> m_displayed;
    std::shared_ptr<QTextDocument> m_source;
    std::unique_ptr<QTextDocument> m_copy;
    QPointer<RichTextEditor> m_editor;
    // A child of the document it colours: it goes with that document.
    QPointer<DarkTextHighlighter> m_highlighter;
};

} // namespace tolvane
