/*
 * Builds the text of two kinds of report on the model's cars. The error report runs every entry of
 * ErrorChecks on each car slot. The sorted lists come from a ListSpec each: its key function turns
 * a car into a text key, and its line function turns that key back into a report line. buildList
 * collects the keys of slots 0 to LastCar, orders them with sortKeyLess and joins the lines with
 * CR LF. Numbers are checked and shown as the game reads them, while keys are always written with
 * "." so their order does not depend on the locale.
 */
#include "handling/model/handlingreports.h"

#include "handling/model/handlingmodel.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tq {

// Bounds are inclusive, so a Mass of exactly 50000 passes and 50000.5 fails. For the "Text" row of
// Name the bounds limit the length of the text, not a value.
const std::array<ErrorCheck, 19> ErrorChecks{{
    {HandlingRecord::Name, "Name", "Text", 0, 14},
    {HandlingRecord::Mass, "Mass", "Number", 1, 50000},
    {HandlingRecord::DimX, "Dim X", "Number", 0, 20},
    {HandlingRecord::DimY, "Dim Y", "Number", 0, 20},
    {HandlingRecord::DimZ, "Dim Z", "Number", 0, 20},
    {HandlingRecord::CenterMassX, "Center Mass X", "Number", -10, 10},
    {HandlingRecord::CenterMassY, "Center Mass Y", "Number", -10, 10},
    {HandlingRecord::CenterMassZ, "Center Mass Z", "Number", -10, 10},
    {HandlingRecord::PercentSubmerged, "Submerged", "Number", 10, 120},
    {HandlingRecord::TractionMultiplier, "Traction Multiplier", "Number", 0.5, 2},
    {HandlingRecord::TractionLoss, "Traction Loss", "Number", 0, 1},
    {HandlingRecord::TractionBias, "Traction Bias", "Number", 0, 1},
    {HandlingRecord::Velocity, "Velocity", "Number", 0, 500},
    {HandlingRecord::Acceleration, "Acceleration", "Number", 0, 50},
    {HandlingRecord::Deceleration, "Deceleration", "Number", 0, 15},
    {HandlingRecord::BrakeBias, "Brake Bias", "Number", 0, 1},
    {HandlingRecord::SteeringLock, "Steering Lock", "Number", 10, 40},
    {HandlingRecord::CollisionMultiplier, "Colision Multiplier", "Number", 0, 5},
    {HandlingRecord::MonetaryValue, "Monetary Value", "Number", 1, 110000},
}};

namespace {

// Every report and list line ends in CR LF whatever the platform.
const QString kCrLf = QStringLiteral("\r\n");

// Turns backslashes into slashes and adds one slash when none ends the folder, so "C:\T" with
// "x.txt" gives "C:/T/x.txt". An empty stored folder gives the bare file name.
QString settingsFolderFile(const QString &fileName)
{
    QString folder = reg::get(kTarnquillPath);
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder + fileName;
}

} // namespace

namespace {
// atof: white space skipped, then the number that starts the text.
double gameFloat(const QString &text)
{
    qsizetype i = 0;
    // Skips the space and the characters from tab to carriage return, which is the set atof's
    // white-space skipping covers in the C locale.
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    return num::leadingNumber(text.mid(i));
}

double gameNumber(const QString &text, bool whole)
{
    // A whole-number field that yields no value counts as 0.
    return whole ? static_cast<double>(num::gameWhole(text).value_or(0)) : gameFloat(text);
}
} // namespace

double gameFieldNumber(int field, const QString &text)
{
    return gameNumber(text, isHandlingWholeField(field));
}

QString CheckField(const QString &value, const QString &kind, const QString &label, double lower, double upper,
                   bool whole)
{
    // The head reads, for example, "Mass [Number]. ", and the range part carries the bounds in the
    // user's format.
    const QString head = label + QStringLiteral(" [") + kind + QStringLiteral("]. ");
    const QString range =
        QStringLiteral("Range: ") + num::toText(lower) + QStringLiteral(" to ") + num::toText(upper) + QStringLiteral(". ");
    if (kind == QLatin1String("Text")) {
        // Length is counted in UTF-16 units, so a Name of 15 characters against 0 to 14 gives
        // "Data length '15' is out of range."
        const double length = static_cast<double>(value.size());
        if (lower <= length && length <= upper)
            return {};
        return head + range + QStringLiteral("Data length '") + num::toText(length) + QStringLiteral("' is out of range.") +
               kCrLf;
    }
    if (kind == QLatin1String("Number")) {
        // A number of the file: "." is its decimal sign whatever the locale.
        if (!num::isFileNumber(value))
            return head + u'\'' + value + QStringLiteral("' is not a number.") + kCrLf;
        // The value the game takes: of "1e2" in a whole-number field, atoi reads 1.
        const double number = gameNumber(value, whole);
        if (lower <= number && number <= upper)
            return {};
        // The note about how the game reads the value appears only when that value differs from
        // the full file value: "150" gets no note, while "1e2" in a whole-number field is read as
        // 1, not 100, and gets one.
        const QString read = number == num::fileNumber(value)
                                 ? QString()
                                 : QStringLiteral(" (the game reads it as ") + num::toText(number) + u')';
        return head + range + u'\'' + value + QStringLiteral("' is out of range") + read + u'.' + kCrLf;
    }
    // Any other kind passes without a line.
    return {};
}

// Only ASCII a to z are folded, so "_" (0x5F) sorts after every letter. "abc" comes before "ABD"
// because C is less than D, and "AB" comes before "abc" as its prefix. Keys that differ only in
// case, such as "abc" and "ABC", are neither less, so the stable sort keeps them in slot order.
bool sortKeyLess(const QString &a, const QString &b)
{
    const auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - (u'a' - u'A')) : u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = fold(a[i]), y = fold(b[i]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// A car with at least one failing check gets a heading of its name and its slot number counted
// from 1 (slot 0 is "#1"), then its lines, then a blank line. Cars that pass are left out and are
// not counted in the first line's total.
QString HandlingModel::errorReportText(const QString &dateTimeText) const
{
    QString body;
    int failedCars = 0;
    for (int slot = 0; slot <= LastCar; ++slot) {
        const HandlingRecord &record = car(slot);
        QString lines;
        for (const ErrorCheck &check : ErrorChecks)
            lines += CheckField(record[check.field], QString::fromLatin1(check.kind), QString::fromLatin1(check.label),
                                check.lower, check.upper, isHandlingWholeField(check.field));
        if (lines.isEmpty())
            continue;
        body += record[HandlingRecord::Name] + QStringLiteral(" #") + QString::number(slot + 1) + kCrLf + lines + kCrLf;
        ++failedCars;
    }
    return QStringLiteral("Errors found in ") + num::toText(failedCars) + QStringLiteral(" cars. Error report completed on ") +
           dateTimeText + QStringLiteral(".") + kCrLf + kCrLf + body + kCrLf;
}

namespace {

struct ListSpec {
    const char *header;
    bool largestFirst;
    // The key of a car, or nullopt when its value cannot be used.
    std::function<std::optional<QString>(const HandlingRecord &)> key;
    // The line of a key and its car.
    std::function<QString(const QString &, const HandlingRecord &)> line;
};

// Returns nullopt when there are no cars, or as soon as any one car's key is unusable, so a single
// bad value cancels the whole list instead of dropping that car. Keys are sorted ascending and
// reversed for largest-first lists.
std::optional<QString> buildList(const HandlingModel &model, const ListSpec &list)
{
    if (model.LastCar < 0)
        return std::nullopt;
    std::vector<std::pair<QString, int>> keys; // key and slot
    keys.reserve(static_cast<std::size_t>(model.LastCar + 1));
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        std::optional<QString> key = list.key(model.car(slot));
        if (!key)
            return std::nullopt;
        keys.emplace_back(std::move(*key), slot);
    }
    // Equal keys stay in the order they were added; reading from the largest
    // key therefore meets them in reverse.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return sortKeyLess(a.first, b.first); });
    if (list.largestFirst)
        std::reverse(keys.begin(), keys.end());
    QStringList lines;
    for (const auto &[key, slot] : keys)
        lines << list.line(key, model.car(slot));
    // Header, blank line, then the lines with no CR LF after the last; listFileText adds that one.
    return QString::fromLatin1(list.header) + kCrLf + kCrLf + lines.join(kCrLf);
}

QString keyNumberPart(const QString &key)
{
    // With no "|" in the key, indexOf gives -1 and left(-1) returns the whole key. Numbers come
    // first in keys, so the first "|" is the separator even when a name holds one.
    return key.left(key.indexOf(u'|'));
}

QString keyNamePart(const QString &key)
{
    // With no "|" this is mid(0), the whole key.
    return key.mid(key.indexOf(u'|') + 1);
}

QString nameColumn(const QString &key, int width)
{
    // Pads with spaces or cuts to exactly width characters so the numbers line up. "Banshee" at
    // width 18 gives "Banshee:" and ten spaces; a long name can lose its colon.
    return (keyNamePart(key) + u':').leftJustified(width, u' ', true);
}

// A key made of a number of the file plus an offset, "|" and the name. The key
// is written with "." whatever the locale; only the list's lines use the
// user's decimal sign.
std::function<std::optional<QString>(const HandlingRecord &)> offsetKey(int field, double offset)
{
    // The offset gives the keys one digit count so their text order follows their values: with
    // 10000, a velocity of 95 gives "10095|…" and 150 gives "10150|…". This holds only while every
    // value plus the offset has the same number of digits.
    return [field, offset](const HandlingRecord &record) -> std::optional<QString> {
        const QString &value = record[field];
        if (!num::isFileNumber(value))
            return std::nullopt;
        // The value the game reads: "2.2e4" in a whole-number field is 2 to it.
        return num::toFileText(gameFieldNumber(field, value) + offset) + u'|' + record[HandlingRecord::Name];
    };
}

// The number of a key less its offset, in the user's format.
QString keyNumber(const QString &key, double offset)
{
    // "10150|Banshee" with offset 10000 gives 150.
    return num::toText(num::fileNumber(keyNumberPart(key)) - offset);
}

} // namespace

std::optional<QString> HandlingModel::NameList() const
{
    // The name is the key itself and is never refused, so this list fails only when there are no
    // cars.
    return buildList(*this, {"Sorted list of each vehicles identifier.", false,
                             [](const HandlingRecord &r) -> std::optional<QString> { return r[HandlingRecord::Name]; },
                             [](const QString &key, const HandlingRecord &) { return key; }});
}

std::optional<QString> HandlingModel::SpeedList() const
{
    return buildList(*this, {"Sorted list of each vehicles acceleration speed, highest at the top.", true,
                             [](const HandlingRecord &r) -> std::optional<QString> {
                                 const QString &accel = r[HandlingRecord::Acceleration];
                                 // Pads the text with zeros to five characters, so "35" becomes
                                 // "00035" and ranks below "00120". A text longer than five
                                 // characters cancels the whole list.
                                 if (accel.size() > 5)
                                     return std::nullopt;
                                 return QString(5 - accel.size(), u'0') + accel + u'|' + r[HandlingRecord::Name];
                             },
                             // The acceleration as the game reads it, sign and all.
                             [](const QString &key, const HandlingRecord &r) {
                                 // The shown value is read from the record, not from the
                                 // zero-padded key.
                                 return nameColumn(key, 18)
                                        + num::toText(gameFieldNumber(HandlingRecord::Acceleration,
                                                                      r[HandlingRecord::Acceleration]));
                             }});
}

std::optional<QString> HandlingModel::VelocityList() const
{
    return buildList(*this, {"Sorted list of each vehicles maximum velocity in Km/H, highest at the top.", true,
                             offsetKey(HandlingRecord::Velocity, 10000),
                             [](const QString &key, const HandlingRecord &) { return nameColumn(key, 18) + keyNumber(key, 10000); }});
}

std::optional<QString> HandlingModel::MassList() const
{
    return buildList(*this, {"Sorted list of each vehicles mass in KG, highest at the top.", true,
                             offsetKey(HandlingRecord::Mass, 1000000000),
                             [](const QString &key, const HandlingRecord &) {
                                 return nameColumn(key, 18) + keyNumber(key, 1000000000);
                             }});
}

std::optional<QString> HandlingModel::MoneyList() const
{
    // The name column is wider here to make room for the "$".
    return buildList(*this, {"Sorted list of each vehicles money value, highest at the top.", true,
                             offsetKey(HandlingRecord::MonetaryValue, 1000000000), [](const QString &key, const HandlingRecord &) {
                                 return nameColumn(key, 20) + u'$' + keyNumber(key, 1000000000);
                             }});
}

QString HandlingModel::listFileText(const QString &ListType) const
{
    std::optional<QString> list;
    if (ListType == QLatin1String("money"))
        list = MoneyList();
    else if (ListType == QLatin1String("mass"))
        list = MassList();
    else if (ListType == QLatin1String("velocity"))
        list = VelocityList();
    else if (ListType == QLatin1String("acceleration"))
        list = SpeedList();
    else if (ListType == QLatin1String("identifier"))
        list = NameList();
    // An unknown list type, or a list that was refused, gives a text of only CR LF.
    return list.value_or(QString()) + kCrLf;
}

QString errorReportPath()
{
    return settingsFolderFile(QStringLiteral("error-report.txt"));
}

QString listFilePath()
{
    return settingsFolderFile(QStringLiteral("tempfile.txt"));
}

} // namespace tq
