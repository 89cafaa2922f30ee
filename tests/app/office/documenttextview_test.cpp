#include "app/office/documenttextview.h"

#include "app/office/richtexteditor.h"
#include "app/session/documentsession.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct ColourRow
{
    const char *name;
    std::optional<QColor> foreground;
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
    const QTextCharFormat shown = copy->begin().begin().fragment().charFormat();
    EXPECT_EQ(shown.foreground().color(), GetParam().kept ? *GetParam().foreground : primary);
    EXPECT_EQ(shown.background().color(), QColor(Qt::yellow));
    // The document itself is never changed.
    EXPECT_EQ(document.begin().begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush), GetParam().foreground.has_value());
}

INSTANTIATE_TEST_SUITE_P(Rows, DocumentTextViewColours,
    testing::Values(ColourRow { "black", QColor(Qt::black), false }, ColourRow { "none", std::nullopt, false },
        ColourRow { "dark_blue", QColor::fromRgbF(0, 0, 0.5), true }, ColourRow { "grey_at_bound", QColor::fromRgbF(0.16, 0.16, 0.16), false },
        ColourRow { "grey_above_bound", QColor::fromRgbF(0.17, 0.17, 0.17), true }, ColourRow { "red", QColor(Qt::red), true }),
    [](const testing::TestParamInfo<ColourRow> &info) { return std::string(info.param.name); });

TEST(DocumentTextView, PrimaryColourFollowsThePalette)
{
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(DocumentTextView::primaryTextColor(light), QColor(0x18, 0x18, 0x1b));
    EXPECT_EQ(DocumentTextView::primaryTextColor(dark), QColor(0xe4, 0xe4, 0xe7));
}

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
    EXPECT_TRUE(DocumentTextView::performFormattingShortcut(view.textEdit(), QStringLiteral("f")));
    EXPECT_EQ(finds, 1);
    view.textEdit().selectAll();
    EXPECT_FALSE(DocumentTextView::performFormattingShortcut(view.textEdit(), QStringLiteral("b")));
    EXPECT_NE(view.textEdit().document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(DocumentTextView, BoldAtTheInsertionPointChangesOnlyTyping)
{
    QTextEdit edit;
    editable(edit, QStringLiteral("<b>bold</b>"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(2);
    edit.setTextCursor(cursor);
    ASSERT_EQ(edit.currentCharFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(DocumentTextView::performFormattingShortcut(edit, QStringLiteral("b")));
    edit.insertPlainText(QStringLiteral("x"));
    const QTextBlock block = edit.document()->begin();
    QString plain;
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
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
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
    view.grab();
    EXPECT_EQ(view.textEdit().document(), &editor.storage());
    EXPECT_TRUE(view.textEdit().isReadOnly());
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_FALSE(editor.storage().begin().begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush));
    view.show(document.text(), &editor, true);
    EXPECT_FALSE(view.textEdit().isReadOnly());
    EXPECT_EQ(view.textEdit().document(), &editor.storage());
}

} // namespace
} // namespace tolvane
