#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane::platform {

// True when signature (64 bytes) is a valid Ed25519 signature of message under
// publicKey (32 raw bytes). Any malformed input is simply not valid. Pure; any thread.
bool verifyEd25519(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature);

// Checks a downloaded archive before anything else touches it: its size must be
// expectedLength and its bytes must carry signature under publicKey. Throws
// UpdateError signatureFailed otherwise (also when the file cannot be read).
// Reads the file: run it off the GUI thread.
void verifyArchive(const QString &path, qint64 expectedLength, const QByteArray &signature,
                   const QByteArray &publicKey);

} // namespace tolvane::platform
