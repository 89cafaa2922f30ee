#include "app/office/richdocumentpreviewview.h"

#include "app/office/documenttextview.h"
#include "app/office/richtextfind.h"
#include "app/session/documentsession.h"
#include "app/toolbars/readonlytoolbar.h"
#include "core/files/fileerror.h"
#include "shared-views/textviews/previewsearch.h"
#include "tests/app/office/officetestsupport.h"
#include "core/base/localization.h"
#include "shared-views/chrome/inspectionviews.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Saves a grab when TOLVANE_GRAB_DIR names a folder, for looking at the page.
void keepGrab(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOLVANE_GRAB_DIR");
    if (!folder.isEmpty())
        widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

class RichDocumentPreviewViewTest : public testing::Test
{
protected:
    std::unique_ptr<RichDocumentPreviewView> open(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir + u'/' + name;
        session.open(test::writeFile(path, bytes), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<RichDocumentPreviewView>(QUrl::fromLocalFile(path), session);
        view->resize(900, 500);
        return view;
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    QString m_dir = test::makeTempDir();
};

TEST_F(RichDocumentPreviewViewTest, ShowsProgressThenThePage)
{
    auto view = open(QStringLiteral("a.rtf"),
        "{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}{\\fs36\\b A heading}\\par Plain text on the page, "
        "{\\cf1 coloured}, {\\i italic} and {\\ul underlined}.}");
    EXPECT_FALSE(view->findChild<QProgressBar *>()->isHidden());
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    view->show();
    EXPECT_TRUE(view->textView().isVisible());
    EXPECT_TRUE(view->textView().textEdit().toPlainText().startsWith(QStringLiteral("A heading")));
    keepGrab(*view, QStringLiteral("rich-light"));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1c, 0x1c, 0x1e));
    dark.setColor(QPalette::Base, QColor(0x27, 0x27, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    view->setPalette(dark);
    keepGrab(*view, QStringLiteral("rich-dark"));
}

TEST_F(RichDocumentPreviewViewTest, FailedFirstReadShowsTheFailure)
{
    auto view = open(QStringLiteral("b.rtf"), "damaged");
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    view->show();
    const QList<QLabel *> labels = view->findChildren<QLabel *>();
    bool failureShown = false;
    for (QLabel *label : labels)
        failureShown = failureShown || (label->isVisible() && !label->text().isEmpty());
    EXPECT_TRUE(failureShown);
    EXPECT_FALSE(view->textView().isVisible());
}

TEST_F(RichDocumentPreviewViewTest, TheFailureIsTheKitsFailureViewWithTheReadersMessage)
{
    auto view = open(QStringLiteral("c.rtf"), "damaged");
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    auto *failure = view->findChild<PreviewFailure *>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->shownMessage(), *view->state().error());
}

TEST_F(RichDocumentPreviewViewTest, CopyTextRequestsAreAnsweredOnceAndCleared)
{
    auto view = open(QStringLiteral("d.rtf"), "{\\rtf1 Plain words.}");
    QSignalSpy spy(&view->state(), &RichDocumentPreviewState::changed);
    ASSERT_TRUE(spy.wait(20000));
    QGuiApplication::clipboard()->clear();
    session.setPreviewRequest(previewrequest::CopyText {});
    EXPECT_FALSE(session.previewRequest());
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("Plain words."));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));
}

// The command of id, submenus included.
const ToolbarCommand *nestedCommand(const ToolbarCommands &commands, const QString &id)
{
    for (const ToolbarCommand &command : commands) {
        if (command.id == id)
            return &command;
        if (const ToolbarCommand *inner = nestedCommand(command.items, id))
            return inner;
    }
    return nullptr;
}

class RichDocumentRequestTest : public RichDocumentPreviewViewTest
{
protected:
    std::unique_ptr<RichDocumentPreviewView> loaded(const QString &name, const QByteArray &bytes)
    {
        auto view = open(name, bytes);
        view->show();
        EXPECT_TRUE(test::waitUntil([&] { return session.previewReady(); }, 20000));
        m_url = QUrl::fromLocalFile(m_dir + u'/' + name);
        return view;
    }

    QUrl m_url;
};

TEST_F(RichDocumentRequestTest, TheToolbarsCopyAndExportReachTheViewer)
{
    test::ScriptedChooser chooser;
    auto view = loaded(QStringLiteral("Letter.rtf"), "{\\rtf1 Dear reader,\\par the letter.}");
    ReadOnlyToolbar toolbar(session, m_url);

    QGuiApplication::clipboard()->clear();
    const ToolbarCommand *copyText = nestedCommand(toolbar.commands(), QStringLiteral("copyText"));
    ASSERT_NE(copyText, nullptr);
    copyText->action();
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 5000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Dear reader,\nthe letter."));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));

    const QString target = m_dir + QStringLiteral("/letter.pdf");
    chooser.answers = { target };
    toolbar.rebuild();
    QAbstractButton *exportPDF = toolbar.button(QStringLiteral("exportPDF"));
    ASSERT_NE(exportPDF, nullptr);
    ASSERT_TRUE(exportPDF->isEnabled());
    QTest::mouseClick(exportPDF, Qt::LeftButton);
    EXPECT_TRUE(session.previewRequest().has_value()) << "the request waits for the export, not the GUI thread";
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].name, QStringLiteral("Letter.pdf"));
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 30000));
    EXPECT_EQ(test::pdfPageCount(target), 1);
    EXPECT_EQ(session.statusMessage(), localizedString("status.exported"));
    EXPECT_FALSE(session.errorMessage());
}

TEST_F(RichDocumentRequestTest, AnExportIntoAReadOnlyFolderFailsClearlyAndKeepsWhatWasThere)
{
    test::ScriptedChooser chooser;
    auto view = loaded(QStringLiteral("kept.rtf"), "{\\rtf1 Words to keep.}");
    const QString folder = m_dir + QStringLiteral("/readonly");
    const QString target = folder + QStringLiteral("/kept.pdf");
    test::writeFile(target, "old bytes");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    chooser.answers = { target };
    {
        test::FilePermissionsEnforced enforced;
        session.setPreviewRequest(previewrequest::ExportPDF {});
        ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 30000));
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(session.errorMessage().has_value());
    EXPECT_TRUE(session.errorMessage()->startsWith(FileError(FileErrorCode::fileWriteNoPermission).description()));
    EXPECT_FALSE(session.statusMessage());
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old bytes"));
    EXPECT_EQ(view->textView().textEdit().toPlainText(), QStringLiteral("Words to keep."));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("kept.pdf") }) << "no temporary file is left";
}

TEST_F(RichDocumentRequestTest, ALongExportShowsItsProgressAndItsCancelStopsIt)
{
    test::ScriptedChooser chooser;
    QByteArray rtf("{\\rtf1 ");
    for (int i = 0; i < 20000; ++i)
        rtf += "A paragraph of plain words that fills some of a line.\\par ";
    rtf += "}";
    auto view = loaded(QStringLiteral("long.rtf"), rtf);
    const QString target = m_dir + QStringLiteral("/long.pdf");
    chooser.answers = { target };
    session.setPreviewRequest(previewrequest::ExportPDF {});
    QProgressDialog *progress = view->exportProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowModality(), Qt::NonModal);
    auto *cancel = progress->findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 60000));
    EXPECT_FALSE(session.errorMessage()) << "a cancel is silent";
    EXPECT_FALSE(session.statusMessage());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(!view->exportProgress() || view->exportProgress()->isHidden());
}

class RichDocumentFindTest : public RichDocumentRequestTest
{
protected:
    PreviewSearch &search() { return *session.search(); }
    QString selected(const RichDocumentPreviewView &view) { return view.textView().textEdit().textCursor().selectedText(); }
    int selectedAt(const RichDocumentPreviewView &view) { return view.textView().textEdit().textCursor().selectionStart(); }
};

TEST_F(RichDocumentFindTest, CtrlFOpensTheBarAndMatchesAreCountedHighlightedAndStepped)
{
    auto view = loaded(QStringLiteral("fox.rtf"), "{\\rtf1 The Fox jumps.\\par A fox runs.\\par {\\b FOX} sleeps.}");
    QTextEdit &edit = view->textView().textEdit();
    EXPECT_TRUE(DocumentTextView::performFormattingShortcut(edit, QStringLiteral("f")));
    EXPECT_TRUE(search().isPresented());
    search().setQuery(QStringLiteral("fox"));
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 3; }, 5000));
    EXPECT_EQ(edit.extraSelections().size(), 3);
    EXPECT_EQ(selected(*view), QStringLiteral("Fox"));
    const QString text = edit.toPlainText();
    std::vector<int> starts;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(search().index(), i);
        starts.push_back(selectedAt(*view));
        EXPECT_EQ(selected(*view).toLower(), QStringLiteral("fox"));
        search().advance(1);
    }
    EXPECT_EQ(starts, (std::vector<int> { int(text.indexOf(QStringLiteral("Fox"))), int(text.indexOf(QStringLiteral("fox"))), int(text.indexOf(QStringLiteral("FOX"))) }));
    EXPECT_EQ(search().index(), 0) << "next after the last wraps to the first";
    search().advance(-1);
    EXPECT_EQ(search().index(), 2);
    EXPECT_EQ(selectedAt(*view), starts[2]);

    search().setQuery(QStringLiteral("wolf"));
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 0 && edit.extraSelections().isEmpty(); }, 5000));
    search().setPresented(false);
    search().setQuery(QString());
    EXPECT_TRUE(edit.extraSelections().isEmpty());
}

TEST_F(RichDocumentFindTest, EditsAndReloadsCountAgain)
{
    auto view = loaded(QStringLiteral("edit.rtf"), "{\\rtf1 one cat}");
    session.setEditing(true);
    search().present();
    search().setQuery(QStringLiteral("cat"));
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 1; }, 5000));
    ASSERT_NE(view->state().editor(), nullptr);
    QTextCursor end(&view->state().editor()->storage());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" and a second cat"));
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 2; }, 5000));
    EXPECT_EQ(view->textView().textEdit().extraSelections().size(), 2);

    // The outside change shows its banner over the unsaved edit; its reload
    // brings a new document, searched again.
    test::writeFile(m_url.toLocalFile(), "{\\rtf1 cat cat cat}");
    ASSERT_TRUE(test::waitUntil([&] { return session.externalChange() == DocumentSession::ExternalChange::modifiedOnDisk; }, 20000));
    session.reloadFromDisk();
    ASSERT_TRUE(test::waitUntil([&] { return search().count() == 3; }, 20000));
}

} // namespace
} // namespace tolvane
