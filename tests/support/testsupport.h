#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace tolvane::test {

// The temporary folder that HOME and the XDG variables point at for this test process.
QString sandboxHome();

// A fresh empty folder inside the sandbox, removed when the test process ends.
QString makeTempDir();

// Writes bytes to path (creating parent folders) and returns its file URL.
QUrl writeFile(const QString &path, const QByteArray &bytes = {});

// Path of a file under tests/fixtures.
QString fixturePath(const QString &relative);

// Runs the event loop until predicate holds or timeoutMs pass; returns the predicate's last value.
bool waitUntil(const std::function<bool()> &predicate, int timeoutMs = 5000);

} // namespace tolvane::test

// Tests that must act before the application object exists (registering URL
// schemes, for example) define this function at global scope.
void tolvaneTestBeforeApplication();
