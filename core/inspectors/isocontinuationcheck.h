#pragma once

#include <QByteArray>

#include <functional>
#include <stop_token>

namespace tolvane {

// The bytes of an image: up to count bytes at offset, fewer only at its end.
using ImageReader = std::function<QByteArray(qint64 offset, qint64 count)>;

// Whether the image holds an ISO 9660 volume (a primary volume descriptor at
// its place in sector 16).
bool isIsoVolume(const ImageReader &read);

// Walks the directory records of an ISO 9660 image and follows the System
// Use continuation areas (SUSP "CE", ECMA-119 with IEEE P1281) of each one.
// A record whose continuations lead to an area already read for it, more
// than a record ever needs, or outside one logical block of the image, is a
// loop the system archive tool would walk for ever, growing its queue at
// each turn: throws InspectionError "archive.unreadable". Directories are
// walked once each and at most a bounded number of records is read, so the
// walk itself ends on any image. An image that is no ISO 9660 volume passes.
// Blocking; any thread.
void checkIsoContinuationAreas(const ImageReader &read, qint64 imageBytes, std::stop_token stop);

} // namespace tolvane
