// The commands of the colour editor that change only the tables: colours
// added and saved, pairs added and removed, and the Options menu's commands.
#include "colours/model/carcolsmodel.h"

#include "platform/model/numbers.h"
#include "platform/model/wildcard.h"
#include "shell/model/miscfunctions.h"

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

// Builds an "info" status. Callers mark the tables as changed unless they pass false, as Reset
// does when nothing differs.
ColourStatus info(const QString &text, bool changed = true)
{
    return {QStringLiteral("info"), text, changed};
}

// An "error" status always has changed set to false, so no refused command reports a table change.
ColourStatus error(const QString &text)
{
    return {QStringLiteral("error"), text, false};
}

// This message is shared by shiftColours, SetTo and RandomRGB when colourList is empty.
const QString kNoColours = QStringLiteral("There are no colours in carcols.dat to change");

// The numbers of a pairs text: each ends at the next ",", so text after the
// last "," is none.
QStringList pairNumbers(const QString &pairs)
{
    // Splitting "3,7,5" gives "3","7","5" and removeLast leaves "3","7". Splitting "3,7," gives
    // "3","7","" and leaves "3","7". Splitting "," gives "","" and leaves one empty string, which
    // is why appendPair removes empty strings. Splitting an empty text leaves nothing.
    QStringList numbers = pairs.split(u',');
    numbers.removeLast();
    return numbers;
}

// The most numbers the game reads from a car line: eight pairs.
constexpr int kGameNumbers = 16;

// Writes the three values with no spaces: {12,34,56} gives "12,34,56". Every RGB text this file
// writes has this form.
QString joinRgb(const int (&values)[3])
{
    return QString::number(values[0]) + u',' + QString::number(values[1]) + u',' + QString::number(values[2]);
}

// Every number of a car's numbers that the game reads as colour `from`
// ("04", "+4", the "4" of "4.5") written as `to`; the rest of each field is
// kept, so the game reads on as before.
QString replaceColourNumber(const QString &numbers, qint32 from, const QString &to)
{
    QString result;
    result.reserve(numbers.size());
    // Each comma-separated field is scanned on its own. A trailing comma gives an empty last
    // field, which comes back as an empty field. So from 4 to "7", "4,5," gives "7,5,".
    for (const QString &field : numbers.split(u',')) {
        qsizetype at = 0;
        QString out;
        // "%d" after "%d": numbers may follow one another without a gap ("4+4").
        while (at < field.size()) {
            // start marks the number together with any leading sign, so a sign stays with the
            // number it belongs to.
            const qsizetype start = at;
            if (field[at] == u'+' || field[at] == u'-')
                ++at;
            const qsizetype digits = at;
            // Only ASCII digits count, because isDigit also accepts digits of other scripts.
            while (at < field.size() && field[at].isDigit() && field[at].unicode() < 0x80)
                ++at;
            // When no digit follows (such as at ".5" in "4.5", or a lone "+x"), the rest of the
            // field is copied unchanged and the scan of this field ends. So from 4 to "9", "4.5"
            // becomes "9.5".
            if (at == digits) {
                out += field.sliced(start);
                break;
            }
            // The compared text includes the sign. So with from 4 to "9", "4+4" becomes "9+9", and
            // "04" also matches because gameWhole reads its value.
            const QString number = field.sliced(start, at - start);
            // A number glued to the one before keeps a sign to stay apart from it.
            if (num::gameWhole(number) == from)
                out += start > 0 ? u'+' + to : to;
            else
                out += number;
        }
        // Each field gets a comma back. chop below then removes the one after the last field, so
        // the result has as many fields as the input.
        result += out + u',';
    }
    result.chop(1);
    return result;
}

// Gives the count as words for Reset's message: 1 gives "once", 2 gives "twice", and 3 gives "3
// times".
QString times(int n)
{
    return n == 1 ? QStringLiteral("once") : n == 2 ? QStringLiteral("twice") : QStringLiteral("%1 times").arg(n);
}

// Quotes each name with QuoteText and joins them with ", ", for the list of skipped colours in
// shiftColours.
QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &n : names)
        quoted << QuoteText(n);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

// -- Colours

QString CarcolsModel::entryProblem(const QString &name, const QString &radio)
{
    // Returns a message for the first character carcols.dat could not read back: a tab (only in a
    // name), a character above 0xFF, or CR or LF. An empty result means the text passed.
    const auto problem = [](const char *what, const QString &text) -> QString {
        const bool isName = qstrcmp(what, "name") == 0;
        for (const QChar c : text) {
            QString shown;
            if (c == u'\t' && isName)
                shown = QStringLiteral("a tab");
            else if (c.unicode() > 0xFF || c == u'\r' || c == u'\n')
                shown = QStringLiteral("the character ") + QuoteText(c);
            else
                continue;
            return QStringLiteral("A colour's %1 cannot contain %2, because carcols.dat would not read it back")
                .arg(QLatin1String(what), shown);
        }
        return {};
    };
    // The empty name is checked first. An empty radio text passes every check.
    if (name.isEmpty())
        return QStringLiteral("A colour needs a name: type it into Details");
    // The name is checked before the radio text, so only the first problem found is reported.
    QString why = problem("name", name);
    if (why.isEmpty())
        why = problem("radio text", radio);
    // Tabs at its start would read as part of the tabs before it.
    if (why.isEmpty() && radio.startsWith(u'\t'))
        why = QStringLiteral("A colour's radio text cannot begin with a tab, because carcols.dat would not read it back");
    return why;
}

ColourStatus CarcolsModel::AddColour(const QString &rgb, const QString &name, const QString &radio, int &slot)
{
    // slot is set to -1 before any check, so every error return leaves the caller with -1.
    slot = -1;
    if (colourList.isEmpty())
        return error(QStringLiteral("carcols.dat holds no colour table, so no colour can be added"));
    if (const QString why = entryProblem(name, radio); !why.isEmpty())
        return error(why);
    // Uses an exact, case-sensitive match against the listed names.
    if (colourList.contains(name))
        return error(QStringLiteral("This colour name already exists. Try adding a number to the end of the details."));
    // The new colour goes at index listedColours(), just past the listed ones. That index must
    // stay below kSlots.
    const int next = listedColours();
    if (next >= kSlots)
        return error(QStringLiteral("The colour table is full: carcols.dat holds at most %1 colours").arg(kSlots));
    // The table entry and colourList are updated together, so the same index names the colour in
    // both.
    ColourTable[static_cast<std::size_t>(next)] = {rgb, name, radio};
    colourList << name;
    slot = next;
    return info(QStringLiteral("The new colour ") + QuoteText(name) + QStringLiteral(" has been added."));
}

ColourStatus CarcolsModel::SaveColour(int slot, const QString &rgb, const QString &name, const QString &radio)
{
    // An out-of-range slot returns an empty status, with no kind and no text.
    if (slot < 0 || slot >= listedColours())
        return {};
    if (const QString why = entryProblem(name, radio); !why.isEmpty())
        return error(why);
    // Names compared as the lists show them.
    for (int j = 0; j < listedColours(); ++j) {
        // The colour's own slot is skipped, so saving a colour under its unchanged name is
        // allowed.
        if (j != slot && colourList[j] == name)
            return error(QStringLiteral("The colour ") + QuoteText(name)
                         + QStringLiteral(" already exists. Use a different name and try again."));
    }
    ColourTable[static_cast<std::size_t>(slot)] = {rgb, name, radio};
    colourList[slot] = name;
    // Success carries changed = true but no message.
    return {QString(), QString(), true};
}

// For each car, counts every pair number that resolves to slot, including both numbers of a pair.
// Pairs (3,3) and (3,1) give 3 for slot 3. An empty result means no car uses the colour.
QString CarcolsModel::usageReport(int slot) const
{
    QString report;
    int total = 0;
    for (int car = 0; car < carcount; ++car) {
        int count = 0;
        for (const ColourPair &p : pairs(car))
            count += (pairColour(p.first) == slot) + (pairColour(p.second) == slot);
        if (count == 0)
            continue;
        // The capital first letter is made on a copy for display; CarNames is not changed.
        QString name = CarNames[static_cast<std::size_t>(car)];
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        report += QStringLiteral("\r\n") + name + QStringLiteral(" [") + QString::number(count)
                  + QStringLiteral(" Times]");
        total += count;
    }
    if (report.isEmpty())
        return {};
    return QStringLiteral("This colour can't be removed, it is being used by the following vehicles:  \r\n") + report
           + QStringLiteral("\r\n\r\nTotal of ") + QString::number(total) + QStringLiteral(" times.");
}

int CarcolsModel::colourByAnswer(const QString &answer) const
{
    // A name match wins over a number, so a colour named "5" is found by its name. A number is
    // rounded half to even: "2.5" gives 2 and "3.5" gives 4. It is then checked against the listed
    // colours.
    const qsizetype byName = colourList.indexOf(answer);
    if (byName >= 0)
        return static_cast<int>(byName);
    if (!num::isNumber(answer))
        return -1;
    const long long n = num::roundHalfEven(num::toNumber(answer));
    return n >= 0 && n < listedColours() ? static_cast<int>(n) : -1;
}

// -- Car colour pairs

QList<ColourPair> CarcolsModel::pairs(int car) const
{
    // The car index is checked against kSlots, not carcount. An odd last number forms no pair:
    // "1,2,3," gives only (1,2).
    QList<ColourPair> result;
    if (car < 0 || car >= kSlots)
        return result;
    const QStringList numbers = pairNumbers(CarCombinations[static_cast<std::size_t>(car)]);
    for (qsizetype k = 0; k + 1 < numbers.size(); k += 2)
        result.append({numbers[k], numbers[k + 1]});
    return result;
}

// Gives -1 both for text that is not a whole number and for a whole number past the listed
// colours.
int CarcolsModel::pairColour(const QString &number) const
{
    // A whole number, as the game reads a colour number; anything else names
    // no colour.
    if (!num::isWholeFileNumber(number))
        return -1;
    // value_or(-1) turns a value gameWhole cannot give into a number the range check rejects.
    const qint32 n = num::gameWhole(number).value_or(-1);
    return n >= 0 && n < listedColours() ? n : -1;
}

// Text that is not a whole number is shown as read. A whole number that names no listed colour
// gives an empty name.
QString CarcolsModel::pairName(const QString &number) const
{
    if (!num::isWholeFileNumber(number))
        return number; // not a whole number: shown as read
    const int colour = pairColour(number);
    return colour < 0 ? QString() : colourList[colour];
}

int CarcolsModel::carByName(const QString &name) const
{
    // The game keeps the last line of a name.
    for (int car = carcount - 1; car >= 0; --car) {
        if (CarNames[static_cast<std::size_t>(car)] == name)
            return car;
    }
    return -1;
}

// Counts only within the first carcount names. Names A,B,A give 2 for either A.
int CarcolsModel::sameNameCount(int car) const
{
    if (car < 0 || car >= carcount)
        return 0;
    const QString &name = CarNames[static_cast<std::size_t>(car)];
    return static_cast<int>(std::count(CarNames.begin(), CarNames.begin() + carcount, name));
}

// Counts the earlier lines with the same name. Names A,B,A give 0 for car 0 and 1 for car 2. Reset
// relies on this to match lines to the backup.
int CarcolsModel::sameNameIndex(int car) const
{
    if (car < 0 || car >= carcount)
        return -1;
    const QString &name = CarNames[static_cast<std::size_t>(car)];
    return static_cast<int>(std::count(CarNames.begin(), CarNames.begin() + car, name));
}

QString CarcolsModel::carListText(int car) const
{
    if (car < 0 || car >= carcount)
        return {};
    // A name holds no blank, so the note cannot be taken for part of one.
    return copyLabel(CarNames[static_cast<std::size_t>(car)], sameNameIndex(car), sameNameCount(car));
}

// The car index is checked here because appendPair does not check it. Other callers of appendPair
// must pass a valid car.
ColourStatus CarcolsModel::addPair(int car, int first, int second)
{
    if (car < 0 || car >= carcount)
        return {};
    return appendPair(car, QString::number(first), QString::number(second));
}

ColourStatus CarcolsModel::appendPair(int car, const QString &first, const QString &second)
{
    // slot is a reference, so the join below rewrites the car's text in place.
    QString &slot = CarCombinations[static_cast<std::size_t>(car)];
    const QString &name = CarNames[static_cast<std::size_t>(car)];
    QStringList numbers = pairNumbers(slot);
    numbers.removeAll(QString()); // a car read without pairs holds only ","
    // The game stops reading a car's numbers at the first that is none.
    for (const QString &n : std::as_const(numbers)) {
        // Any number that is not whole refuses the new pair, and the text stays unchanged.
        if (!num::isWholeFileNumber(n))
            return error(QStringLiteral("The car ") + QuoteText(name) + QStringLiteral(" holds ") + QuoteText(n)
                         + QStringLiteral(" among its colour numbers, where the game stops reading them, so it would "
                                          "not read a new pair; remove its pairs first"));
    }
    QString dropped;
    // An odd count drops the last number: "1,2,3," loses "3" and is reported below.
    if (numbers.size() % 2 != 0)
        dropped = numbers.takeLast();
    // Sixteen numbers, which is eight pairs, is full. This is checked after the unpaired number is
    // dropped.
    if (numbers.size() >= kGameNumbers)
        return error(QStringLiteral("The car ") + QuoteText(name)
                     + QStringLiteral(" already has %1 colour pairs, as many as the game reads").arg(kGameNumbers / 2));
    numbers << first << second;
    // Written with a trailing comma, the form pairNumbers reads: 1,2 plus 5,6 gives "1,2,5,6,".
    slot = numbers.join(u',') + u',';
    // With nothing dropped, success carries no message. Otherwise an info status tells what was
    // removed.
    if (dropped.isEmpty())
        return {QString(), QString(), true};
    return info(QStringLiteral("The unpaired colour number ") + QuoteText(dropped) + QStringLiteral(" of ")
                + QuoteText(name) + QStringLiteral(", which the game does not read, was removed before the new pair"));
}

// The text is rebuilt from pairs(), so a trailing unpaired number is not carried over. An index
// outside the pairs keeps every pair. Removing the last pair leaves an empty text.
void CarcolsModel::removePair(int car, int index)
{
    if (car < 0 || car >= carcount)
        return;
    const QList<ColourPair> all = pairs(car);
    QString rebuilt;
    for (qsizetype k = 0; k < all.size(); ++k) {
        if (k != index)
            rebuilt += all[k].first + u',' + all[k].second + u',';
    }
    CarCombinations[static_cast<std::size_t>(car)] = rebuilt;
}

void CarcolsModel::removeAllPairs(int car)
{
    if (car >= 0 && car < carcount)
        CarCombinations[static_cast<std::size_t>(car)].clear();
}

// -- Options menu commands

ColourStatus CarcolsModel::CopyRGB(const QString &targetAnswer, const QString &sourceAnswer)
{
    // Both answers are resolved by name first, then by number.
    const int target = colourByAnswer(targetAnswer);
    const int source = colourByAnswer(sourceAnswer);
    if (target < 0 || source < 0)
        return error(QStringLiteral("One of the colours you entered does not exist. Correct the error and retry."));
    const QString &rgb = ColourTable[static_cast<std::size_t>(source)].rgb;
    // The values the game reads, written whole.
    const GameRgb read = gameRgb(rgb);
    if (!read.isColour())
        return error(QStringLiteral("The colour ") + QuoteText(colourList[source])
                     + QStringLiteral(" has no R,G,B values from 0 to 255 to copy: its text is ") + QuoteText(rgb));
    QString &targetRgb = ColourTable[static_cast<std::size_t>(target)].rgb;
    // Both texts are compared as the game reads them. A target that differs only in how its values
    // are written counts as already equal.
    if (gameRgb(targetRgb).text() == read.text())
        return error(QStringLiteral("The colour ") + QuoteText(colourList[target])
                     + QStringLiteral(" already has the RGB values of ") + QuoteText(colourList[source])
                     + QStringLiteral("; nothing was changed"));
    // The target gets the normalized text of the source, not its raw text.
    targetRgb = read.text();
    return info(QStringLiteral("RGB values for ") + QuoteText(colourList[target])
                + QStringLiteral(" have been changed to the values of ") + QuoteText(colourList[source]));
}

ColourStatus CarcolsModel::shiftColours(const QString &answer, bool lighter)
{
    // An empty answer returns an empty status and changes nothing.
    if (answer.isEmpty())
        return {};
    // typed is used only after isNumber has accepted the answer, because of short-circuit
    // evaluation.
    const double typed = num::toNumber(answer);
    if (!num::isNumber(answer) || typed < 0 || typed > 255)
        return error(QuoteText(answer) + QStringLiteral(" is not an amount from 0 to 255; no colour was changed"));
    if (colourList.isEmpty())
        return error(kNoColours);
    // The amount is floored: "10.9" gives 10, and "0.5" gives 0, which is refused.
    const int amount = static_cast<int>(std::floor(typed));
    if (amount == 0)
        return error(QStringLiteral("Colours change by whole amounts, and ") + QuoteText(answer)
                     + QStringLiteral(" is taken as 0; no colour was changed"));
    QStringList skipped;
    int changed = 0;
    for (int i = 0; i < listedColours(); ++i) {
        QString &rgb = ColourTable[static_cast<std::size_t>(i)].rgb;
        // Only what the game reads as a colour: a value outside 0 to 255, or
        // one it does not read, stays as it is.
        const GameRgb read = gameRgb(rgb);
        if (!read.isColour()) {
            skipped << colourList[i];
            continue;
        }
        int result[3];
        bool differs = false;
        for (int k = 0; k < 3; ++k) {
            // Each value is clamped: 250 made lighter by 10 gives 255, and 5 made darker by 10
            // gives 0.
            result[k] = std::clamp(lighter ? read.values[k] + amount : read.values[k] - amount, 0, 255);
            differs = differs || result[k] != read.values[k];
        }
        // Only colours with a changed value are rewritten, so a colour already at the limit keeps
        // its original text.
        if (differs) {
            rgb = joinRgb(result);
            ++changed;
        }
    }
    // This is an error even when some colours were skipped, because none was changed.
    if (changed == 0)
        return error(QStringLiteral("No colour was changed: every colour the game reads is already as %1 as it goes")
                         .arg(lighter ? QStringLiteral("light") : QStringLiteral("dark")));
    QString text = (lighter ? QStringLiteral("Colours have been made lighter by ")
                            : QStringLiteral("Colours have been made darker by "))
                   + QuoteText(QString::number(amount));
    if (!skipped.isEmpty())
        text += QStringLiteral("; not changed, as the game does not read three values from 0 to 255 from their "
                               "R,G,B text: ")
                + quotedList(skipped);
    return info(text);
}

ColourStatus CarcolsModel::MakeDarker(const QString &answer)
{
    return shiftColours(answer, false);
}

ColourStatus CarcolsModel::MakeLighter(const QString &answer)
{
    return shiftColours(answer, true);
}

ColourStatus CarcolsModel::SetTo(const QString &answer)
{
    if (answer.isEmpty())
        return {};
    // The wildcard needs at least two commas, and the length must be at least 5. "1,2,3" passes
    // this check, while ",,," does not.
    if (!Like(answer, QStringLiteral("*,*,*")) || answer.size() <= 4)
        return error(QStringLiteral("Specified data is not correct, format should be ") + QuoteText(QStringLiteral("12,34,56")));
    // Exactly three parts are required, so "1,2,3,4" fails. Each trimmed part must pass byteValue.
    const QStringList parts = answer.split(u',');
    int values[3];
    bool whole = parts.size() == 3;
    for (int k = 0; whole && k < 3; ++k)
        whole = byteValue(parts[k].trimmed(), values[k]);
    if (!whole)
        return error(QStringLiteral("Specified data is not correct, the values must be three whole numbers from 0 to 255 "
                                    "as in ")
                     + QuoteText(QStringLiteral("12,34,56")));
    // The input is checked before the table, so bad input is reported even when there are no
    // colours.
    if (colourList.isEmpty())
        return error(kNoColours);
    const QString rgb = joinRgb(values);
    // The colours are rewritten only when at least one colour reads differently from the new text.
    bool differs = false;
    for (int i = 0; i < listedColours(); ++i)
        differs = differs || gameRgb(ColourTable[static_cast<std::size_t>(i)].rgb).text() != rgb;
    if (!differs)
        return error(QStringLiteral("Every colour already has the RGB values ") + QuoteText(rgb)
                     + QStringLiteral("; nothing was changed"));
    for (int i = 0; i < listedColours(); ++i)
        ColourTable[static_cast<std::size_t>(i)].rgb = rgb;
    return info(QStringLiteral("All colours have been changed"));
}

// Each car's text is replaced by eight numbers, which is four pairs, and its previous pairs are
// lost.
ColourStatus CarcolsModel::RandomCars(const FractionSource &next)
{
    // Only colours read from the file are drawn, never added ones.
    if (colourcount == 0)
        return error(QStringLiteral("carcols.dat holds no colours to choose from"));
    if (carcount == 0)
        return error(QStringLiteral("carcols.dat holds no cars to give colours to"));
    for (int car = 0; car < carcount; ++car) {
        QString pairsText;
        for (int k = 0; k < 8; ++k) {
            // Floors colourcount times the fraction: 10 colours and 0.37 give 3. The min keeps a
            // fraction of 1.0 at colourcount - 1.
            const int n = std::min(colourcount - 1, static_cast<int>(std::floor(colourcount * next())));
            pairsText += QString::number(n) + u',';
        }
        CarCombinations[static_cast<std::size_t>(car)] = pairsText;
    }
    return info(QStringLiteral("All cars now have a random set of colour combinations"));
}

ColourStatus CarcolsModel::RandomRGB(const FractionSource &next)
{
    if (colourList.isEmpty())
        return error(kNoColours);
    for (int i = 0; i < listedColours(); ++i) {
        int values[3];
        for (int &v : values)
            v = std::min(254, static_cast<int>(std::floor(next() * 255)));
        ColourTable[static_cast<std::size_t>(i)].rgb = joinRgb(values);
    }
    return info(QStringLiteral("All RGB values for colours have been randomized"));
}

ColourStatus CarcolsModel::Replace(const QString &oldAnswer, const QString &newAnswer)
{
    // Only names are matched here, not numbers. A name listed more than once resolves to its last
    // index. The new colour is checked first, so its absence is reported first.
    const qsizetype oldColour = colourList.lastIndexOf(oldAnswer);
    const qsizetype newColour = colourList.lastIndexOf(newAnswer);
    if (newColour < 0)
        return error(QStringLiteral("The colour ") + QuoteText(newAnswer) + QStringLiteral(" does not exist"));
    if (oldColour < 0)
        return error(QStringLiteral("The colour ") + QuoteText(oldAnswer) + QStringLiteral(" does not exist"));
    if (oldColour == newColour)
        return error(QuoteText(oldAnswer) + QStringLiteral(" and ") + QuoteText(newAnswer)
                     + QStringLiteral(" are the same colour; nothing was replaced"));
    const QString newText = QString::number(newColour);
    bool changed = false;
    for (int car = 0; car < carcount; ++car) {
        QString &slot = CarCombinations[static_cast<std::size_t>(car)];
        // Numbers are compared by the value the game reads, so "04" and "+4" are replaced along
        // with "4".
        const QString replaced = replaceColourNumber(slot, static_cast<qint32>(oldColour), newText);
        if (replaced != slot) {
            slot = replaced;
            changed = true;
        }
    }
    if (!changed)
        return error(QStringLiteral("No car's colour pairs use ") + QuoteText(oldAnswer)
                     + QStringLiteral("; nothing was replaced"));
    return info(QStringLiteral("Colour has been replaced"));
}

ColourStatus CarcolsModel::Reset(int car, const QString &backupText, const QString &backupName)
{
    // A car with an empty name is refused along with an index out of range.
    if (car < 0 || car >= carcount || CarNames[static_cast<std::size_t>(car)].isEmpty())
        return error(QStringLiteral("There is no car to reset"));
    const QString &name = CarNames[static_cast<std::size_t>(car)];
    const QString backup = QuoteText(backupName.isEmpty() ? QStringLiteral("carcols.backup") : backupName);
    // The backup's car lines as the game reads them.
    CarcolsModel original;
    QString why;
    // A separate model loads the backup, so a failed load leaves this model's tables unchanged.
    if (!original.load(backupText, {}, why, backupName))
        return error(why);
    QList<int> lines;
    for (int k = 0; k < original.carcount; ++k) {
        if (original.CarNames[static_cast<std::size_t>(k)] == name)
            lines << k;
    }
    if (lines.isEmpty())
        return error(QStringLiteral("The car ") + QuoteText(name) + QStringLiteral(" is not in ") + backup
                     + QStringLiteral("; its colours were not changed"));
    // A name listed more than once: the backup line at the same place among them.
    const int count = sameNameCount(car);
    // The counts must match: a name listed twice here but once in the backup is refused.
    if (lines.size() != count)
        return error(QStringLiteral("The car ") + QuoteText(name) + QStringLiteral(" is listed ") + times(count)
                     + QStringLiteral(" in carcols.dat and ") + times(static_cast<int>(lines.size()))
                     + QStringLiteral(" in ") + backup
                     + QStringLiteral(", so no backup line is known to belong to this one; its colours were not changed"));
    QString &slot = CarCombinations[static_cast<std::size_t>(car)];
    // The second "A" here takes the second "A" line of the backup.
    const QString &restored = original.CarCombinations[static_cast<std::size_t>(lines[sameNameIndex(car)])];
    // An unchanged car gives an info message with changed false.
    if (slot == restored)
        return {QStringLiteral("info"),
                QStringLiteral("The car ") + QuoteText(name) + QStringLiteral(" already has its colours from ") + backup
                    + QStringLiteral("; nothing was changed"),
                false};
    slot = restored;
    return info(QStringLiteral("The car ") + QuoteText(name) + QStringLiteral(" has now been reset"));
}

ColourStatus CarcolsModel::AddOriginalPreset(const QString &Colours, const QString &Car, int &car)
{
    // car is set even when a later check fails. With duplicate names it is the last line.
    car = carByName(Car);
    if (car < 0)
        return error(QStringLiteral("The car ") + QuoteText(Car)
                     + QStringLiteral(" is not in the car list, so its original colours cannot be added"));
    if (colourList.isEmpty())
        return error(QStringLiteral("carcols.dat lists no colours, so no original colour combination can be added"));
    // Two numbers of listed colours, as the entry of info.ini should give them.
    const QStringList parts = Colours.split(u',');
    int colours[2] = {-1, -1};
    // The loop runs only for exactly two parts. "3, 7" gives 3 and 7, while "3,7,1" leaves both at
    // -1 and is refused.
    for (int k = 0; k < 2 && parts.size() == 2; ++k) {
        const QString part = parts[k].trimmed();
        const qint32 n = num::isWholeFileNumber(part) ? num::gameWhole(part).value_or(-1) : -1;
        if (n >= 0 && n < listedColours())
            colours[k] = n;
    }
    if (colours[0] < 0 || colours[1] < 0)
        return error(QStringLiteral("The [original] entry ") + QuoteText(Colours + QStringLiteral(" - ") + Car)
                     + QStringLiteral(" of info.ini does not give two colour numbers from 0 to %1; nothing was added")
                           .arg(listedColours() - 1));
    // An appendPair error, such as a full car or a number that is not whole, is returned as is.
    // Its info note about a dropped number is appended after "; ".
    ColourStatus status = appendPair(car, QString::number(colours[0]), QString::number(colours[1]));
    if (status.kind == QLatin1String("error"))
        return status;
    return info(QStringLiteral("Original colour combination added")
                + (status.text.isEmpty() ? QString() : QStringLiteral("; ") + status.text));
}

} // namespace tq
