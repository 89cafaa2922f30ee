#pragma once

#include <QImage>

#include <stop_token>

namespace tolvane::platform::vision {

// The subject of image as a Format_Grayscale8 mask of the image's own size:
// 255 subject, 0 background, soft at the edges. GrabCut runs on a copy of at
// most maxWorkingSize pixels, seeded with the inner rectangle (10 % margins),
// and the mask is scaled back smoothly; thin seams and pieces under a tenth of
// the largest one are dropped. A null mask means no subject: one
// covering under 1 % or over 95 % of the picture, or an image too small to
// tell. Blocking; throws VisionRequestError (requestCancelled at once when
// stop is triggered, even inside a GrabCut iteration; internalError when the
// segmentation fails).
QImage foregroundMask(const QImage &image, std::stop_token stop = {}, int maxWorkingSize = 512);

// The fraction of the picture a subject must cover, exclusive at both ends.
inline constexpr double minimumSubjectFraction = 0.01;
inline constexpr double maximumSubjectFraction = 0.95;

} // namespace tolvane::platform::vision
