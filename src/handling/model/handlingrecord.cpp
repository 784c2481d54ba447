#include "handling/model/handlingrecord.h"

#include <span>

namespace tq {

const std::array<HandlingCode, 3> DriveCodes{{
    {"F", "Front Wheels"},
    {"R", "Rear Wheels"},
    {"4", "All Wheels"},
}};

const std::array<HandlingCode, 3> EngineCodes{{
    {"P", "Petrol"},
    {"D", "Diesel"},
    {"E", "Electric"},
}};

const std::array<HandlingCode, 4> LightCodes{{
    {"0", "Long"},
    {"1", "Small"},
    {"2", "Big"},
    {"3", "Tall"},
}};

namespace {

struct FieldText {
    const char *name;
    const char *title;
};

constexpr std::array<FieldText, HandlingRecord::kFieldCount> kFieldTexts{{
    {"Name", "; NAME"},
    {"Mass", "MASS"},
    {"DimX", "DIM-X"},
    {"DimY", "DIM-Y"},
    {"DimZ", "DIM-Z"},
    {"CenterMassX", "MASS-X"},
    {"CenterMassY", "MASS-Y"},
    {"CenterMassZ", "MASS-Z"},
    {"PercentSubmerged", "SUBM."},
    {"TractionMultiplier", "MULTI."},
    {"TractionLoss", "LOSS"},
    {"TractionBias", "BIAS"},
    {"Gears", "GEARS"},
    {"Velocity", "VELOCI."},
    {"Acceleration", "ACCEL."},
    {"DriveType", "DRIVE"},
    {"EngineType", "ENGINE"},
    {"Deceleration", "DECEL."},
    {"BrakeBias", "BR-BIAS"},
    {"ABS", "ABS"},
    {"SteeringLock", "S-LOCK"},
    {"SuspensionForce", "FORCE"},
    {"SuspensionDamping", "DAMPING"},
    {"SeatOffset", "SEAT"},
    {"CollisionMultiplier", "COMULTI"},
    {"MonetaryValue", "MONEY"},
    {"SuspensionUpper", "UPPER"},
    {"SuspensionLower", "LOWER"},
    {"SuspensionBias", "S-BIAS"},
    {"Flags", "FLAGS"},
    {"FrontLights", "FLIGHTS"},
    {"RearLights", "RLIGHTS"},
}};

bool validField(int field)
{
    return field >= 0 && field < HandlingRecord::kFieldCount;
}

std::span<const HandlingCode> codesOf(int field)
{
    switch (field) {
    case HandlingRecord::DriveType:
        return DriveCodes;
    case HandlingRecord::EngineType:
        return EngineCodes;
    case HandlingRecord::FrontLights:
    case HandlingRecord::RearLights:
        return LightCodes;
    default:
        return {};
    }
}

} // namespace

QString handlingFieldName(int field)
{
    return validField(field) ? QString::fromLatin1(kFieldTexts[static_cast<std::size_t>(field)].name) : QString();
}

QString handlingTitleWord(int field)
{
    return validField(field) ? QString::fromLatin1(kFieldTexts[static_cast<std::size_t>(field)].title) : QString();
}

QString handlingColumnLetter(int field)
{
    if (!validField(field))
        return {};
    if (field < 26)
        return QString(QChar(u'A' + field));
    return QStringLiteral("A") + QChar(u'A' + field - 26);
}

bool isHandlingCodeField(int field)
{
    return !codesOf(field).empty();
}

QString handlingCodeToWord(int field, const QString &code)
{
    for (const HandlingCode &c : codesOf(field)) {
        if (code == QLatin1String(c.code))
            return QString::fromLatin1(c.word);
    }
    return code;
}

QString handlingWordToCode(int field, const QString &word)
{
    for (const HandlingCode &c : codesOf(field)) {
        if (word == QLatin1String(c.word))
            return QString::fromLatin1(c.code);
    }
    return word;
}

QStringList handlingCodeWords(int field)
{
    QStringList words;
    for (const HandlingCode &c : codesOf(field))
        words << QString::fromLatin1(c.word);
    return words;
}

} // namespace tq
