/*
 * Turns categories and scenes into raw strings and English labels, and raw strings back into enum
 * values. Each enum has two parallel tables indexed by the enumerator's position, so their order
 * has to match the enum in the header. Raw conversion in both directions goes through rawvalue
 * with the same table, while labels are read straight from the second one.
 */
#include "core/imaging/smartmosaiccategory.h"

#include <string_view>

namespace tolvane {

namespace {

// Entry order is the enum's order: face is entry 27 and barcode entry 28. A new case needs an
// entry at the same position in both tables and a new size; a table left one short still compiles,
// with an empty last entry.
constexpr std::array<std::string_view, 29> categoryRaw = { "email", "phoneNumber", "creditCard", "iban", "ssn", "cpf", "chinaID", "licensePlate", "passportMRZ",
    "secretKey", "httpAuthHeader", "urlSensitiveParam", "localPathUsername", "ipAddress", "macAddress", "physicalAddress", "financialAmount", "password",
    "personName", "bookingOrTrackingCode", "recoveryCode", "meetingInfo", "deviceIdentifier", "dateOfBirth", "imAccount", "bankAuxCode", "taxOrNationalID",
    "face", "barcode" };

constexpr std::array<std::string_view, 29> categoryNames
    = { "Email", "Mobile or landline number", "Bank card", "IBAN", "US SSN", "Brazilian CPF", "Chinese ID number", "License plate", "Passport MRZ",
          "Key or token", "HTTP authentication or cookie", "Sensitive URL parameter", "Username in path", "IP address", "MAC address", "Street address",
          "Monetary amount", "Password", "Name or contact", "Booking, tracking or pickup code", "2FA recovery code", "Meeting ID or password",
          "Device serial number", "Date of birth", "Messaging account", "Additional bank code", "Tax or ID number", "Face", "QR code or barcode" };

constexpr std::array<std::string_view, 3> sceneRaw = { "financialStatement", "developerConfig", "identityDocument" };
constexpr std::array<std::string_view, 3> sceneNames = { "Bank statement or payslip", "Developer configuration or terminal", "ID document or identity form" };

QString utf8(std::string_view text)
{
    // The size is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString toRaw(SmartMosaicCategory category)
{
    return rawvalue::text(categoryRaw, category);
}

std::optional<SmartMosaicCategory> smartMosaicCategoryFromRaw(QStringView raw)
{
    return rawvalue::match<SmartMosaicCategory>(categoryRaw, raw);
}

QString displayName(SmartMosaicCategory category)
{
    // The index is unchecked, so category has to be one of the declared cases.
    return utf8(categoryNames[std::size_t(category)]);
}

QString toRaw(SmartMosaicScene scene)
{
    return rawvalue::text(sceneRaw, scene);
}

std::optional<SmartMosaicScene> smartMosaicSceneFromRaw(QStringView raw)
{
    return rawvalue::match<SmartMosaicScene>(sceneRaw, raw);
}

QString displayName(SmartMosaicScene scene)
{
    return utf8(sceneNames[std::size_t(scene)]);
}

} // namespace tolvane
