#pragma once

#include <QByteArray>

namespace tolvane::test {

// An Ed25519 key pair made for one test.
struct Ed25519Keys
{
    QByteArray privateKey; // 32 raw bytes
    QByteArray publicKey;  // 32 raw bytes

    static Ed25519Keys generate();
    QByteArray sign(const QByteArray &message) const;
};

} // namespace tolvane::test
