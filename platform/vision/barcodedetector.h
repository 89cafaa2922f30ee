#pragma once

#include "platform/vision/visionrequest.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <atomic>
#include <optional>

namespace tolvane::platform::vision {

// One read code. The box is normalised with the origin at the bottom-left.
struct BarcodeObservation
{
    QRectF boundingBox;
    // Empty when the code carries no text.
    QString payload;
    // The reader's name of the format ("QRCode", "EAN-13").
    QString symbology;
    // The reader gives no score.
    float confidence = 0;
};

// Matrix and linear codes of every format the reader knows. Matrix codes are
// read in one pass; linear codes are located first and read one region at a
// time, since reading several linear symbols in one pass can abort the process.
class BarcodeRequest final : public Request
{
public:
    void perform(const QImage &image) override;
    void cancel() override { m_cancelled = true; }
    const std::optional<QList<BarcodeObservation>> &results() const { return m_results; }

private:
    void throwIfCancelled() const;

    std::atomic<bool> m_cancelled { false };
    std::optional<QList<BarcodeObservation>> m_results;
};

} // namespace tolvane::platform::vision
