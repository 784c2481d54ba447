/*
 * Converts between the field numbers of a handling record, their names, title headings and column
 * letters, and between the single-letter codes the file stores and the words the editor shows. The
 * three code tables are turned once into shared QString arrays, so every lookup returns a pointer
 * into those arrays rather than a new string. handlingCodeWord and handlingWordCode look up each
 * way, and the converting functions fall back to the given text when nothing matches, so an
 * unknown code passes through unchanged. upperCaseName capitalises car names within the
 * single-byte range.
 */
#include "handling/model/handlingrecord.h"

#include <algorithm>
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

// Indexed by the Field value, so the entries must stay in the enum's order: entry 3 is DimY
// because DimY is the fourth field.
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

// Guards every index into kFieldTexts; an out-of-range field yields an empty string from the
// callers below.
bool validField(int field)
{
    return field >= 0 && field < HandlingRecord::kFieldCount;
}

// Fields without codes get an empty span, so handlingCodeWords returns an empty list for them.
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
    // Field 0 gives "A" and 25 gives "Z"; 26 gives "AA", and RearLights (31) gives "AF".
    if (field < 26)
        return QString(QChar(u'A' + field));
    return QStringLiteral("A") + QChar(u'A' + field - 26);
}

namespace {

// The code tables as strings, made once, so that reading and writing a file
// share these strings instead of building new ones for every car.
struct CodeStrings {
    // Four is the size of the largest table, LightCodes; the static_assert stops a longer table
    // from overrunning the arrays.
    static constexpr std::size_t kMax = 4;
    std::array<QString, kMax> codes;
    std::array<QString, kMax> words;
    std::size_t count = 0;

    template<std::size_t N>
    explicit CodeStrings(const std::array<HandlingCode, N> &table)
    {
        static_assert(N <= kMax);
        for (const HandlingCode &c : table) {
            codes[count] = QString::fromLatin1(c.code);
            words[count] = QString::fromLatin1(c.word);
            ++count;
        }
    }
};

struct AllCodeStrings {
    CodeStrings drive{DriveCodes};
    CodeStrings engine{EngineCodes};
    CodeStrings light{LightCodes};
};

const CodeStrings *codeStringsOf(int field)
{
    if (!isHandlingCodeField(field))
        return nullptr;
    // Built on the first call and then reused by every later lookup.
    static const AllCodeStrings all;
    switch (field) {
    case HandlingRecord::DriveType:
        return &all.drive;
    case HandlingRecord::EngineType:
        return &all.engine;
    // Only the two light fields reach this branch, because the isHandlingCodeField check has
    // already returned for every other field.
    default:
        return &all.light;
    }
}

// A text against a table string, inline: the texts are a few letters, and a
// field read from the file holds the table's own string.
bool sameText(QStringView text, const QString &tableText)
{
    // Sizes are compared first, so a view that points at the table string's own data must equal
    // it, and the character loop is skipped.
    return text.size() == tableText.size() &&
           (text.data() == tableText.constData() || std::equal(text.begin(), text.end(), tableText.begin()));
}

} // namespace

const QString *handlingCodeWord(int field, QStringView code)
{
    if (const CodeStrings *strings = codeStringsOf(field)) {
        // A linear scan of at most four entries; the first match wins.
        for (std::size_t i = 0; i < strings->count; ++i) {
            if (sameText(code, strings->codes[i]))
                return &strings->words[i];
        }
    }
    return nullptr;
}

QString handlingCodeToWord(int field, const QString &code)
{
    const QString *word = handlingCodeWord(field, code);
    return word ? *word : code;
}

QString handlingCodeToWord(int field, QStringView code)
{
    const QString *word = handlingCodeWord(field, code);
    return word ? *word : code.toString();
}

const QString *handlingWordCode(int field, QStringView word)
{
    if (const CodeStrings *strings = codeStringsOf(field)) {
        for (std::size_t i = 0; i < strings->count; ++i) {
            if (sameText(word, strings->words[i]))
                return &strings->codes[i];
        }
    }
    return nullptr;
}

QString handlingWordToCode(int field, const QString &word)
{
    // Copies the result of handlingWrittenText, which is either the table's code or `word` itself.
    return handlingWrittenText(field, word);
}

QStringList handlingCodeWords(int field)
{
    QStringList words;
    for (const HandlingCode &c : codesOf(field))
        words << QString::fromLatin1(c.word);
    return words;
}

QString upperCaseName(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        const QChar u = c.toUpper();
        // A capital outside Latin-1 is dropped: 'é' becomes 'É' (0xC9), but 'ÿ' stays, because its
        // capital is U+0178.
        if (u.unicode() <= 0xFF)
            c = u;
    }
    return upper;
}

} // namespace tq
