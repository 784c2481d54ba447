#pragma once
#include "platform/model/fieldrecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>

namespace tq {

// One car of handling.cfg: the 32 columns of its line as text, kept exactly as
// read so that an unchanged car is written back character for character. The
// drive, engine and light fields hold their words (see the code tables).
struct HandlingRecord : FieldRecord<32> {
    enum Field : int {
        Name,
        Mass,
        DimX,
        DimY,
        DimZ,
        CenterMassX,
        CenterMassY,
        CenterMassZ,
        PercentSubmerged,
        TractionMultiplier,
        TractionLoss,
        TractionBias,
        Gears,
        Velocity,
        Acceleration,
        DriveType,
        EngineType,
        Deceleration,
        BrakeBias,
        ABS,
        SteeringLock,
        SuspensionForce,
        SuspensionDamping,
        SeatOffset,
        CollisionMultiplier,
        MonetaryValue,
        SuspensionUpper,
        SuspensionLower,
        SuspensionBias,
        Flags,
        FrontLights,
        RearLights,
    };
    // A slot is in use while its Name is not empty.
    bool inUse() const { return !fields[Name].isEmpty(); }
    bool operator==(const HandlingRecord &) const = default;
};

// The editor holds at most this many cars, slots 0 to 200.
inline constexpr int kHandlingSlots = 201;
using HandlingTable = std::array<HandlingRecord, kHandlingSlots>;

// The name of a field in code ("DimX"), and its heading in the written title
// line ("DIM-X"; "; NAME" for the first column).
QString handlingFieldName(int field);
QString handlingTitleWord(int field);
// The column letters of the file: "A" to "Z", then "AA" to "AF".
QString handlingColumnLetter(int field);

// True for the fields the game reads as numbers: all but the Name, the four
// code fields and the hexadecimal Flags.
constexpr bool isHandlingNumberField(int field)
{
    return field > HandlingRecord::Name && field < HandlingRecord::Flags && field != HandlingRecord::DriveType &&
           field != HandlingRecord::EngineType;
}

// True for the fields the game reads as whole numbers (atoi): a fraction or
// an exponent there is read only up to its first other character.
constexpr bool isHandlingWholeField(int field)
{
    return field == HandlingRecord::PercentSubmerged || field == HandlingRecord::Gears ||
           field == HandlingRecord::ABS || field == HandlingRecord::MonetaryValue ||
           field == HandlingRecord::FrontLights || field == HandlingRecord::RearLights;
}

// A code of the file and the word the editor shows for it.
struct HandlingCode {
    const char *code;
    const char *word;
};
extern const std::array<HandlingCode, 3> DriveCodes;
extern const std::array<HandlingCode, 3> EngineCodes;
extern const std::array<HandlingCode, 4> LightCodes;

// True for the four fields that hold a word in memory and a code in the file.
constexpr bool isHandlingCodeField(int field)
{
    return field == HandlingRecord::DriveType || field == HandlingRecord::EngineType ||
           field == HandlingRecord::FrontLights || field == HandlingRecord::RearLights;
}
// The word of a code of a code field, compared exactly. A code that is none of
// the table's comes back unchanged, so that it is written back as it was read.
QString handlingCodeToWord(int field, const QString &code);
QString handlingCodeToWord(int field, QStringView code);
// The table's word for a code, or nullptr when the field has no codes or
// `code` is none of them; the table's code for a word likewise.
const QString *handlingCodeWord(int field, QStringView code);
const QString *handlingWordCode(int field, QStringView word);
// The code of a word of a code field; a text that is no word comes back unchanged.
QString handlingWordToCode(int field, const QString &word);
// The same without a copy: a table's code, or `text` itself.
inline const QString &handlingWrittenText(int field, const QString &text)
{
    const QString *code = isHandlingCodeField(field) ? handlingWordCode(field, text) : nullptr;
    return code ? *code : text;
}
// The words of a code field in table order (for the window's lists).
QStringList handlingCodeWords(int field);

// A car name in upper case as far as the single-byte file can hold it: a
// letter whose capital it cannot hold stays as it is.
QString upperCaseName(const QString &text);

} // namespace tq
