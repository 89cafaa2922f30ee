#pragma once

#include <QByteArrayView>
#include <QString>

namespace tolvane {

// UTF-8 bytes of one piece of a file (a string, a key, a cell, a text run) as
// text, keeping a leading U+FEFF as a character: QString::fromUtf8 drops it,
// which is right only at the start of a whole file.
QString utf8Text(QByteArrayView utf8);

} // namespace tolvane
