#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace tolvane {

// The storage formats a property list can be written in.
enum class PropertyListFormat {
    xml,
    binary,
    openStep,
};

// The format of a property list given as its stored bytes and as text (the
// same content decoded). libplist reads binary and XML lists; old-style
// OpenStep text is recognised by our own syntax check. PropertyListError when
// the content is a property list in none of the formats.
PropertyListFormat detectPropertyListFormat(QByteArrayView bytes, QStringView text);

// True when text is a well-formed old-style (OpenStep) property list: quoted or
// bare strings, <hex data>, ( arrays ) and { key = value; } dictionaries, with
// C and C++ comments, or a top-level list of key = value; pairs.
bool isOpenStepPropertyList(QStringView text);

} // namespace tolvane
