/*
 * Tests how DocumentTextView picks display colours for rich text, runs its formatting shortcuts
 * and shows an editor's text. The colour tests build a QTextDocument, pass it through
 * displayCopy() with a primary colour and read the ink back from the first fragment, measuring it
 * with wcagContrast() where readability matters. The shortcut tests drive
 * performFormattingShortcut() on a text edit and then look at the fragments it leaves. The tests
 * with an editor open a DocumentSession, read the file as a RichDocument and build a
 * RichTextEditor before the view is shown, because display colours must reach neither the editor's
 * storage nor the session's unsaved state.
 */
#include "app/office/documenttextview.h"

#include "app/office/richtexteditor.h"
#include "app/session/documentsession.h"
#include "shared-views/chrome/readingcanvastheme.h"
#include "tests/app/session/sessiontestsupport.h"

#include "core/office/richdocument.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct ColourRow
{
    // Becomes the test's name suffix, so it has to be unique among the rows and hold letters,
    // digits and underscores.
    const char *name;
    // Without a value the run gets no foreground property at all, which is automatic text and not
    // the same as black.
    std::optional<QColor> foreground;
    // True needs a foreground, because the test then reads the optional's value.
    bool kept;
};

class DocumentTextViewColours : public testing::TestWithParam<ColourRow>
{
};

TEST_P(DocumentTextViewColours, DarkRunsTakeThePrimaryColour)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setBackground(Qt::yellow);
    if (GetParam().foreground)
        format.setForeground(*GetParam().foreground);
    cursor.insertText(QStringLiteral("run"), format);
    const QColor primary(0x18, 0x18, 0x1b);
    const std::unique_ptr<QTextDocument> copy = DocumentTextView::displayCopy(document, primary);
    // One insertText() call with one format makes one block with one fragment, so the first
    // fragment is the whole run.
    const QTextCharFormat shown = copy->begin().begin().fragment().charFormat();
    EXPECT_EQ(shown.foreground().color(), GetParam().kept ? *GetParam().foreground : primary);
    EXPECT_EQ(shown.background().color(), QColor(Qt::yellow));
    // The document itself is never changed.
    EXPECT_EQ(document.begin().begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush), GetParam().foreground.has_value());
}

// The two greys bracket the bound: 0.16 is replaced and 0.17 kept. Dark blue shows that luminance
// alone does not decide: its 0.5 of blue weighs about 0.015, less than the 0.022 of the replaced
// grey, and still it is kept.
INSTANTIATE_TEST_SUITE_P(Rows, DocumentTextViewColours,
    testing::Values(ColourRow { "black", QColor(Qt::black), false }, ColourRow { "none", std::nullopt, false },
        ColourRow { "dark_blue", QColor::fromRgbF(0, 0, 0.5), true }, ColourRow { "grey_at_bound", QColor::fromRgbF(0.16, 0.16, 0.16), false },
        ColourRow { "grey_above_bound", QColor::fromRgbF(0.17, 0.17, 0.17), true }, ColourRow { "red", QColor(Qt::red), true }),
    [](const testing::TestParamInfo<ColourRow> &info) { return std::string(info.param.name); });

// Declared ahead because the next test needs it and the definition stands further down.
double wcagContrast(const QColor &a, const QColor &b);

// The greys of the usual templates and dark author colours on the dark page,
// with and without shading of their own: each reads at 4.5:1 on what is
// behind it and keeps its hue. The light reading leaves the author's colours
// that read at 3:1 and makes the others readable.
TEST(DocumentTextView, DarkReadingMakesEveryInkReadableKeepingItsHue)
{
    const QColor lightPrimary(0x18, 0x18, 0x1b);
    const QColor darkPrimary(0xe4, 0xe4, 0xe7);
    const struct
    {
        const char *name;
        QColor ink;
        std::optional<QColor> shading;
        // True expects the very same ink back in the light reading, false a replacement at 4.5:1.
        // White on the #cccccc heading gives 1.05 / 0.65, about 1.6, and so has to be replaced.
        bool keptInLight;
    } rows[] = {
        { "grey_333333", QColor(0x33, 0x33, 0x33), std::nullopt, true },
        { "grey_404040", QColor(0x40, 0x40, 0x40), std::nullopt, true },
        { "grey_595959", QColor(0x59, 0x59, 0x59), std::nullopt, true },
        { "dark_red", QColor(0xc0, 0x00, 0x00), std::nullopt, true },
        { "navy", QColor(0x1f, 0x38, 0x64), std::nullopt, true },
        { "grey_on_dark_shading", QColor(0x59, 0x59, 0x59), QColor(0x30, 0x30, 0x30), false },
        { "light_on_pale_shading", QColor(0xcc, 0xcc, 0xcc), QColor(0xee, 0xee, 0xee), false },
        { "white_on_grey_heading", QColor(0xff, 0xff, 0xff), QColor(0xcc, 0xcc, 0xcc), false },
        { "pale_grey_on_the_page", QColor(0xee, 0xee, 0xee), std::nullopt, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat format;
        format.setForeground(row.ink);
        if (row.shading)
            format.setBackground(*row.shading);
        cursor.insertText(QStringLiteral("run"), format);

        const std::unique_ptr<QTextDocument> dark = DocumentTextView::displayCopy(document, darkPrimary);
        const QColor shown = dark->begin().begin().fragment().charFormat().foreground().color();
        // displayCopy() is not told the canvas theme, so the one ink it picks has to read on the
        // page of each theme in the list.
        for (const ReadingCanvasTheme theme : allReadingCanvasThemes) {
            // A run's own shading covers the page, so the page colour counts only for runs without
            // shading.
            const QColor behind = row.shading ? *row.shading : pageBackground(theme).resolve(true);
            EXPECT_GE(wcagContrast(shown, behind), 4.5) << shown.name().toStdString() << " on " << behind.name().toStdString();
        }
        // Greys have no hue, and Qt reports -1 for it, so the comparison is left to dark_red and
        // navy. The hue runs from 0 to 1, which makes 0.01 a tolerance of 3.6 degrees for rounding
        // to 8-bit channels.
        if (row.ink.hslSaturation() > 0) {
            EXPECT_NEAR(shown.hslHueF(), row.ink.hslHueF(), 0.01) << shown.name().toStdString();
        }

        const std::unique_ptr<QTextDocument> light = DocumentTextView::displayCopy(document, lightPrimary);
        const QColor lightShown = light->begin().begin().fragment().charFormat().foreground().color();
        if (row.keptInLight) {
            EXPECT_EQ(lightShown, row.ink) << "the light reading keeps the author's colour";
        } else {
            for (const ReadingCanvasTheme theme : allReadingCanvasThemes) {
                const QColor behind = row.shading ? *row.shading : pageBackground(theme).resolve(false);
                EXPECT_GE(wcagContrast(lightShown, behind), 4.5) << lightShown.name().toStdString() << " on " << behind.name().toStdString();
            }
        }
    }
}

TEST(DocumentTextView, PrimaryColourFollowsThePalette)
{
    // The two palettes differ in the Window role alone, so the primary ink has to follow the
    // window's lightness and not the Text role.
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(DocumentTextView::primaryTextColor(light), QColor(0x18, 0x18, 0x1b));
    EXPECT_EQ(DocumentTextView::primaryTextColor(dark), QColor(0xe4, 0xe4, 0xe7));
}

// Loads the markup into the caller's edit and hands the same edit back. Ownership stays with the
// caller.
QTextEdit &editable(QTextEdit &edit, const QString &html)
{
    edit.setHtml(html);
    edit.setReadOnly(false);
    return edit;
}

TEST(DocumentTextView, FindWorksReadOnlyFormattingDoesNot)
{
    DocumentTextView view;
    int finds = 0;
    QObject::connect(&view, &DocumentTextView::findRequested, [&] { ++finds; });
    view.textEdit().setPlainText(QStringLiteral("text"));
    view.textEdit().setReadOnly(true);
    // The static call is given the text edit alone, yet the signal has to come from the view that
    // holds this edit.
    EXPECT_TRUE(DocumentTextView::performFormattingShortcut(view.textEdit(), QStringLiteral("f")));
    EXPECT_EQ(finds, 1);
    // Without a selection a bold that wrongly went through would change just the typing format,
    // and the check of the fragment below would prove nothing.
    view.textEdit().selectAll();
    EXPECT_FALSE(DocumentTextView::performFormattingShortcut(view.textEdit(), QStringLiteral("b")));
    EXPECT_NE(view.textEdit().document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(DocumentTextView, BoldAtTheInsertionPointChangesOnlyTyping)
{
    QTextEdit edit;
    editable(edit, QStringLiteral("<b>bold</b>"));
    QTextCursor cursor = edit.textCursor();
    // Position 2 lies between "bo" and "ld", inside the bold run, so the typing format there is
    // bold and the shortcut turns it off.
    cursor.setPosition(2);
    edit.setTextCursor(cursor);
    ASSERT_EQ(edit.currentCharFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(DocumentTextView::performFormattingShortcut(edit, QStringLiteral("b")));
    edit.insertPlainText(QStringLiteral("x"));
    const QTextBlock block = edit.document()->begin();
    QString plain;
    // After typing, the block holds "bo", "x" and "ld". Collecting the runs lighter than DemiBold
    // must give the "x" alone, which shows that the letters around it kept their weight.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().fontWeight() < QFont::DemiBold)
            plain += it.fragment().text();
    EXPECT_EQ(plain, QStringLiteral("x"));
    EXPECT_EQ(block.text(), QStringLiteral("boxld"));
}

TEST(DocumentTextView, MixedSelectionFollowsTheTypingFont)
{
    QTextEdit edit;
    editable(edit, QStringLiteral("<b>bold</b> plain"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(0);
    // "bold plain" is ten characters long, so the selection spans both runs.
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // Read before the shortcut, which changes it. With mixed weights the typing format decides for
    // the whole selection: bold there clears the weight from both runs, plain makes both bold.
    const bool typingBold = edit.currentCharFormat().fontWeight() >= QFont::DemiBold;
    EXPECT_TRUE(DocumentTextView::performFormattingShortcut(edit, QStringLiteral("b")));
    for (auto it = edit.document()->begin().begin(); !it.atEnd(); ++it)
        EXPECT_EQ(it.fragment().charFormat().fontWeight() >= QFont::DemiBold, !typingBold) << it.fragment().text().toStdString();
}

TEST(DocumentTextView, EditorTextIsShownInPlaceAndStaysClean)
{
    test::SessionAnalytics analytics;
    DocumentSession session(*analytics.service);
    const QString path = test::makeTempDir() + QStringLiteral("/a.rtf");
    session.open(test::writeFile(path, "{\\rtf1 Hello}"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    const RichDocument document = RichDocument::read(QUrl::fromLocalFile(path), PreviewScope::application);
    RichTextEditor editor(document, QUrl::fromLocalFile(path), session);
    DocumentTextView view;
    view.show(document.text(), &editor, false);
    view.resize(400, 300);
    // Grabbing forces layout and painting, so colours that are applied on display have had their
    // chance to touch the document before the checks below.
    view.grab();
    // With an editor the view works on the editor's own document and not on a copy, unlike
    // displayCopy().
    EXPECT_EQ(view.textEdit().document(), &editor.storage());
    EXPECT_TRUE(view.textEdit().isReadOnly());
    EXPECT_FALSE(session.hasUnsavedChanges());
    // An ink stored in the run would become part of the text the editor holds. The run came
    // without a colour and must stay so.
    EXPECT_FALSE(editor.storage().begin().begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush));
    // Showing again with true as the last argument makes the text editable while the document
    // stays the same object.
    view.show(document.text(), &editor, true);
    EXPECT_FALSE(view.textEdit().isReadOnly());
    EXPECT_EQ(view.textEdit().document(), &editor.storage());
}

// WCAG's contrast ratio, worked out here from its definition.
double wcagContrast(const QColor &a, const QColor &b)
{
    // Relative luminance: the sRGB curve is undone for each channel, then the channels are
    // weighted by how bright they look. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        const QColor rgb = colour.toRgb();
        return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    // Dividing the larger by the smaller makes the order of the arguments irrelevant and keeps the
    // result between 1 and 21. White and black give 1.05 / 0.05 = 21.
    return std::max(x, y) / std::min(x, y);
}

// Sets the window colour and leaves the other roles at their defaults. The window colour is what
// primaryTextColor() is tested against above.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    return dark;
}

QPalette lightPalette()
{
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    return light;
}

// A table in a word processor's template: light grey cells with black and
// with automatic text, a dark blue header cell with automatic text.
const char shadedTable[] = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}"
                           "{\\colortbl;\\red0\\green0\\blue0;\\red217\\green217\\blue217;\\red31\\green56\\blue100;}"
                           "\\trowd\\clcbpat3\\cellx3000\\clcbpat2\\cellx6000\\pard\\intbl Header\\cell\\pard\\intbl Title\\cell\\row"
                           "\\trowd\\clcbpat2\\cellx3000\\clcbpat2\\cellx6000\\pard\\intbl\\cf1 Black text\\cell\\pard\\intbl\\cf0 Automatic text\\cell\\row"
                           "\\pard Below the table\\par}";

// Every run in a shaded table cell against that cell, as the view shows it:
// the highlighter's ink over the run's own, over the view's text ink. The
// worst ratio, and how many runs were measured.
std::pair<double, int> worstContrastInShadedCells(QTextEdit &edit)
{
    // The highest ratio there is, so a measured run can just lower it. With no run measured it
    // stays 21 and would pass any bound, which is why callers check the run count too.
    double worst = 21;
    int runs = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        // Null for a block outside a table, such as the paragraph below it, which the test on the
        // cell then skips.
        QTextTable *table = QTextCursor(block).currentTable();
        const QTextTableCell cell = table ? table->cellAt(block.position()) : QTextTableCell();
        if (!cell.isValid() || cell.format().background().style() == Qt::NoBrush)
            continue;
        const QColor shading = cell.format().background().color();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Blank runs show no ink, and counting them would inflate the number of runs.
            if (fragment.text().trimmed().isEmpty())
                continue;
            QColor ink = fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush) ? fragment.charFormat().foreground().color()
                                                                                           : edit.palette().color(QPalette::Text);
            // Fragment positions count from the start of the document, layout ranges from the
            // start of the block. A fragment at 26 in a block at 20 starts at 6, and a range of
            // length 5 from 4 covers it.
            const int start = fragment.position() - block.position();
            // A syntax highlighter keeps its formats in the block's layout and not in the
            // document. When several ranges cover the run's first character, the last one with a
            // foreground wins.
            for (const QTextLayout::FormatRange &range : block.layout()->formats())
                if (range.start <= start && start < range.start + range.length && range.format.hasProperty(QTextFormat::ForegroundBrush))
                    ink = range.format.foreground().color();
            worst = std::min(worst, wcagContrast(ink, shading));
            ++runs;
        }
    }
    return { worst, runs };
}

// The parameter is true for the dark appearance.
class ShadedCells : public testing::TestWithParam<bool>
{
};

TEST_P(ShadedCells, ReadInBothAppearancesFromAnOpenDocumentFileAndInTheEditor)
{
    const QString folder = test::makeTempDir();
    const QString source = test::writeFile(folder + QStringLiteral("/template.rtf"), shadedTable).toLocalFile();
    QProcess office;
    // A profile inside the temporary folder keeps the conversion apart from the user's own profile
    // and from an office instance that may be running on it.
    office.start(QStringLiteral("/usr/bin/soffice"),
        { QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/peer-profile")).toString(), QStringLiteral("--convert-to"),
            QStringLiteral("odt"), QStringLiteral("--outdir"), folder, source });
    // False when the program cannot start or needs more than two minutes. The output file, which
    // keeps the base name of the source, then shows that the conversion worked.
    ASSERT_TRUE(office.waitForFinished(120000));
    const QString odt = folder + QStringLiteral("/template.odt");
    ASSERT_TRUE(QFileInfo::exists(odt));
    const bool dark = GetParam();
    {
        SCOPED_TRACE("OpenDocument file, read only");
        const RichDocument document = RichDocument::read(QUrl::fromLocalFile(odt), PreviewScope::application);
        DocumentTextView view;
        // Set before show(), so the palette is already there when the text is first displayed.
        view.setPalette(dark ? darkPalette() : lightPalette());
        view.show(document.text(), nullptr, false);
        const auto [worst, runs] = worstContrastInShadedCells(view.textEdit());
        // The four shaded cells hold Header, Title, Black text and Automatic text. Import may
        // split a text into several fragments, hence a lower bound.
        EXPECT_GE(runs, 4) << "the shaded cells came through";
        // Neither primary ink reads on all cells: #18181b reaches about 1.5 on the dark blue
        // header, #e4e4e7 about 1.1 on the light grey. The ink has to follow the cell to pass in
        // both appearances.
        EXPECT_GE(worst, 3.0);
    }
    {
        SCOPED_TRACE("RTF in the editor");
        test::SessionAnalytics analytics;
        DocumentSession session(*analytics.service);
        session.open(QUrl::fromLocalFile(source), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        const RichDocument document = RichDocument::read(QUrl::fromLocalFile(source), PreviewScope::application);
        RichTextEditor editor(document, QUrl::fromLocalFile(source), session);
        DocumentTextView view;
        view.setPalette(dark ? darkPalette() : lightPalette());
        view.show(document.text(), &editor, true);
        view.resize(600, 400);
        view.grab();
        // Lets queued work, such as delayed highlighting, finish before the layout ranges are
        // read.
        QCoreApplication::processEvents();
        const auto [worst, runs] = worstContrastInShadedCells(view.textEdit());
        EXPECT_GE(runs, 4) << "the shaded cells came through";
        EXPECT_GE(worst, 3.0);
        EXPECT_FALSE(session.hasUnsavedChanges()) << "display colours are not edits";
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, ShadedCells, testing::Values(false, true),
    [](const testing::TestParamInfo<bool> &info) { return std::string(info.param ? "dark" : "light"); });

} // namespace
} // namespace tolvane
