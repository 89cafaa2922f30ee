#include "app/filesystem/inspectorpane.h"

#include "tests/support/testsupport.h"

#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// An entry's name may read as markup: the title's tooltip shows it as it is,
// and a picture it names, a pipe here, is never read.
TEST(InspectorPaneTest, TheTitlesToolTipShowsTheNameAsItIsAndReadsNoPictureItNames)
{
    const QString folder = test::makeTempDir();
    test::PipeReaders pipeReaders(QFile::encodeName(folder + QStringLiteral("/pipe.png")));
    const QString encodedPipe = QString::fromLatin1(QUrl::toPercentEncoding(folder + QStringLiteral("/pipe.png")));
    const QString names[] = {
        QStringLiteral("a <img src=file:%1>.txt").arg(encodedPipe),
        QStringLiteral("<b>bold</b> & <i>co</i>.md"),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        InspectorPane pane(name, {}, {}, new QWidget);
        pane.resize(400, 300);
        pane.show();
        QLabel *title = nullptr;
        for (QLabel *label : pane.findChildren<QLabel *>()) {
            if (label->text() == pane.shownName())
                title = label;
        }
        ASSERT_NE(title, nullptr);
        const QPoint at = title->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, title->mapToGlobal(at));
        QCoreApplication::sendEvent(title, &help);
        EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString(), name.toStdString());
        QToolTip::hideText();
    }
    EXPECT_EQ(pipeReaders.count(), 0) << "the pipe was opened to read a picture";
}

} // namespace
