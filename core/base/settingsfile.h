#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The process's settings file (the one a default QSettings opens), kept in
// memory: it is read once, every read is answered from memory, and only one
// background thread writes it, in order, into a copy that then replaces the
// file, so that no reader ever waits on a write, a lock file or a slow disk.
// Safe from any thread.
namespace tolvane::settingsfile {

// The file a default QSettings opens (~/.config/<organization>/<application>.conf),
// found without opening it: a QSettings opens its file as it is made.
QString path();

// Reads the file into memory again, under the changes not yet written. At start,
// before any window; the first read does it when nothing called it before.
void reload();

// The value of key as last set, or as the file had it; invalid when none.
QVariant value(const QString &key);
bool contains(const QString &key);
void setValue(const QString &key, const QVariant &value);
void remove(const QString &key);

// Runs job on the writer's thread once every change queued before it is
// written; what job returns then runs on the application object's thread, in
// order (at quit, right after the queue is finished).
using Job = std::function<std::function<void()>()>;
void enqueue(Job job);

// Returns once every change and job queued so far is done.
void waitForWrites();

// Called on the writer's thread when a write fails after writes succeeded (with
// the file's path), and when one succeeds after one failed (with an empty text).
void setWriteResultHandler(std::function<void(const QString &failedFile)> handler);

// Called on the writer's thread when a write found the file damaged (not
// readable as settings) and kept it aside under keptAs, the readable values
// going on in the new file; once per damaged file.
void setSetAsideHandler(std::function<void(const QString &keptAs)> handler);

} // namespace tolvane::settingsfile
