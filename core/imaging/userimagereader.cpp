/*
 * Opens a file through UserFile and gives QImageReader a format settled beforehand.
 */
#include "core/imaging/userimagereader.h"

#include "core/files/userfile.h"

#include <QFileInfo>

namespace tolvane {

UserImageReader::UserImageReader(const QString &path)
{
    try {
        m_file = UserFile(path).takeFile();
    } catch (const FileError &failure) {
        m_error = failure.detail();
        return;
    }
    QByteArray format = QImageReader::imageFormat(m_file.get());
    if (format.isEmpty())
        format = QFileInfo(path).suffix().toLower().toLatin1();
    // The reader does not own its device; m_file is declared before m_reader and so outlives it.
    m_reader.setDevice(m_file.get());
    m_reader.setFormat(format);
}

} // namespace tolvane
