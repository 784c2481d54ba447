#pragma once
#include "platform/model/textfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QIODevice;

namespace tq {

// What a command reports: the kind and text for ShowStatus ("" kind: show
// nothing), and whether the tables changed.
struct ColourStatus {
    QString kind;
    QString text;
    bool changed = false;
};

// A source of fractions in [0, 1); the window passes the program's generator.
using FractionSource = std::function<double()>;

// One colour pair of a car, as the numbers' texts stored in its slot.
struct ColourPair {
    QString first;
    QString second;
};

// One colour: its R,G,B text as read (the part of the line the game reads its
// numbers from), its name (shown as Details) and its radio text.
struct ColourEntry {
    QString rgb;
    QString name;
    QString radio;
    bool isEmpty() const { return rgb.isEmpty() && name.isEmpty() && radio.isEmpty(); }
    bool operator==(const ColourEntry &) const = default;
};

// A whole number from 0 to 255, as the editor writes R, G and B: an optional
// sign and digits (a fraction or an exponent is no whole number to the game).
bool byteValue(const QString &text, int &value);
// The three values of an R,G,B text joined by ",", each such a number.
bool rgbValues(const QString &rgb, int (&values)[3]);

// What the game reads from the R,G,B text of a colour line: up to three whole
// numbers as "%d %d %d" reads them, commas counting as blanks; the reading
// stops at the first field that is no whole number ("9.5" gives 9 and stops)
// and at a control character that is no white space.
struct GameRgb {
    int count = 0;             // the values read, 0 to 3
    qint32 values[3] = {0, 0, 0};
    // Three values read, each from 0 to 255.
    bool isColour() const;
    // A value as a scroll bar or a preview shows it: kept within 0 to 255, 0 when not read.
    int shown(int k) const;
    // The values read, written as the editor writes them ("1,2,3").
    QString text() const;
};
GameRgb gameRgb(QStringView rgb);

// Six hexadecimal digits, or "#" followed by them (the last six characters
// count), as red, green and blue. `shown` is the text after that "#" rule.
bool hexToRgb(const QString &answer, int &red, int &green, int &blue, QString &shown);

// What separates values in carcols.dat: sscanf's white space (blank, tab, LF,
// VT, FF, CR) and the commas the game makes blanks. Another control character
// is no gap: it ends a number and is part of a name.
bool isGameSpace(QChar c);
// What the game skips at the start of a line: every character up to the
// blank, and commas.
bool isLeadingGameBlank(QChar c);

// The values of a car line after its name, as a slot holds them: each
// followed by ",", "," alone when there are none. Values are separated by any
// mix of commas and white space, as the game reads them; a value holding
// another control character is kept whole, so that the save stops the game's
// reading where the file did.
QString carValues(QStringView text);

// "4,1,13,1" -> "4,1, 13,1": every second "," followed by a blank.
QString FormatColourPairs(const QString &text);

// T1 and T2 of a written colour line: the tabs after the R,G,B text and after the name.
QString rgbTabs(qsizetype rgbLength);
QString nameTabs(qsizetype nameLength);

// carcols.dat without any widget: the colour table, the cars with their colour
// pairs and the comments, with the reader, the writer and the commands that
// only change the tables. Colour i is slot i of ColourTable and item i of the
// window's three colour lists (colourList); car i is slot i of CarNames and
// CarCombinations and item i of the car list.
class CarcolsModel
{
public:
    static constexpr int kSlots = 1001;

    std::array<ColourEntry, kSlots> ColourTable;
    std::array<QString, kSlots> CarNames;
    std::array<QString, kSlots> CarCombinations;
    QStringList colourList; // the list texts of the colours, in slot order
    QString filecomments;   // every comment line, each followed by CR LF
    int colourcount = 0;    // colour lines read
    int carcount = 0;       // car lines read

    int listedColours() const { return static_cast<int>(colourList.size()); }

    // Reads a whole carcols.dat. `pump` runs once a line (may be empty). On
    // failure `error` names the file (when given), the line and the fault, and
    // the model is left as it was.
    bool load(const QString &text, const EventPump &pump, QString &error, const QString &fileName = {});
    bool load(QIODevice &device, const EventPump &pump, QString &error, const QString &fileName = {});
    // The whole text of a save, every line ending in CR LF.
    QString fileText() const;

    // -- Colours
    // Why a name or radio text cannot be stored so that the file reads it back
    // as it is, or "" when it can.
    static QString entryProblem(const QString &name, const QString &radio);
    // Adds a colour after the listed ones; `slot` is its number.
    ColourStatus AddColour(const QString &rgb, const QString &name, const QString &radio, int &slot);
    // Stores new values in colour `slot`.
    ColourStatus SaveColour(int slot, const QString &rgb, const QString &name, const QString &radio);
    // The usage report of colour `slot`: "" when no car uses it.
    QString usageReport(int slot) const;
    // The colour a typed answer names: a list text (first equal one), else a
    // number of a listed colour. -1 when none.
    int colourByAnswer(const QString &answer) const;

    // -- Car colour pairs
    // The complete pairs of car `car`; an unpaired last number is left out.
    QList<ColourPair> pairs(int car) const;
    // The list text a pair number shows: the colour's list text, "" for a
    // number without a colour, the text itself when it is no whole number.
    QString pairName(const QString &number) const;
    // The colour a pair number names, or -1.
    int pairColour(const QString &number) const;
    // The car the game reads under a name: the last listed of that name, or -1.
    int carByName(const QString &name) const;
    // How many cars are listed under car `car`'s name, and which of them it is (0 first).
    int sameNameCount(int car) const;
    int sameNameIndex(int car) const;
    // The car list's text of car `car`: its name, and for a name listed more
    // than once which of its lines it is.
    QString carListText(int car) const;
    // Appends the pair (first, second) to car `car`, as appendPair does.
    ColourStatus addPair(int car, int first, int second);
    // Removes the pair at `index` of pairs(car); the others keep their numbers.
    void removePair(int car, int index);
    void removeAllPairs(int car);

    // -- Commands of the Options menu on the tables
    ColourStatus CopyRGB(const QString &targetAnswer, const QString &sourceAnswer);
    ColourStatus MakeDarker(const QString &answer);
    ColourStatus MakeLighter(const QString &answer);
    ColourStatus SetTo(const QString &answer);
    ColourStatus RandomCars(const FractionSource &next);
    ColourStatus RandomRGB(const FractionSource &next);
    ColourStatus Replace(const QString &oldAnswer, const QString &newAnswer);
    // Reads car `car`'s pairs again from its line of `backupText` (the text of
    // carcols.backup, named `backupName` in messages): for a name listed more
    // than once, the backup line at the same place among the lines of that name.
    ColourStatus Reset(int car, const QString &backupText, const QString &backupName);
    // Appends the pair `Colours` to the car named `Car`; `car` becomes its slot.
    ColourStatus AddOriginalPreset(const QString &Colours, const QString &Car, int &car);

private:
    // Appends a pair to car `car` so that the game reads it: an unpaired last
    // number, which the game does not read, goes first. Refused when the game
    // would not read the new pair.
    ColourStatus appendPair(int car, const QString &first, const QString &second);
    ColourStatus shiftColours(const QString &answer, bool lighter);
};

// Where the files live.
QString carcolsFilePath();   // the game folder's data/carcols.dat, in whatever case it exists
QString carcolsBackupPath(); // carcols.backup in the program folder
// The file a save writes. False with `error` when no game folder is set.
bool carcolsTargetPath(bool RootFolder, QString &path, QString &error);

} // namespace tq
