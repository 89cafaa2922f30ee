#include "shared-views/data/structuredtreeeditor.h"

#include "shared-views/data/treecells.h"

#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct Outline
{
    explicit Outline(const char *json)
        : root(StructuredEditNode::make(QStringLiteral("$"), StructuredValue::decode(QByteArrayView(json), QStringLiteral("json"), PreviewScope::application)))
        , model(root, QStringLiteral("json"), false, false)
        , editor(&model)
    {
        editor.resize(560, 240);
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    StructuredEditNode::Ptr root;
    StructuredTreeModel model;
    StructuredTreeEditor editor;
};

} // namespace

TEST(StructuredTreeEditor, RowsAreUniformAndTheRootStartsExpanded)
{
    Outline outline(R"({"a": [1, 2], "b": "x"})");
    const QModelIndex top = outline.model.index(0, 0);
    EXPECT_TRUE(outline.editor.isExpanded(top));
    EXPECT_EQ(outline.editor.indentation(), 10);
    EXPECT_EQ(outline.editor.visualRect(outline.model.index(0, 0, top)).height(), 30);
}

TEST(StructuredTreeEditor, CopyButtonsAndKeysReportTheNode)
{
    Outline outline(R"({"first name": 1, "b": "x"})");
    QSignalSpy paths(&outline.editor, &StructuredTreeEditor::copyPathRequested);
    QSignalSpy values(&outline.editor, &StructuredTreeEditor::copyValueRequested);
    const QModelIndex top = outline.model.index(0, 0);
    const QModelIndex first = outline.model.index(1, StructuredTreeModel::actionsColumn, top);
    const QRect cell = outline.editor.visualRect(first);
    QTest::mouseClick(outline.editor.viewport(), Qt::LeftButton, {}, TreeCopyActions::buttonRect(cell, TreeCopyActions::Button::path).center());
    ASSERT_EQ(paths.count(), 1);
    EXPECT_EQ(paths.last().at(0).toString(), QLatin1String("$['first name']"));
    QTest::mouseClick(outline.editor.viewport(), Qt::LeftButton, {}, TreeCopyActions::buttonRect(cell, TreeCopyActions::Button::value).center());
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.last().at(0).value<StructuredEditNode::Ptr>().get(), outline.model.nodeAt(first));

    // Keys act on the selected row only.
    outline.editor.setFocus();
    outline.editor.clearSelection();
    QTest::keyClick(&outline.editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(paths.count(), 1);
    outline.editor.setCurrentIndex(outline.model.index(0, 0, top));
    QTest::keyClick(&outline.editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(paths.count(), 2);
    EXPECT_EQ(paths.last().at(0).toString(), QLatin1String("$.b"));
    QTest::keyClick(&outline.editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(values.count(), 2);
}

TEST(StructuredTreeEditor, GrabsForLooking)
{
    const QByteArray folder = qgetenv("BREVIX_GRAB_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to write screenshots";
    for (bool dark : { false, true }) {
        Outline outline(R"({"name": "Brevix", "count": 3, "ok": true, "tags": ["a", "b"], "none": null, "meta": {"x": 1.5}})");
        QPalette palette;
        if (dark) {
            palette.setColor(QPalette::Window, QColor(0x11, 0x11, 0x13));
            palette.setColor(QPalette::Base, QColor(0x11, 0x11, 0x13));
            palette.setColor(QPalette::Text, QColor(0xFA, 0xFA, 0xFA));
            palette.setColor(QPalette::WindowText, QColor(0xFA, 0xFA, 0xFA));
            palette.setColor(QPalette::Button, QColor(0x22, 0x22, 0x26));
            palette.setColor(QPalette::ButtonText, QColor(0xFA, 0xFA, 0xFA));
        }
        outline.editor.setPalette(palette);
        const QModelIndex top = outline.model.index(0, 0);
        outline.editor.setCurrentIndex(outline.model.index(1, 0, top));
        const QRect hovered = outline.editor.visualRect(outline.model.index(3, StructuredTreeModel::actionsColumn, top));
        QTest::mouseMove(outline.editor.viewport(), hovered.center());
        QTest::qWait(50);
        EXPECT_TRUE(outline.editor.grab().save(QString::fromUtf8(folder) + (dark ? "/tree-view-dark.png" : "/tree-view-light.png")));
    }
}
