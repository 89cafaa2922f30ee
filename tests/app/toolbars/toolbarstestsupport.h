#pragma once

// Helpers of the toolbar tests: a session over a generated file, and the ids
// of commands and menu actions.

#include "app/session/documentsession.h"
#include "app/toolbars/toolbarcommand.h"
#include "core/base/localization.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

namespace tolvane::test {

inline QStringList commandIds(const ToolbarCommands &commands)
{
    QStringList ids;
    for (const ToolbarCommand &command : commands)
        ids.append(command.kind == ToolbarCommand::Kind::separator ? QStringLiteral("-") : command.id);
    return ids;
}

// A row's commands as text: "-" for a divider, then per command its id with
// "(off)" when disabled, "*" when active and "~" when busy.
inline QString rowText(const ToolbarCommands &commands)
{
    QStringList parts;
    for (const ToolbarCommand &command : commands) {
        if (command.kind == ToolbarCommand::Kind::separator) {
            parts.append(QStringLiteral("-"));
            continue;
        }
        QString part = command.id;
        if (!command.enabled)
            part += QStringLiteral("(off)");
        if (command.active)
            part += QLatin1Char('*');
        if (command.busy)
            part += QLatin1Char('~');
        parts.append(part);
    }
    return parts.join(QLatin1Char(','));
}

inline const ToolbarCommand *findCommand(const ToolbarCommands &commands, const QString &id)
{
    for (const ToolbarCommand &command : commands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// The actions of a menu, "-" for separators, submenus as "id[item, item]".
inline QStringList menuIds(const QMenu &menu)
{
    QStringList ids;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            ids.append(QStringLiteral("-"));
        } else if (QMenu *sub = action->menu()) {
            ids.append(action->objectName() + QLatin1Char('[') + menuIds(*sub).join(QLatin1Char(',')) + QLatin1Char(']'));
        } else {
            ids.append(action->objectName());
        }
    }
    return ids;
}

// A session with a file of its own, opened and loaded.
class ToolbarSession
{
public:
    QUrl write(const QString &name, const QByteArray &content)
    {
        return writeFile(m_dir + QLatin1Char('/') + name, content);
    }

    void open(const QUrl &url)
    {
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        session.fileWatcher().stop();
    }

    // Opens a text file and waits for its text.
    bool openText(const QString &name, const QByteArray &content)
    {
        open(write(name, content));
        return waitUntil([this] { return session.text()->loaded(); });
    }

    // Enters editing with the formatted editor built.
    bool edit()
    {
        session.setEditing(true);
        session.text()->makeEditor();
        return waitUntil([this] { return session.text()->editor().has_value() || session.text()->editorError().has_value(); })
            && session.text()->editor().has_value();
    }

    SessionAnalytics analytics;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = makeTempDir();
};

// The application's texts, so that formatted titles and measured widths are the real ones.
class TranslationsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { installTranslations(*QCoreApplication::instance()); }
};

// The bytes of a PNG of one colour.
inline QByteArray pngBytes(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace tolvane::test
