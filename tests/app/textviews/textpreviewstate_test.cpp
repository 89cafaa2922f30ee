/*
 * Runs the text state of a document against real files in a temporary folder, through a real
 * session. One group of tests covers loading and reloading, the other editing, mode switches,
 * saving, discarding and copying. Reads and editor builds can finish later, so tests wait on a
 * visible result, or for a fixed time where a result must not appear. An edit goes from the
 * formatted editor or the raw text into the state, and from there through the save handler to
 * disk, where the bytes are compared. File watching is stopped after opening, so outside changes
 * happen only when a test asks for them.
 */
#include "app/textviews/textpreviewstate.h"

#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/base/previewscope.h"
#include "core/data/delimitedtable.h"
#include "core/data/structuredvalue.h"
#include "core/files/fileerror.h"
#include "core/text/environmententry.h"
#include "core/text/filebytes.h"
#include "shared-views/data/structuredtreemodel.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <sys/stat.h>

using namespace tolvane;

namespace {

// Fixture for loading and reloading. It gives every test its own session and folder, and leaves
// waiting to the test, because some look at the state right after the open or expect the load to
// fail.
class TextPreviewStateTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    void open(const QUrl &url)
    {
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // Outside changes are driven by hand here.
        session.fileWatcher().stop();
    }

    // Changes the length without writing content. ReadWrite keeps the bytes already there, so
    // growing a file leaves its start intact. A failed assertion here only leaves this helper; the
    // test itself runs on.
    static void resize(const QString &path, qint64 size)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(size));
    }

    // Must stay declared before the session, which is built from its service; members are
    // destroyed in reverse order, so the session goes first.
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
};

TEST_F(TextPreviewStateTest, FormatAndExtensionComeFromTheName)
{
    // A state without a URL falls back to plain source and an empty extension. The second state
    // shows that the extension is lowered before the format is chosen, so "Data.JSON" counts as
    // json.
    const TextPreviewState none;
    EXPECT_EQ(none.format(), TextFormat::source);
    EXPECT_TRUE(none.fileExtension().isEmpty());
    const TextPreviewState json(QUrl::fromLocalFile(QStringLiteral("/data/Data.JSON")));
    EXPECT_EQ(json.format(), TextFormat::structured);
    EXPECT_EQ(json.fileExtension(), QStringLiteral("json"));
}

TEST_F(TextPreviewStateTest, NamedPipeFailsAtOnceInsteadOfBlockingAReader)
{
    const QString fifo = path(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QElapsedTimer clock;
    clock.start();
    open(QUrl::fromLocalFile(fifo));
    // A blocking open of a pipe with no writer never returns.
    EXPECT_LT(clock.elapsed(), 20000);
    // Checked straight after the open with no wait in between, so the failure must already be set
    // when the open returns, and no load may be left running.
    EXPECT_TRUE(session.text()->loadError());
    EXPECT_FALSE(session.text()->loaded());
    EXPECT_FALSE(session.text()->isLoading());
}

TEST_F(TextPreviewStateTest, FileAboveTheWholeReadLimitFailsThenLoadsOnceSmallAgain)
{
    const QString name = path(QStringLiteral("huge.txt"));
    test::writeFile(name);
    // One byte above the limit is the smallest size that has to be refused.
    resize(name, FileBytes::wholeFileReadLimit + 1); // sparse: nothing is written
    open(QUrl::fromLocalFile(name));
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loadError().has_value(); }));
    EXPECT_EQ(session.text()->loadError(), PreviewLimitError().description());
    EXPECT_FALSE(session.text()->loaded());

    resize(name, 0);
    test::writeFile(name, "small\n");
    session.reloadFromDisk();
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    EXPECT_FALSE(session.text()->loadError());
    EXPECT_EQ(session.text()->source(), QStringLiteral("small\n"));
}

TEST_F(TextPreviewStateTest, FailedReloadKeepsTheTextAndTellsTheSession)
{
    const QString name = path(QStringLiteral("a.txt"));
    open(test::writeFile(name, "kept\n"));
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    resize(name, FileBytes::wholeFileReadLimit + 1);
    session.reloadFromDisk();
    // A failed reload takes another path than a failed first load: the message goes to the
    // session, while the load error stays empty because there is still text to show. Waiting on
    // the session's message is therefore the only way to see that the read has ended.
    ASSERT_TRUE(test::waitUntil([&] { return session.errorMessage().has_value(); }));
    EXPECT_EQ(session.errorMessage(), PreviewLimitError().description());
    EXPECT_EQ(session.text()->source(), QStringLiteral("kept\n"));
    EXPECT_EQ(session.text()->savedText(), QStringLiteral("kept\n"));
    EXPECT_FALSE(session.text()->loadError());
}

TEST_F(TextPreviewStateTest, ResultsForAnotherDocumentOrADeletedFileAreDropped)
{
    open(test::writeFile(path(QStringLiteral("a.txt")), "a\n"));
    // Held here because the next open gives the session another state. No wait separates the two
    // opens, and the extra 100 ms below give a late result for a.txt time to arrive; the old state
    // must stay unloaded even then.
    const std::shared_ptr<TextPreviewState> first = session.text();
    open(test::writeFile(path(QStringLiteral("b.txt")), "b\n"));
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    QTest::qWait(100);
    EXPECT_FALSE(first->loaded());

    const QString name = path(QStringLiteral("b.txt"));
    test::writeFile(name, "b changed\n");
    session.reloadFromDisk();
    // The deletion is reported while the reload is still under way. Its result must not replace
    // "b\n", and the session has to end up with the deletion as its external change.
    session.handleFileEvent(FileChangeEvent::deleted, session.fileURL());
    QTest::qWait(300);
    EXPECT_EQ(session.text()->source(), QStringLiteral("b\n"));
    EXPECT_EQ(session.externalChange(), DocumentSession::ExternalChange::deletedOnDisk);
}

TEST_F(TextPreviewStateTest, ReloadRebuildsTheViewExceptForAViewedLog)
{
    // The revision goes up when the view has to be rebuilt. Only a log that is being viewed keeps
    // its view (step 0); the same kind of file under editing, and an ordinary text file, go up by
    // one.
    const struct
    {
        const char *name;
        bool editing;
        int revisionStep;
    } rows[] = {
        { "server.log", false, 0 },
        { "server2.log", true, 1 },
        { "notes.txt", false, 1 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = path(QString::fromLatin1(row.name));
        open(test::writeFile(name, "one\n"));
        ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
        // Set for every row, since the rows share one session and the second one turns editing on.
        session.setEditing(row.editing);
        // A count other than zero makes the reset visible: the reload must bring it to 0 in every
        // row, also where the revision stays the same.
        session.search()->setMatchCount(4);
        const int revision = session.text()->revision();
        test::writeFile(name, "one\ntwo\n");
        session.reloadFromDisk();
        // Waits for the new text and not for the loaded flag, which is still true from the first
        // read.
        ASSERT_TRUE(test::waitUntil([&] { return session.text()->source() == QStringLiteral("one\ntwo\n"); }));
        EXPECT_EQ(session.text()->revision(), revision + row.revisionStep);
        EXPECT_EQ(session.search()->count(), 0);
    }
}

// Editing and saving on real files through a real session. The session's own
// write (flags, watcher) is not part of this state, so the tests run the save
// handler the load installed.
class TextEditingTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // Opens a fresh file and returns its state once it is loaded. It also remembers the path, so
    // bytesOnDisk() reads the file opened last. EXPECT is used because ASSERT cannot return from a
    // function with a result; after a timeout the test goes on with an unloaded state.
    std::shared_ptr<TextPreviewState> openFile(const QString &name, const QByteArray &bytes)
    {
        m_file = path(name);
        test::writeFile(m_file, bytes);
        session.open(QUrl::fromLocalFile(m_file), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        session.fileWatcher().stop();
        const std::shared_ptr<TextPreviewState> state = session.text();
        EXPECT_TRUE(test::waitUntil([&] { return state->loaded(); }));
        return state;
    }

    // Turns editing on and waits for the formatted editor.
    void startEditor(TextPreviewState &state)
    {
        session.setEditing(true);
        ASSERT_TRUE(session.isEditing());
        state.makeEditor();
        // A build can end in an editor or in an error, and either one ends the wait. A caller that
        // needs an editor must check for it, since a file that does not parse also gets past this
        // line.
        ASSERT_TRUE(test::waitUntil([&] { return state.editor().has_value() || state.editorError().has_value(); }));
    }

    // Calls the handler directly, so an exception from a refused save reaches the test, where
    // session.save() would turn it into a false result and a message.
    void save() { session.saveHandler()(session.fileURL()); }

    QByteArray bytesOnDisk() const
    {
        QFile file(m_file);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
    QString m_file;
};

// Encodes the text by hand, byte order mark first, so the expected bytes do not depend on the code
// under test. The unit 0x4E2D becomes 2D 4E in little endian and 4E 2D in big endian.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

TEST_F(TextEditingTest, RawEditsAreSavedByteForByteInTheFilesOwnEncoding)
{
    const QString before = QStringLiteral("name=caf\u00e9 \u4e2d\u6587\nsecond line\n");
    const QString after = QStringLiteral("name=caf\u00e9 \u7f16\u8f91\nsecond line\n");
    // The same edit is made in four encodings, and the expected bytes differ from the original
    // only in the two replaced characters. The last row has no mark at its start, so its encoding
    // must be found from the content.
    const struct
    {
        const char *name;
        QByteArray original;
        QByteArray expected;
        const char *encoding;
    } rows[] = {
        { "utf16le.txt", utf16(before, true), utf16(after, true), "UTF-16 LE" },
        { "utf16be.txt", utf16(before, false), utf16(after, false), "UTF-16 BE" },
        { "bom.txt", "\xEF\xBB\xBF" + before.toUtf8(), "\xEF\xBB\xBF" + after.toUtf8(), "UTF-8 (BOM)" },
        { "gb.txt", QByteArray("name=caf\xA8\xA6 \xD6\xD0\xCE\xC4\nsecond line\n"), QByteArray("name=caf\xA8\xA6 \xB1\xE0\xBC\xAD\nsecond line\n"), "GB18030" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<TextPreviewState> state = openFile(QString::fromLatin1(row.name), row.original);
        ASSERT_EQ(state->source(), before);
        // The encoding found by the read is checked before the edit, because the save has to go
        // back to the same one, including the mark at the start where there was one.
        EXPECT_EQ(state->readSource()->decoded().encodingName(), QLatin1String(row.encoding));
        session.setEditing(true);
        state->applySourceEdit(after, session);
        EXPECT_TRUE(session.hasUnsavedChanges());
        save();
        EXPECT_EQ(bytesOnDisk(), row.expected);
        EXPECT_EQ(state->savedText(), after);
        EXPECT_EQ(state->source(), after);
    }
}

TEST_F(TextEditingTest, TypingBackToTheSavedTextIsCleanAgain)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("a.txt"), "one\n");
    session.setEditing(true);
    state->applySourceEdit(QStringLiteral("one!\n"), session);
    EXPECT_TRUE(session.hasUnsavedChanges());
    // The dirty flag comes from comparing with the saved text and not from having typed: "one!\n"
    // sets it, and "one\n" clears it without a save.
    state->applySourceEdit(QStringLiteral("one\n"), session);
    EXPECT_FALSE(session.hasUnsavedChanges());
}

// Builds a small binary list with libplist. The dictionary takes over the nodes set into it, so
// freeing the root frees them too. The output buffer belongs to libplist and has its own free
// call; the byte array copies it first, which makes the returned bytes independent of both.
QByteArray binaryPropertyList(const char *title)
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "title", plist_new_string(title));
    plist_dict_set_item(root, "count", plist_new_uint(3));
    char *bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    QByteArray bytes(bin, qsizetype(length));
    plist_to_bin_free(bin);
    plist_free(root);
    return bytes;
}

TEST_F(TextEditingTest, BinaryPropertyListEditedAsTextIsWrittenBackBinary)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("Info.plist"), binaryPropertyList("old"));
    ASSERT_TRUE(state->source().contains(QLatin1String("<string>old</string>")));
    session.setEditing(true);
    // Raw mode works on the XML form of the binary file. The save has to parse that XML and encode
    // it again, and the result must match a list built with "new" from the start, byte for byte.
    state->setEditing(TextEditMode::source, session);
    QString edited = state->source();
    edited.replace(QLatin1String("<string>old</string>"), QLatin1String("<string>new</string>"));
    state->applySourceEdit(edited, session);
    save();
    EXPECT_EQ(bytesOnDisk(), binaryPropertyList("new"));
}

TEST_F(TextEditingTest, BinaryPropertyListEditedInTheTreeIsWrittenBackBinary)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("Info.plist"), binaryPropertyList("old"));
    startEditor(*state);
    const StructuredEditNode::Ptr root = state->treeRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->key(), localizedString("structure.root"));
    StructuredTreeModel model(root, state->fileExtension(), false, true);
    // The model has one top row for the root, and the dictionary's entries are its children. The
    // entry is found by its key, so the test does not depend on the order of the rows.
    const QModelIndex top = model.index(0, 0);
    QModelIndex title;
    for (int row = 0; row < model.rowCount(top); ++row) {
        if (model.data(model.index(row, 0, top)).toString() == u"title")
            title = model.index(row, StructuredTreeModel::valueColumn, top);
    }
    ASSERT_TRUE(model.commitValue(title, QStringLiteral("new")));
    EXPECT_TRUE(session.hasUnsavedChanges());
    save();
    // Same content, binary again; the rebuilt dictionary lists its keys in order.
    const QByteArray written = bytesOnDisk();
    // "bplist00" is the header of a binary property list; the content is then compared as decoded
    // values, since the order of the keys may differ from the file that was read.
    EXPECT_TRUE(written.startsWith("bplist00"));
    const auto plist
        = [](const QByteArray &bytes) { return StructuredValue::decode(QByteArrayView(bytes), QStringLiteral("plist"), PreviewScope::application); };
    EXPECT_EQ(plist(written), plist(binaryPropertyList("new")));
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(TextEditingTest, TreeEditsUndoAndSavingRoundTrip)
{
    // The uneven spaces and "b" before "a" are there on purpose: an unedited tree must give back
    // exactly this text, not a newly formatted one.
    const QByteArray original = "{\"b\": [1, 2],   \"a\": 1}\n";
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("data.json"), original);
    startEditor(*state);
    const StructuredEditNode::Ptr root = state->treeRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->key(), QLatin1String("$"));
    EXPECT_EQ(state->serializedText(true), QString::fromUtf8(original)) << "an unedited tree keeps the text as it is";

    StructuredTreeModel model(root, state->fileExtension(), false, true);
    const QModelIndex top = model.index(0, 0);
    // The tree shows the keys in sorted order, so row 0 is "a" and row 1 is "b", although the text
    // has them the other way round.
    const QModelIndex a = model.index(0, StructuredTreeModel::valueColumn, top);
    ASSERT_TRUE(model.commitValue(a, QStringLiteral("2")));
    ASSERT_TRUE(model.addChild(model.index(1, 0, top)).isValid());
    EXPECT_TRUE(session.hasUnsavedChanges());
    // Takes back only the added child. The earlier change of "a" to 2 stays, so the save must
    // write a = 2 with the list still at [1, 2].
    root->history().undoManager().undo();
    save();
    const auto json = [](const char *text) { return StructuredValue::decode(QByteArrayView(text), QStringLiteral("json"), PreviewScope::application); };
    EXPECT_EQ(StructuredValue::decode(QByteArrayView(bytesOnDisk()), QStringLiteral("json"), PreviewScope::application), json(R"({"a": 2, "b": [1, 2]})"));
    EXPECT_FALSE(session.hasUnsavedChanges());

    // Undoing past the save makes the document dirty again and folds back into the text.
    root->history().undoManager().undo();
    EXPECT_TRUE(session.hasUnsavedChanges());
    state->setEditing(TextEditMode::source, session);
    EXPECT_EQ(StructuredValue::decode(state->source(), QStringLiteral("json"), PreviewScope::application), json(R"({"a": 1, "b": [1, 2]})"));
}

TEST_F(TextEditingTest, TreeDraftsThatDoNotParseRefuseTheSave)
{
    const QByteArray original = "{\"a\": 1, \"b\": 2}\n";
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("data.json"), original);
    startEditor(*state);
    StructuredTreeModel model(state->treeRoot(), state->fileExtension(), false, true);
    const QModelIndex top = model.index(0, 0);
    // Renames "b" to "a". The model accepts the double key as a draft; it is the save that has to
    // turn the tree into text and throws the duplicate error.
    ASSERT_TRUE(model.commitKey(model.index(1, 0, top), QStringLiteral("a")));
    try {
        save();
        ADD_FAILURE() << "the save went through";
    } catch (const StructuredEditNode::EditError &error) {
        EXPECT_EQ(error.errorCase(), StructuredEditNode::EditError::Case::duplicate);
    }
    // The refusal has to come before anything is written, and the document must stay dirty so the
    // draft can still be corrected.
    EXPECT_EQ(bytesOnDisk(), original);
    EXPECT_TRUE(session.hasUnsavedChanges());

    // Leaving the tree keeps the edit and reports why it cannot become text.
    state->setEditing(TextEditMode::source, session);
    EXPECT_TRUE(session.errorMessage().has_value());
    EXPECT_TRUE(state->treeRoot());
}

TEST_F(TextEditingTest, EnvironmentFormChangesOnlyTheEditedLine)
{
    // Mixes what a rewrite could easily lose: CRLF line ends, a comment line, a trailing comment,
    // both kinds of quotes, an empty line, blanks around the equals sign, and no line end after
    // the last entry.
    const QByteArray original = "# database\r\nexport DB_HOST=localhost   # dev\r\nexport DB_PORT=\"5432\"\r\n\r\n  API_KEY = 'abc' \r\nLAST=1";
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral(".env.local"), original);
    startEditor(*state);
    EnvironmentEditor *form = state->environmentEditor();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->history().isDirty());
    // Entries are addressed by an id, not by their place in the file, so the id is looked up by
    // label first. It stays -1 if the label is not there.
    qint64 port = -1;
    for (const EnvironmentEntry &entry : form->document().rows()) {
        if (entry.label == u"DB_PORT")
            port = entry.id;
    }
    // The second argument picks what changes: false sets the value, true sets the key. The new
    // value is given without quotes, and the entry keeps the quotes it had.
    form->update(port, false, QStringLiteral("6543"));
    EXPECT_TRUE(session.hasUnsavedChanges()) << "the form's history reports through the state";
    save();
    const QByteArray expected = "# database\r\nexport DB_HOST=localhost   # dev\r\nexport DB_PORT=\"6543\"\r\n\r\n  API_KEY = 'abc' \r\nLAST=1";
    EXPECT_EQ(bytesOnDisk(), expected);
    EXPECT_FALSE(form->history().isDirty());
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(TextEditingTest, GridToRawTextAndBackKeepsTheEditorItsUndoAndSort)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("t.csv"), "n,v\n3,c\n1,a\n2,b\n");
    // Set before the editor is built, to show that the editor takes over the sort of the preview.
    state->setTableSort(DelimitedTable::Sort { 0, false });
    startEditor(*state);
    TableEditor *grid = state->tableEditor();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->history().isDirty()) << "an editor of the saved text starts clean";
    EXPECT_EQ(grid->currentSort(), (DelimitedTable::Sort { 0, false }));
    grid->setSort(DelimitedTable::Sort { 1, true });
    grid->setValue(QStringLiteral("z"), 0, 1);
    EXPECT_TRUE(session.hasUnsavedChanges());

    state->setEditing(TextEditMode::source, session);
    EXPECT_TRUE(state->editingSource());
    EXPECT_FALSE(state->editor());
    // Sorting affects only what is shown: the records keep the order of the file, 3, 1, 2. Text
    // made from an edited grid ends its lines with CRLF, although this file came with LF.
    EXPECT_EQ(state->source(), QStringLiteral("n,v\r\n3,z\r\n1,a\r\n2,b\r\n"));
    // Leaving the grid hands its sort back to the state, so the choice made inside the editor is
    // not lost with it.
    EXPECT_EQ(state->tableSort(), (DelimitedTable::Sort { 1, true }));
    EXPECT_TRUE(session.hasUnsavedChanges());

    state->setEditing(TextEditMode::formatted, session);
    state->makeEditor();
    // The raw text was not touched in between, so the suspended editor still stands for it and
    // comes back at once, with no wait. The undo below works only because its history came back
    // too.
    ASSERT_EQ(state->tableEditor(), grid) << "the same editor comes back without a parse";
    EXPECT_EQ(grid->currentSort(), (DelimitedTable::Sort { 1, true }));
    grid->history().undoManager().undo();
    EXPECT_EQ(grid->table().value(0, 1), QStringLiteral("c"));
    EXPECT_FALSE(session.hasUnsavedChanges()) << "undo back to the file's text is clean";
}

TEST_F(TextEditingTest, RawTypingThenBackParsesAgainAndStartsDirty)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("t.csv"), "n\n1\n");
    startEditor(*state);
    TableEditor *first = state->tableEditor();
    ASSERT_NE(first, nullptr);
    state->setEditing(TextEditMode::source, session);
    // Typing makes the suspended grid outdated, as it knows one record and the text now has two.
    // Bringing it back would lose the typed line, so a new editor has to be parsed from the text.
    state->applySourceEdit(QStringLiteral("n\n1\n2\n"), session);
    state->setEditing(TextEditMode::formatted, session);
    state->makeEditor();
    EXPECT_FALSE(state->suspended()) << "a stale suspended editor is dropped by the rebuild";
    ASSERT_TRUE(test::waitUntil([&] { return state->editor().has_value(); }));
    TableEditor *second = state->tableEditor();
    EXPECT_EQ(second->table().rowCount(), 2);
    // The new editor has no edits of its own, but its text differs from the file. It must start
    // dirty, or the session would look saved while "2" is not on disk.
    EXPECT_TRUE(second->history().isDirty());
    EXPECT_TRUE(session.hasUnsavedChanges());
}

TEST_F(TextEditingTest, LargeTablePreviewsItsFirstRecordsAndEditingParsesAll)
{
    const struct
    {
        const char *name;
        int kib;
        bool complete;
    } rows[] = {
        { "large.csv", 600, false },
        { "small.csv", 400, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray csv = "id,text\n";
        // Counts the data records only; the header line is already in the buffer.
        qsizetype records = 0;
        while (csv.size() < row.kib * 1024) {
            csv += QByteArray::number(records++) + ",some text of the row\n";
        }
        const std::shared_ptr<TextPreviewState> state = openFile(QString::fromLatin1(row.name), csv);
        ASSERT_TRUE(state->tableResult() && state->tableResult()->table);
        EXPECT_EQ(state->tableResult()->table->isComplete(), row.complete);
        // A cut preview holds 128 records however many the file has. The editor must not start
        // from that part, since a save would then drop the rest, so the checks below expect the
        // full number there.
        EXPECT_EQ(state->tableResult()->table->rowCount(), row.complete ? records : 128);
        startEditor(*state);
        ASSERT_NE(state->tableEditor(), nullptr);
        EXPECT_EQ(state->tableEditor()->table().rowCount(), records);
        EXPECT_TRUE(state->tableEditor()->table().isComplete());
    }
}

TEST_F(TextEditingTest, TabSeparatedFilesPreviewWithTabs)
{
    // The upper-case extension must choose tabs as well. Both files hold the same bytes, so only
    // the name decides: with tabs the headers are "a" and "b,c", with commas they are "a<tab>b"
    // and "c".
    const std::shared_ptr<TextPreviewState> tsv = openFile(QStringLiteral("t.TSV"), "a\tb,c\n1\t2,3\n");
    ASSERT_TRUE(tsv->tableResult()->table);
    EXPECT_EQ(tsv->tableResult()->table->headers(), (QStringList { QStringLiteral("a"), QStringLiteral("b,c") }));
    const std::shared_ptr<TextPreviewState> csv = openFile(QStringLiteral("t.csv"), "a\tb,c\n1\t2,3\n");
    EXPECT_EQ(csv->tableResult()->table->headers(), (QStringList { QStringLiteral("a\tb"), QStringLiteral("c") }));
}

TEST_F(TextEditingTest, InvalidInputIsRefusedAndTheFileStaysUntouched)
{
    const struct
    {
        const char *name;
        QByteArray original;
        QString typed;
        std::function<void(const std::exception &)> check;
    } rows[] = {
        { "data.json", "{\"a\": 1}\n", QStringLiteral("{\"a\": }"),
            [](const std::exception &error) { EXPECT_NE(dynamic_cast<const FileError *>(&error), nullptr); } },
        { "events.jsonl", "{\"a\": 1}\n", QStringLiteral("{\"a\": 1}\n{oops\n"),
            [](const std::exception &error) { EXPECT_NE(dynamic_cast<const StructuredValue::LineError *>(&error), nullptr); } },
        { "t.csv", "a,b\n1,2\n", QStringLiteral("a,b\n\"1,2\n"),
            [](const std::exception &error) { EXPECT_NE(dynamic_cast<const DelimitedTable::ParseError *>(&error), nullptr); } },
        { "latin.txt", "caf\xE9\n", QStringLiteral("caf\u00e9 \u4e2d\n"),
            [](const std::exception &error) {
                const auto *file = dynamic_cast<const FileError *>(&error);
                // Leaves only this lambda, but that is enough to keep the next line from using a
                // null pointer.
                ASSERT_NE(file, nullptr);
                EXPECT_EQ(toRaw(file->code()), 517);
            } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<TextPreviewState> state = openFile(QString::fromLatin1(row.name), row.original);
        const QString saved = state->savedText();
        session.setEditing(true);
        state->setEditing(TextEditMode::source, session);
        state->applySourceEdit(row.typed, session);
        try {
            save();
            ADD_FAILURE() << "the save went through";
        } catch (const std::exception &error) {
            row.check(error);
        }
        // After a refusal the file and the saved text are as before, while the source still holds
        // what was typed, so nothing the user wrote is lost.
        EXPECT_EQ(bytesOnDisk(), row.original);
        EXPECT_EQ(state->savedText(), saved);
        EXPECT_EQ(state->source(), row.typed);
    }
}

TEST_F(TextEditingTest, EnvironmentKeyWithABlankIsRefused)
{
    const QByteArray original = "A=1\nB=2\n";
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("app.env"), original);
    startEditor(*state);
    EnvironmentEditor *form = state->environmentEditor();
    ASSERT_NE(form, nullptr);
    // The form takes the bad key without complaint; the blank is only refused when the save checks
    // the entries. True as the second argument addresses the key.
    form->update(form->document().rows().first().id, true, QStringLiteral("BAD KEY"));
    try {
        save();
        ADD_FAILURE() << "the save went through";
    } catch (const TolvaneError &error) {
        // This is the key of the message, not the name of the environment variable.
        EXPECT_EQ(error.key(), QStringLiteral("env.invalid_key"));
    }
    EXPECT_EQ(bytesOnDisk(), original);
    EXPECT_TRUE(form->history().isDirty());
}

TEST_F(TextEditingTest, FailedEditorBuildShowsItsErrorAndRawEditingStillWorks)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("bad.csv"), "a,b\n\"1,2\n");
    ASSERT_TRUE(state->tableResult());
    EXPECT_TRUE(state->tableResult()->error) << "a table that does not parse is no load failure";
    EXPECT_FALSE(state->loadError());
    // Returns through the error branch of its wait, as the open quote keeps the table from being
    // parsed.
    startEditor(*state);
    EXPECT_EQ(state->editorError(), DelimitedTable::ParseError().description());
    EXPECT_FALSE(state->editor());
    // Raw mode needs no working editor, which makes it the way to repair such a file. The
    // corrected text is saved as typed, with its LF line ends.
    state->setEditing(TextEditMode::source, session);
    state->applySourceEdit(QStringLiteral("a,b\n1,2\n"), session);
    save();
    EXPECT_EQ(bytesOnDisk(), QByteArray("a,b\n1,2\n"));
}

TEST_F(TextEditingTest, SaveWithoutItsSessionFailsAsAMissingFile)
{
    const QString name = path(QStringLiteral("gone.txt"));
    test::writeFile(name, "x\n");
    // On the heap, so that it can be destroyed in the middle of the test while the handler and the
    // state live on.
    auto other = std::make_unique<DocumentSession>(*analytics.service);
    other->open(QUrl::fromLocalFile(name), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    const std::shared_ptr<TextPreviewState> state = other->text();
    ASSERT_TRUE(test::waitUntil([&] { return state->loaded(); }));
    // Kept beyond the session it came from. The state is still held above, so the only thing gone
    // is the session; the handler must notice that and throw instead of using it.
    const DocumentSession::SaveHandler handler = other->saveHandler();
    other.reset();
    try {
        handler(QUrl::fromLocalFile(name));
        ADD_FAILURE() << "the save went through";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileNoSuchFile);
    }
}

TEST_F(TextEditingTest, SaveFromRawTextSettlesTheSuspendedEditor)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("t.csv"), "n\r\n1\r\n");
    startEditor(*state);
    TableEditor *grid = state->tableEditor();
    // Gives the suspended editor a change of its own. Switching to raw text folds it into the
    // source, so the editor and the text both stand for "2" at the time of the first save.
    grid->setValue(QStringLiteral("2"), 0, 0);
    state->setEditing(TextEditMode::source, session);
    ASSERT_TRUE(state->suspended());
    save();
    EXPECT_FALSE(grid->history().isDirty()) << "the suspended editor stood for the saved text";
    EXPECT_TRUE(state->suspended());
    EXPECT_EQ(bytesOnDisk(), QByteArray("n\r\n2\r\n"));

    // Now the text says 3 while the suspended grid still says 2. Once 3 is saved, that grid
    // matches neither the source nor the file, so it must not be kept.
    state->applySourceEdit(QStringLiteral("n\r\n3\r\n"), session);
    save();
    EXPECT_FALSE(state->suspended()) << "an editor of another text is dropped";
    EXPECT_EQ(state->savedText(), QStringLiteral("n\r\n3\r\n"));
}

TEST_F(TextEditingTest, DiscardRestoresTheSavedTextAndDropsBothEditors)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("t.csv"), "n\n1\n");
    startEditor(*state);
    // Two layers of change are made: a row added in the grid, then other text typed over the
    // folded result. One discard has to undo both and leave no editor, suspended or not, that
    // could bring the row back.
    state->tableEditor()->appendRow();
    state->setEditing(TextEditMode::source, session);
    state->applySourceEdit(QStringLiteral("typed"), session);
    // The getter returns the callback, and the second pair of brackets runs it.
    session.onDiscardChanges()();
    EXPECT_EQ(state->source(), QStringLiteral("n\n1\n"));
    EXPECT_FALSE(state->editor());
    EXPECT_FALSE(state->suspended());
}

TEST_F(TextEditingTest, ModeSwitchCommitsTheCellBeingEdited)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("t.csv"), "n\n1\n");
    startEditor(*state);
    TableEditor *grid = state->tableEditor();
    // A stand-in for the grid: its delegate commits a cell when the line edit loses focus.
    QWidget window;
    auto *view = new QTableWidget(1, 1, &window);
    (new QVBoxLayout(&window))->addWidget(view);
    view->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
    // Passes a committed cell on to the editor. Until the delegate commits, the typed text exists
    // only in the line edit.
    QObject::connect(view, &QTableWidget::itemChanged, grid, [grid](QTableWidgetItem *item) { grid->setValue(item->text(), item->row(), item->column()); });
    session.setPreviewWindow(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    // The line edit gets the focus only in an active window; without this wait the focus widget
    // below could be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->editItem(view->item(0, 0));
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("typed"));

    // The switch has to end the cell's editing before it turns the grid into text. In the other
    // order the source would still have 1 in the cell, and "typed" would be lost.
    state->setEditing(TextEditMode::source, session);
    EXPECT_EQ(state->source(), QStringLiteral("n\r\ntyped\r\n"));
    // The window is local and is destroyed before the fixture's session, so the session must let
    // go of the pointer first.
    session.setPreviewWindow(nullptr);
}

TEST_F(TextEditingTest, ViewOperationsFollowTheFormatAndTheMode)
{
    const std::shared_ptr<TextPreviewState> env = openFile(QStringLiteral(".env"), "A=1\n");
    session.search()->present();
    session.search()->setQuery(QStringLiteral("A"));
    // Seeds a single revealed row, which turning all the values on has to clear.
    env->setRevealedRows({ 1 });
    env->toggleSecrets(session);
    EXPECT_TRUE(env->showsSecrets());
    EXPECT_TRUE(session.search()->isPresented()) << "showing the values leaves the find bar";
    EXPECT_TRUE(env->revealedRows().isEmpty());
    // A fresh count before the second toggle, so the zero below is known to come from hiding the
    // values. Hiding closes the find bar and clears the query and the count; showing leaves the
    // bar open.
    session.search()->setMatchCount(2);
    env->toggleSecrets(session);
    EXPECT_FALSE(env->showsSecrets());
    EXPECT_FALSE(session.search()->isPresented());
    EXPECT_TRUE(session.search()->query().isEmpty());
    EXPECT_EQ(session.search()->count(), 0);

    const std::shared_ptr<TextPreviewState> json = openFile(QStringLiteral("a.json"), "{}\n");
    EXPECT_TRUE(json->showsFormattedView(false));
    // With the tree switched off, json counts as raw text for either argument.
    json->setShowsTree(false);
    EXPECT_FALSE(json->showsFormattedView(false));
    EXPECT_FALSE(json->showsFormattedView(true));

    const std::shared_ptr<TextPreviewState> table = openFile(QStringLiteral("t.csv"), "n\n2\n1\n");
    EXPECT_TRUE(table->showsFormattedView(true));
    table->setPreviewIndices(QList<qsizetype> { 1 });
    // Without an editor the rows come from the preview's own indices. Once the editor exists they
    // come from it, and it has no selection of rows here.
    EXPECT_EQ(table->visibleRowIndices(), QList<qsizetype> { 1 });
    startEditor(*table);
    EXPECT_FALSE(table->visibleRowIndices()) << "the editor's projection wins";
    table->setEditing(TextEditMode::source, session);
    EXPECT_FALSE(table->showsFormattedView(true));

    const std::shared_ptr<TextPreviewState> diff = openFile(QStringLiteral("fix.patch"), "--- a\n");
    EXPECT_FALSE(diff->showsFormattedView(false));
    const std::shared_ptr<TextPreviewState> log = openFile(QStringLiteral("x.log"), "INFO hi\n");
    EXPECT_TRUE(log->showsFormattedView(false));
}

TEST_F(TextEditingTest, CleanFileRewrittenFromOutsideShowsTheNewText)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("a.txt"), "old\n");
    test::writeFile(session.fileURL().toLocalFile(), "new\n");
    // The watcher is stopped, so the event is delivered by hand. With no unsaved edits the session
    // reads the file by itself and reports no external change.
    session.handleFileEvent(FileChangeEvent::modified, session.fileURL());
    ASSERT_TRUE(test::waitUntil([&] { return state->source() == QStringLiteral("new\n"); }));
    EXPECT_EQ(state->savedText(), QStringLiteral("new\n"));
    EXPECT_FALSE(session.externalChange());
}

TEST_F(TextEditingTest, AnEditDuringTheReadDropsItsResult)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("a.txt"), "old\n");
    session.setEditing(true);
    test::writeFile(session.fileURL().toLocalFile(), "new\n");
    session.reloadFromDisk();
    // Typed right after the reload was started. Applying the result of that read would overwrite
    // "mine\n", so it has to be dropped, and the session reports the change on disk instead.
    state->applySourceEdit(QStringLiteral("mine\n"), session);
    // A fixed wait, as there is no event to wait for when a result is dropped.
    QTest::qWait(300);
    EXPECT_FALSE(state->isLoading());
    EXPECT_EQ(state->source(), QStringLiteral("mine\n"));
    EXPECT_EQ(state->savedText(), QStringLiteral("old\n"));
    EXPECT_EQ(session.externalChange(), DocumentSession::ExternalChange::modifiedOnDisk);
    EXPECT_TRUE(session.hasUnsavedChanges());
}

TEST_F(TextEditingTest, AGrowingLogKeepsShowingNewLinesWhileItGrows)
{
    // Large enough that one read takes longer than the gap between two reloads.
    QByteArray lines;
    while (lines.size() < 24 * 1024 * 1024)
        lines += "2026-01-01 INFO a line of the log that keeps growing\n";
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("grow.log"), lines);
    const qsizetype first = state->source().size();
    QFile file(session.fileURL().toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    bool grewWhileWriting = false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        file.write("2026-01-01 INFO one more\n");
        file.flush();
        // Asks for a reload after every line, about every 2 ms. If a new request cancelled the
        // running read, none would finish before the writes stop, and the text would not grow
        // inside this loop.
        session.reloadFromDisk();
        QTest::qWait(2);
        grewWhileWriting = grewWhileWriting || state->source().size() > first;
    }
    EXPECT_TRUE(grewWhileWriting) << "each reload cancelled the one before it";
    // A size in bytes is compared with a length in characters below, which works because the log
    // is plain ASCII.
    const qsizetype finalSize = file.size();
    file.close();
    ASSERT_TRUE(test::waitUntil([&] { return state->source().size() == finalSize; })) << "the last lines arrive after the writes stop";
    EXPECT_EQ(state->revision(), 0) << "a viewed log keeps its view";
}

TEST_F(TextEditingTest, ReloadDropsTheEditorsAndTheTableViewState)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("t.csv"), "n\n1\n");
    startEditor(*state);
    state->setEditing(TextEditMode::source, session);
    ASSERT_TRUE(state->suspended());
    // From here on the view state gets values that differ from their defaults, so each reset after
    // the reload can be seen. Sort, indices and revealed rows refer to the old records and would
    // point at the wrong ones in the new table.
    state->setTableSort(DelimitedTable::Sort { 0, true });
    state->setPreviewIndices(QList<qsizetype> { 0 });
    state->setFilteringTable(true);
    state->setRevealedRows({ 3 });
    session.search()->setMatchCount(5);
    const int revision = state->revision();
    test::writeFile(session.fileURL().toLocalFile(), "n\n1\n2\n");
    session.reloadFromDisk();
    ASSERT_TRUE(test::waitUntil([&] { return state->source() == QStringLiteral("n\n1\n2\n"); }));
    EXPECT_FALSE(state->editor());
    EXPECT_FALSE(state->suspended());
    EXPECT_FALSE(state->tableSort());
    EXPECT_FALSE(state->previewIndices());
    EXPECT_FALSE(state->filteringTable());
    EXPECT_TRUE(state->revealedRows().isEmpty());
    EXPECT_EQ(session.search()->count(), 0);
    EXPECT_EQ(state->revision(), revision + 1);
    EXPECT_TRUE(state->editingSource()) << "raw-text editing goes on with the text read";
    ASSERT_TRUE(state->tableResult() && state->tableResult()->table);
    EXPECT_EQ(state->tableResult()->table->rowCount(), 2);
}

// Stands in for the system clipboard. The optional text tells "nothing written yet" from an empty
// string, which lets a test wait for the write, and the refuses flag plays a clipboard that
// rejects the data.
class RecordingPasteboard final : public platform::Pasteboard
{
public:
    void clearContents() override { text.reset(); }
    bool writeObjects(QMimeData *written) override
    {
        // Takes ownership at once, so the data is freed on the refused path as well.
        const std::unique_ptr<QMimeData> owned(written);
        if (refuses)
            return false;
        text = owned->text();
        return true;
    }
    bool refuses = false;
    std::optional<QString> text;
};

TEST_F(TextEditingTest, CopyRowsExportsTheShownRows)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("t.csv"), "n,v\n1,a|b\n2,c\n");
    const DelimitedTable &table = *state->tableResult()->table;
    RecordingPasteboard pasteboard;
    // Index 0 exports the first record only, under its header. False gives a Markdown table, where
    // the bar inside "a|b" must be escaped or it would start a new column.
    state->copyRows(table, false, QList<qsizetype> { 0 }, session, pasteboard);
    ASSERT_TRUE(test::waitUntil([&] { return pasteboard.text.has_value(); }));
    EXPECT_EQ(*pasteboard.text, QStringLiteral("| n | v |\n| --- | --- |\n| 1 | a\\|b |\n"));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));

    // Without this the next wait would end at once on the text of the first copy.
    pasteboard.text.reset();
    state->copyRows(table, true, std::nullopt, session, pasteboard);
    ASSERT_TRUE(test::waitUntil([&] { return pasteboard.text.has_value(); }));
    EXPECT_EQ(*pasteboard.text, table.exportRows(true)) << "every row without indices";
    EXPECT_TRUE(pasteboard.text->contains(QLatin1String("\"c\"")));

    pasteboard.refuses = true;
    state->copyRows(table, true, std::nullopt, session, pasteboard);
    // A refused write leaves no new text to wait for, so the session's error message marks the end
    // of the copy.
    ASSERT_TRUE(test::waitUntil([&] { return session.errorMessage().has_value(); }));
    EXPECT_EQ(session.errorMessage(), FileError(FileErrorCode::fileWriteUnknown).description());
}

TEST_F(TextEditingTest, TheSessionsSaveWritesThroughTheStateAndReportsFailures)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("data.json"), "{\"a\": 1}\n");
    session.setEditing(true);
    state->setEditing(TextEditMode::source, session);
    state->applySourceEdit(QStringLiteral("{\"a\": 2}\n"), session);
    // Goes through the session and not through the fixture's save(): a failure comes back as false
    // with a message on the session, and no exception reaches the caller.
    ASSERT_TRUE(session.save());
    EXPECT_EQ(bytesOnDisk(), QByteArray("{\"a\": 2}\n"));
    EXPECT_FALSE(session.hasUnsavedChanges());

    state->applySourceEdit(QStringLiteral("{\"a\": }\n"), session);
    EXPECT_FALSE(session.save());
    EXPECT_TRUE(session.errorMessage().has_value());
    EXPECT_EQ(bytesOnDisk(), QByteArray("{\"a\": 2}\n"));
    EXPECT_TRUE(session.hasUnsavedChanges()) << "a refused save leaves the document dirty";
    EXPECT_EQ(state->savedText(), QStringLiteral("{\"a\": 2}\n"));
}

TEST_F(TextEditingTest, EndingFieldEditingEndsTheFormsTypingRun)
{
    const std::shared_ptr<TextPreviewState> state = openFile(QStringLiteral("app.env"), "A=1\n");
    startEditor(*state);
    EnvironmentEditor *form = state->environmentEditor();
    ASSERT_NE(form, nullptr);
    const qint64 id = form->document().rows().first().id;
    form->update(id, false, QStringLiteral("12"));
    form->update(id, false, QStringLiteral("123"));
    // Two updates of the same value in a row are merged into one undo step, so a single undo goes
    // from "123" back to "1".
    EXPECT_EQ(form->history().undoManager().index(), 1);
    // Closes the running step. The next update of the same entry can no longer join it and becomes
    // the second one.
    state->endFieldEditing(session);
    form->update(id, false, QStringLiteral("1234"));
    EXPECT_EQ(form->history().undoManager().index(), 2);
}

TEST_F(TextEditingTest, AnEditorOfAReplacedStateNoLongerMovesTheSessionsFlag)
{
    const std::shared_ptr<TextPreviewState> first = openFile(QStringLiteral("t.csv"), "n\n1\n");
    startEditor(*first);
    // Shares ownership of the grid, so the edit below works on a live editor after the session has
    // moved on to another file.
    const std::shared_ptr<TableEditor> grid = std::get<std::shared_ptr<TableEditor>>(*first->editor());
    openFile(QStringLiteral("other.txt"), "x\n");
    ASSERT_NE(session.text(), first);
    // The session now belongs to other.txt. An edit in the old grid must not mark that document as
    // changed.
    grid->setValue(QStringLiteral("2"), 0, 0);
    EXPECT_FALSE(session.hasUnsavedChanges());
}

} // namespace
