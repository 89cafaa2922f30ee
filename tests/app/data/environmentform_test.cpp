/*
 * Tests the form that edits a .env file, using a real session, a file on disk and simulated keys
 * and clicks. SetUp brings each test to the same point: the file is loaded, editing is on, the
 * editor exists and the form is the active window. Input in the form goes through the editor into
 * the document's rows, and the tests then look at the rows, the undo stack, the search count, the
 * widgets or the saved bytes. Rows are looked up by label once and followed by id from then on,
 * because labels change while typing.
 */
#include "app/data/environmentform.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "platform/appearance/appearance.h"
#include "shared-views/data/environmentrows.h"
#include "shared-views/textviews/environmenteditor.h"
#include "shared-views/textviews/previewsearch.h"
#include "tests/app/data/envtestsupport.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Mixes the forms a save has to keep: a comment, an export prefix, both kinds of quotes, a blank
// line, an indent, spaces around the equals sign and a comment after a value. The save test
// compares the whole file, so a change here has to be made there too.
constexpr auto fileText = "# database\nexport DB_PASSWORD=\"s3cr3t-Hunter2\"\n\n  HOST = 'example.org' # the host\nPORT=5432\n";
// Must match the quoted value in fileText. If the two drift apart, the checks that the form does
// not expose it would pass without testing anything.
const QString secret = QStringLiteral("s3cr3t-Hunter2");

class EnvironmentFormTest : public ::testing::Test
{
protected:
    // The order matters: the editor is made only once the text has loaded and editing is on, and
    // the form takes a reference to it, so the form comes last. A failed ASSERT in SetUp makes
    // gtest skip the test body, so no test runs with a null editor.
    void SetUp() override
    {
        m_file = m_dir + QStringLiteral("/.env");
        test::writeFile(m_file, fileText);
        session.open(QUrl::fromLocalFile(m_file), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // Keeps the save test's own write from coming back as a change to the file.
        session.fileWatcher().stop();
        state = session.text();
        ASSERT_TRUE(test::waitUntil([&] { return state->loaded(); }));
        session.setEditing(true);
        state->makeEditor();
        ASSERT_TRUE(test::waitUntil([&] { return state->environmentEditor() != nullptr; }));
        editor = state->environmentEditor();
        form = std::make_unique<EnvironmentForm>(*editor, session);
        form->resize(560, 300);
        form->show();
        form->activateWindow();
        // A widget has the keyboard focus only while its window is active, and many checks below
        // ask hasFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Returns the first row with this label. If there is none, the test is marked as failed but
    // goes on with -1, since ASSERT can't be used in a function that returns a value.
    qint64 idOf(const QString &label) const
    {
        for (const EnvironmentEntry &entry : editor->document().rows())
            if (entry.label == label)
                return entry.id;
        ADD_FAILURE() << "no row " << qPrintable(label);
        return -1;
    }
    // Null means that the row is gone, which the removal test relies on. Callers use the pointer
    // within one statement and look the row up again after an edit.
    const EnvironmentEntry *row(qint64 id) const
    {
        for (const EnvironmentEntry &entry : editor->document().rows())
            if (entry.id == id)
                return &entry;
        return nullptr;
    }
    // Null either when the row has no widget or when the row has no child of that name. Tests use
    // the second case to tell a masked row, which has no "value" field, from an open one.
    template<typename T> T *child(qint64 id, const char *name) const
    {
        QWidget *widget = form->rowWidget(id);
        return widget ? widget->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    QByteArray bytesOnDisk() const
    {
        QFile file(m_file);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::shared_ptr<TextPreviewState> state;
    EnvironmentEditor *editor = nullptr;
    // Declared after the session, the state and the editor pointer, so it is destroyed before the
    // objects it refers to.
    std::unique_ptr<EnvironmentForm> form;

private:
    QString m_dir = test::makeTempDir();
    QString m_file;
};

TEST_F(EnvironmentFormTest, BlankLinesAreLeftOutAndCommentsAreCaptions)
{
    // The file has five lines, one of them blank, which leaves four rows; the comment counts as a
    // row here and in the search.
    EXPECT_EQ(form->rowIDs().size(), 4);
    const qint64 comment = idOf(QStringLiteral("# database"));
    ASSERT_NE(form->rowWidget(comment), nullptr);
    EXPECT_EQ(form->rowWidget(comment)->findChild<QLineEdit *>(), nullptr);
    EXPECT_EQ(session.search()->count(), 4);
    // The query occurs only in the password's value, in another case. While values are masked the
    // search must not find it, or the count would give away what is hidden; once secrets are
    // shown, the same query counts one.
    session.search()->setQuery(QStringLiteral("hunter"));
    EXPECT_EQ(session.search()->count(), 0);
    state->setShowsSecrets(true);
    EXPECT_EQ(session.search()->count(), 1);
}

TEST_F(EnvironmentFormTest, TypingIntoOneFieldIsOneUndoStepAndKeepsTheField)
{
    const qint64 port = idOf(QStringLiteral("PORT"));
    const qint64 host = idOf(QStringLiteral("HOST"));
    QWidget *rowWidget = form->rowWidget(port);
    auto *key = child<QLineEdit>(port, "key");
    ASSERT_NE(key, nullptr);
    QSignalSpy rowsChanged(&editor->document(), &EnvironmentDocument::rowsChanged);
    QUndoStack &undo = editor->history().undoManager();
    const int before = undo.count();

    key->setFocus();
    QTest::keyClicks(key, QStringLiteral("_X"));
    EXPECT_EQ(row(port)->label, QStringLiteral("PORT_X"));
    // Two characters give two changes to the rows, yet further down only one new undo step, as
    // typing in one field is merged.
    EXPECT_EQ(rowsChanged.count(), 2);
    // The same pointer as before typing: a row that was rebuilt would take the field, and with it
    // the focus, away from under the user.
    EXPECT_EQ(form->rowWidget(port), rowWidget) << "rows are updated in place";
    EXPECT_TRUE(key->hasFocus());
    EXPECT_EQ(form->focused(), (EnvironmentForm::Field { EnvironmentForm::Field::key, port }));
    EXPECT_TRUE(editor->hasFocusedField());
    EXPECT_EQ(undo.count(), before + 1);

    auto *otherKey = child<QLineEdit>(host, "key");
    otherKey->setFocus();
    QTest::keyClicks(otherKey, QStringLiteral("S"));
    EXPECT_EQ(undo.count(), before + 2) << "another field starts another step";

    // Takes back the latest step first, HOSTS to HOST. The second undo removes both characters
    // typed into the other key, PORT_X to PORT. The fields are checked as well as the rows, since
    // they must follow the undo.
    undo.undo();
    EXPECT_EQ(row(host)->label, QStringLiteral("HOST"));
    EXPECT_EQ(otherKey->text(), QStringLiteral("HOST"));
    undo.undo();
    EXPECT_EQ(row(port)->label, QStringLiteral("PORT"));
    EXPECT_EQ(key->text(), QStringLiteral("PORT"));
}

TEST_F(EnvironmentFormTest, AnEmptyValueShowsAsEmptyAndAValueAsMasked)
{
    const qint64 port = idOf(QStringLiteral("PORT"));
    ASSERT_NE(child<QPushButton>(port, "mask"), nullptr);
    EXPECT_EQ(child<QPushButton>(port, "mask")->text(), qtTrId("env.mask"));
    // With false the text goes to the value; the removal test passes true to write the label.
    editor->update(port, false, QString());
    // Looks the button up anew at each try instead of keeping a pointer, and allows for it being
    // absent in between.
    ASSERT_TRUE(test::waitUntil([&] { return child<QPushButton>(port, "mask") && child<QPushButton>(port, "mask")->text().isEmpty(); }));
    EXPECT_EQ(child<QPushButton>(idOf(QStringLiteral("DB_PASSWORD")), "mask")->text(), qtTrId("env.mask"));
    // Still a click away from typing one.
    QTest::mouseClick(child<QPushButton>(port, "mask"), Qt::LeftButton);
    EXPECT_NE(child<QPlainTextEdit>(port, "value"), nullptr);
}

TEST_F(EnvironmentFormTest, AMaskedValueOpensForEditingAndMasksAgainWhenItLosesTheFocus)
{
    const qint64 password = idOf(QStringLiteral("DB_PASSWORD"));
    EXPECT_FALSE(test::exposesText(*form, secret));
    // Fetched once and clicked in both rounds of the loop, so the button has to outlast the
    // opening and closing of the value field.
    auto *mask = child<QPushButton>(password, "mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->accessibleName(), qtTrId("editor.value"));

    // The two ways of leaving the field must end in the same state: masked, with the value
    // unchanged.
    for (const char *how : { "focus moves", "return" }) {
        SCOPED_TRACE(how);
        QTest::mouseClick(mask, Qt::LeftButton);
        // Looked up in each round, because the field exists only while the value is open.
        auto *value = child<QPlainTextEdit>(password, "value");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->toPlainText(), secret);
        EXPECT_TRUE(value->hasFocus());
        EXPECT_EQ(form->editingValue(), password);
        if (QByteArray(how) == "return")
            QTest::keyClick(value, Qt::Key_Return);
        else
            child<QLineEdit>(idOf(QStringLiteral("PORT")), "key")->setFocus();
        ASSERT_TRUE(test::waitUntil([&] { return !form->editingValue().has_value(); }));
        QApplication::processEvents();
        EXPECT_EQ(child<QPlainTextEdit>(password, "value"), nullptr);
        EXPECT_FALSE(test::exposesText(*form, secret));
        // In a plain text edit, Return would normally insert a line break, which would then be
        // part of the value.
        EXPECT_EQ(row(password)->value, secret) << "Return does not add a line";
    }
}

TEST_F(EnvironmentFormTest, RowsAreAddedWithTheKeyFocusedAndRemovedByTheirButton)
{
    const qint64 port = idOf(QStringLiteral("PORT"));
    auto *remove = child<QAbstractButton>(port, "remove");
    ASSERT_NE(remove, nullptr);
    // The focus is put into the very row that is about to go, so removal is tested with one of its
    // fields in use.
    child<QLineEdit>(port, "key")->setFocus();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(row(port), nullptr);
    EXPECT_EQ(form->rowWidget(port), nullptr);
    EXPECT_EQ(session.search()->count(), 3);
    // A late write for the removed row changes nothing.
    const QString text = editor->document().serialized();
    // The id no longer belongs to a row. The serialized text is compared as a whole, so a write
    // that landed in another row would show too.
    editor->update(port, true, QStringLiteral("LATE"));
    EXPECT_EQ(editor->document().serialized(), text);

    editor->addRow();
    ASSERT_TRUE(editor->addedID().has_value());
    auto *key = child<QLineEdit>(*editor->addedID(), "key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), QStringLiteral("KEY"));
    EXPECT_TRUE(key->hasFocus());
}

TEST_F(EnvironmentFormTest, RevealAllClearsTheFocusAndTheRowButtonFlipsAgainstIt)
{
    const qint64 password = idOf(QStringLiteral("DB_PASSWORD"));
    auto *key = child<QLineEdit>(password, "key");
    key->setFocus();
    // Turns on the showing of all secrets; the focus leaves the key field, and the password opens
    // without a click of its own.
    state->toggleSecrets(session);
    EXPECT_FALSE(key->hasFocus());
    ASSERT_NE(child<QPlainTextEdit>(password, "value"), nullptr);
    QTest::mouseClick(form->rowWidget(password)->findChild<RevealButton *>(), Qt::LeftButton);
    // The set holds the rows that differ from the general setting. With all secrets shown, an id
    // in it means that this row is masked; with secrets hidden, as in the save test, it means that
    // the row is open.
    EXPECT_EQ(state->revealedRows(), QSet<int> { int(password) });
    QApplication::processEvents();
    EXPECT_EQ(child<QPlainTextEdit>(password, "value"), nullptr);
    EXPECT_FALSE(test::exposesText(*form, secret));
}

TEST_F(EnvironmentFormTest, SavingAfterTypingChangesOnlyTheEditedValue)
{
    const qint64 host = idOf(QStringLiteral("HOST"));
    // Secrets are hidden in general, so listing the row opens its value without giving it the
    // focus.
    state->setRevealedRows({ int(host) });
    auto *value = child<QPlainTextEdit>(host, "value");
    ASSERT_NE(value, nullptr);
    value->setFocus();
    // The typed text has to follow the existing value, giving example.org.net; with the cursor at
    // the start it would go in front.
    value->moveCursor(QTextCursor::End);
    QTest::keyClicks(value, QStringLiteral(".net"));
    EXPECT_TRUE(session.hasUnsavedChanges());
    session.saveHandler()(session.fileURL());
    // Only the value of HOST differs from fileText: its indent, its single quotes, the spaces
    // around the equals sign and the comment after it are still there, as are the other lines.
    EXPECT_EQ(bytesOnDisk(), QByteArray("# database\nexport DB_PASSWORD=\"s3cr3t-Hunter2\"\n\n  HOST = 'example.org.net' # the host\nPORT=5432\n"));
}

// BREVIX_SCREENSHOTS names a folder to keep the grabs in.
TEST_F(EnvironmentFormTest, FocusedFieldsAreFilledInBothPalettes)
{
    const qint64 host = idOf(QStringLiteral("HOST"));
    const qint64 password = idOf(QStringLiteral("DB_PASSWORD"));
    state->setRevealedRows({ int(idOf(QStringLiteral("PORT"))) });
    auto *key = child<QLineEdit>(host, "key");
    const QString out = qEnvironmentVariable("BREVIX_SCREENSHOTS");
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        form->setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        const QString fill = dark ? QStringLiteral("#18181b") : QStringLiteral("#f4f4f5");
        // In the second round this also takes the focus from the password's value, which masks it
        // again, so the mask button is there to be clicked once more.
        key->setFocus();
        QApplication::processEvents();
        QImage image = form->grab().toImage();
        // A point 4 pixels in from the right edge, at half height: inside the field but clear of
        // its short text, so the pixel shows the background. It is mapped to the form because the
        // whole form is grabbed.
        const QPoint inKey = key->mapTo(form.get(), QPoint(key->width() - 4, key->height() / 2));
        EXPECT_EQ(QColor(image.pixel(inKey)).name(), fill);
        if (!out.isEmpty())
            image.save(out + (dark ? QStringLiteral("/envform-key-dark.png") : QStringLiteral("/envform-key-light.png")));

        // Opening the value moves the focus away from the key, so the same point in the key must
        // lose its fill while the value field gains it.
        QTest::mouseClick(child<QPushButton>(password, "mask"), Qt::LeftButton);
        QApplication::processEvents();
        auto *value = child<QPlainTextEdit>(password, "value");
        ASSERT_NE(value, nullptr);
        image = form->grab().toImage();
        EXPECT_NE(QColor(image.pixel(inKey)).name(), fill) << "only the focused field is filled";
        const QPoint inValue = value->mapTo(form.get(), QPoint(value->width() - 4, value->height() / 2));
        EXPECT_EQ(QColor(image.pixel(inValue)).name(), fill);
        if (!out.isEmpty())
            image.save(out + (dark ? QStringLiteral("/envform-value-dark.png") : QStringLiteral("/envform-value-light.png")));
    }
}

} // namespace
