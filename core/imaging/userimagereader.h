#pragma once

#include <QFile>
#include <QImageReader>
#include <QString>

#include <memory>

namespace tolvane {

// An image reader over a file opened through UserFile, so that a pipe or a
// device in the file's place is refused at once instead of holding the read.
// The format is found from the content, then from the name's suffix, as a
// reader given the path finds it from both. When the file cannot be opened
// the reader has no device (canRead() is false) and error() says why.
class UserImageReader
{
public:
    explicit UserImageReader(const QString &path);
    UserImageReader(const UserImageReader &) = delete;
    UserImageReader &operator=(const UserImageReader &) = delete;

    QImageReader &reader() { return m_reader; }
    const QString &error() const { return m_error; }

private:
    std::unique_ptr<QFile> m_file;
    QImageReader m_reader;
    QString m_error;
};

} // namespace tolvane
