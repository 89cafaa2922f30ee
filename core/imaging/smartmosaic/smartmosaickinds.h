#pragma once

#include "core/base/rawvalue.h"

#include <array>

namespace tolvane {

// What a sensitive-text finding is, in the order of the category list.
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

// Kinds of document recognised from an image's text.
enum class SmartMosaicScene {
    financialStatement,
    developerConfig,
    identityDocument,
};
inline constexpr auto allSmartMosaicScenes = rawvalue::cases<SmartMosaicScene, 3>();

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
