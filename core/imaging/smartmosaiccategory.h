#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tolvane {

// What a smart-mosaic region holds. The raw value of a case is its name.
enum class SmartMosaicCategory {
    email,
    phoneNumber,
    creditCard,
    iban,
    ssn,
    cpf,
    chinaID,
    licensePlate,
    passportMRZ,
    secretKey,
    httpAuthHeader,
    urlSensitiveParam,
    localPathUsername,
    ipAddress,
    macAddress,
    physicalAddress,
    financialAmount,
    password,
    personName,
    bookingOrTrackingCode,
    recoveryCode,
    meetingInfo,
    deviceIdentifier,
    dateOfBirth,
    imAccount,
    bankAuxCode,
    taxOrNationalID,
    face,
    barcode,
};
inline constexpr auto allSmartMosaicCategories = rawvalue::cases<SmartMosaicCategory, 29>();

QString toRaw(SmartMosaicCategory category);
std::optional<SmartMosaicCategory> smartMosaicCategoryFromRaw(QStringView raw);
// A fixed English label (not a localisation key).
QString displayName(SmartMosaicCategory category);

// Kinds of document recognised from an image's text.
enum class SmartMosaicScene {
    financialStatement,
    developerConfig,
    identityDocument,
};
inline constexpr auto allSmartMosaicScenes = rawvalue::cases<SmartMosaicScene, 3>();

QString toRaw(SmartMosaicScene scene);
std::optional<SmartMosaicScene> smartMosaicSceneFromRaw(QStringView raw);
QString displayName(SmartMosaicScene scene);

// Kinds of field label that name the sensitive value next to them.
enum class SmartMosaicLabelKind {
    password,
    secret,
    financialBalance,
    bankAux,
    ssn,
    personName,
    bookingOrTracking,
    recoveryCode,
    meeting,
    wifiPassword,
    deviceID,
    dob,
    imAccount,
    phone,
    idNumber,
    address,
};
inline constexpr auto allSmartMosaicLabelKinds = rawvalue::cases<SmartMosaicLabelKind, 16>();

} // namespace tolvane
