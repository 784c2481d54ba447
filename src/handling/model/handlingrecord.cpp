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

namespace {

// The code tables as strings, made once, so that reading and writing a file
// copies shared strings instead of building new ones for every car.
struct CodeStrings {
    QStringList codes;
    QStringList words;
};

const CodeStrings *codeStringsOf(int field)
{
    if (field != HandlingRecord::DriveType && field != HandlingRecord::EngineType &&
        field != HandlingRecord::FrontLights && field != HandlingRecord::RearLights)
        return nullptr;
    static const auto make = [](std::span<const HandlingCode> table) {
        CodeStrings strings;
        for (const HandlingCode &c : table) {
            strings.codes << QString::fromLatin1(c.code);
            strings.words << QString::fromLatin1(c.word);
        }
        return strings;
    };
    static const CodeStrings drive = make(DriveCodes);
    static const CodeStrings engine = make(EngineCodes);
    static const CodeStrings light = make(LightCodes);
    switch (field) {
    case HandlingRecord::DriveType:
        return &drive;
    case HandlingRecord::EngineType:
        return &engine;
    case HandlingRecord::FrontLights:
    case HandlingRecord::RearLights:
        return &light;
    default:
        return nullptr;
    }
}

} // namespace

QString handlingCodeToWord(int field, const QString &code)
{
    return handlingCodeToWord(field, QStringView(code));
}

QString handlingCodeToWord(int field, QStringView code)
{
    if (const CodeStrings *strings = codeStringsOf(field)) {
        for (qsizetype i = 0; i < strings->codes.size(); ++i) {
            if (code == strings->codes[i])
                return strings->words[i];
        }
    }
    return code.toString();
}

const QString &handlingWrittenText(int field, const QString &text)
{
    if (const CodeStrings *strings = codeStringsOf(field)) {
        for (qsizetype i = 0; i < strings->words.size(); ++i) {
            if (text == strings->words[i])
                return strings->codes[i];
        }
    }
    return text;
}

QString handlingWordToCode(int field, const QString &word)
{
    return handlingWrittenText(field, word);
}

QStringList handlingCodeWords(int field)
{
    QStringList words;
    for (const HandlingCode &c : codesOf(field))
        words << QString::fromLatin1(c.word);
    return words;
}

} // namespace tq
