// The colour editor's commands on the tables alone, without a window; the
// random ones draw from a fixed sequence.
#include "colours/model/carcolsmodel.h"
#include "shell/model/miscfunctions.h"

#include <memory>

#include "colourentry.h"
#include "platform/model/textfile.h"
#include "support/gamereading.h"

#include <QtTest>

using namespace tq;

namespace {

// Colours 0 to 4 and three cars; colour 4's R,G,B text is no three numbers.
CarcolsModel model()
{
    // Colours 1 and 3 share the name "black" and colour 2 is named "2", so lookups by name and by
    // number can disagree. Banshee holds a leading-zero "04", numbers 14 and 40 that contain a 4,
    // and an unpaired trailing 4. Bus has no numbers at all.
    const QStringList lines = {
        QStringLiteral("col"),
        QStringLiteral("30,100,255\t# 0 sky\tHead Radio"),
        QStringLiteral("0,0,0\t# 1 black\tK-Jah"),
        QStringLiteral("250,250,250\t# 2 2\tRise FM"),
        QStringLiteral("1,2,3\t# 3 black\t"),
        QStringLiteral("1,2\t# 4 broken\tPolice"),
        QStringLiteral("end"),
        QStringLiteral("car"),
        QStringLiteral("banshee, 4,4, 1,4, 14,40, 04,1, 4"),
        QStringLiteral("idaho, 1,1, 10,1"),
        QStringLiteral("bus, "),
        QStringLiteral("end"),
    };
    CarcolsModel m;
    QString error;
    // A failed load is only logged: the model is still returned, so the assertions that follow
    // fail on its contents instead of stopping here.
    if (!m.load(lines.join(QStringLiteral("\r\n")), {}, error))
        qWarning("%s", qPrintable(error));
    return m;
}

// Collects the R,G,B text of each listed colour in table order. The tests compare the result with
// a fresh model() to prove that a refused command left every colour as it was.
QStringList rgbTexts(const CarcolsModel &m)
{
    QStringList texts;
    for (int i = 0; i < m.listedColours(); ++i)
        texts << m.ColourTable[static_cast<std::size_t>(i)].rgb;
    return texts;
}

// Fractions from a list, in turn.
FractionSource sequence(QList<double> fractions)
{
    // The counter sits behind a shared_ptr, so every copy of the returned callable advances one
    // common position. The modulo wraps around: with eight fractions, the ninth call returns the
    // first again. The list must not be empty.
    auto index = std::make_shared<qsizetype>(0);
    return [fractions, index] { return fractions[(*index)++ % fractions.size()]; };
}

} // namespace

// Each slot with a _data twin runs once per row that the twin adds. Every test builds its own
// model, so no state passes between slots.
class TestColourCommands : public QObject
{
    Q_OBJECT

private slots:
    void hexToRgb_data();
    void hexToRgb();
    void darkerAndLighter_data();
    void darkerAndLighter();
    void amountsRefused_data();
    void amountsRefused();
    void setTo_data();
    void setTo();
    void copyRgb_data();
    void copyRgb();
    void nothingToChange();
    void randomCars();
    void randomRgb();
    void replace_data();
    void replace();
    void replaceAsTheGameReads_data();
    void replaceAsTheGameReads();
    void replaceRefused();
    void reset();
    void addOriginalPreset();
    void addOriginalPresetWithoutColours();
    void addOriginalPresetRefused_data();
    void addOriginalPresetRefused();
    void addPairAsTheGameReadsIt_data();
    void addPairAsTheGameReadsIt();
    void pairsOnTabbedLines();
    void colourNames();
    void removePairKeepsNumbers();
    void valuesAsTheGameReadsThem_data();
    void valuesAsTheGameReadsThem();
};

void TestColourCommands::hexToRgb_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("shown");

    // The shown text keeps the case of the answer and drops the '#'.
    QTest::newRow("upper case") << "FF8000" << true << "255,128,0" << "FF8000";
    QTest::newRow("lower case with #") << "#ff8000" << true << "255,128,0" << "ff8000";
    // With seven digits after '#', only the last six count: AB, CD and EF give 171, 205 and 239,
    // and the shown text is "ABCDEF".
    QTest::newRow("# and seven") << "#1ABCDEF" << true << "171,205,239" << "ABCDEF";
    QTest::newRow("four digits") << "FF80" << false << "" << "";
    QTest::newRow("not hex") << "FF80G0" << false << "" << "";
    QTest::newRow("cancel") << "" << false << "" << "";
}

void TestColourCommands::hexToRgb()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    QFETCH(QString, rgb);
    QFETCH(QString, shown);

    // The -1 starting values are never checked. The outputs are compared only when the conversion
    // succeeds.
    int r = -1, g = -1, b = -1;
    QString text;
    QCOMPARE(tq::hexToRgb(answer, r, g, b, text), ok);
    if (ok) {
        QCOMPARE(QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b), rgb);
        QCOMPARE(text, shown);
    }
}

void TestColourCommands::darkerAndLighter_data()
{
    QTest::addColumn<bool>("lighter");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("rgbs");
    QTest::addColumn<QString>("status");

    // Colour 4's text "1,2" is never three values, so every row leaves it alone and the status
    // names it.
    const QString skipped = QStringLiteral("; not changed, as the game does not read three values from 0 to 255 from "
                                           "their R,G,B text: 'broken'");
    // Each value moves by the amount and is clamped to 0..255. For darker 50, sky's 30,100,255
    // becomes 0,50,205. For lighter 50 it becomes 80,150,255, because 255+50 is held at 255.
    QTest::newRow("darker 50") << false << "50" << QStringList{"0,50,205", "0,0,0", "200,200,200", "0,0,0", "1,2"}
                               << "Colours have been made darker by '50'" + skipped;
    QTest::newRow("lighter 50") << true << "50" << QStringList{"80,150,255", "50,50,50", "255,255,255", "51,52,53", "1,2"}
                                << "Colours have been made lighter by '50'" + skipped;
    // A fraction counts by its whole part: values stay whole numbers.
    QTest::newRow("lighter 10.7") << true << "10.7" << QStringList{"40,110,255", "10,10,10", "255,255,255", "11,12,13", "1,2"}
                                  << "Colours have been made lighter by '10'" + skipped;
    // 255 pulls every readable value down to 0, whatever it was.
    QTest::newRow("darker 255") << false << "255" << QStringList{"0,0,0", "0,0,0", "0,0,0", "0,0,0", "1,2"}
                                << "Colours have been made darker by '255'" + skipped;
}

void TestColourCommands::darkerAndLighter()
{
    QFETCH(bool, lighter);
    QFETCH(QString, amount);
    QFETCH(QStringList, rgbs);
    QFETCH(QString, status);

    CarcolsModel m = model();
    const ColourStatus s = lighter ? m.MakeLighter(amount) : m.MakeDarker(amount);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, status);
    QCOMPARE(rgbTexts(m), rgbs);
    // Names and radio texts stay.
    QCOMPARE(m.ColourTable[0].name, QStringLiteral("sky"));
    QCOMPARE(m.ColourTable[1].radio, QStringLiteral("K-Jah"));
}

void TestColourCommands::amountsRefused_data()
{
    QTest::addColumn<QString>("amount");
    QTest::newRow("word") << "abc";
    QTest::newRow("negative") << "-1";
    QTest::newRow("above 255") << "256";
    QTest::newRow("not finite") << "inf";
}

void TestColourCommands::amountsRefused()
{
    QFETCH(QString, amount);
    CarcolsModel m = model();
    for (const bool lighter : {false, true}) {
        const ColourStatus s = lighter ? m.MakeLighter(amount) : m.MakeDarker(amount);
        QCOMPARE(s.kind, QStringLiteral("error"));
        // The same message and the same untouched table are expected from both directions. The
        // check runs twice on one model, so the first refusal must not leave any change behind.
        QCOMPARE(s.text, QuoteText(amount) + QStringLiteral(" is not an amount from 0 to 255; no colour was changed"));
        QCOMPARE(rgbTexts(m), rgbTexts(model()));
    }
}

void TestColourCommands::setTo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rgb"); // "" when refused
    QTest::addColumn<QString>("status");

    // In these rows, text under five characters or with fewer than two commas gets the format
    // message. Any other text that is not three whole numbers from 0 to 255 gets the range
    // message.
    const QString format = QStringLiteral("Specified data is not correct, format should be '12,34,56'");
    const QString range = QStringLiteral("Specified data is not correct, the values must be three whole numbers from "
                                         "0 to 255 as in '12,34,56'");
    QTest::newRow("five characters") << "1,2,3" << "1,2,3" << "All colours have been changed";
    // Blanks and leading zeros are dropped when the values are stored: " 12, 034,56" is saved as
    // "12,34,56".
    QTest::newRow("blanks and zeros") << " 12, 034,56" << "12,34,56" << "All colours have been changed";
    QTest::newRow("four characters") << "1,2," << "" << format;
    QTest::newRow("one comma") << "123,456" << "" << format;
    QTest::newRow("out of range") << "300,1,1" << "" << range;
    QTest::newRow("four values") << "1,2,3,4" << "" << range;
    QTest::newRow("fraction") << "1.5,2,3" << "" << range;
    QTest::newRow("words") << "a,b,c" << "" << range;
}

void TestColourCommands::setTo()
{
    QFETCH(QString, answer);
    QFETCH(QString, rgb);
    QFETCH(QString, status);

    CarcolsModel m = model();
    const ColourStatus s = m.SetTo(answer);
    QCOMPARE(s.text, status);
    if (rgb.isEmpty()) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QCOMPARE(rgbTexts(m), rgbTexts(model()));
    } else {
        // All five listed colours take the value, including colour 4, whose own text was
        // unreadable. Its name and radio text stay, as the entryText check shows.
        QCOMPARE(rgbTexts(m), QStringList(5, rgb));
        QCOMPARE(entryText(m.ColourTable[4]), rgb + QStringLiteral("-broken-Police"));
    }
}

void TestColourCommands::copyRgb_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    // By name, "black" finds colour 1, whose value is 0,0,0, so CopyRGB takes the first of the two
    // colours with that name. Number 3 reaches the other "black", whose value is 1,2,3. "2"
    // matches colour 2 both as a name and as a number.
    QTest::addColumn<QString>("rgb0"); // colour 0 afterwards
    QTest::addColumn<QString>("status");

    QTest::newRow("by names") << "sky" << "black" << "0,0,0"
                              << "Info: RGB values for 'sky' have been changed to the values of 'black'";
    QTest::newRow("by number") << "0" << "3" << "1,2,3"
                               << "Info: RGB values for 'sky' have been changed to the values of 'black'";
    QTest::newRow("name that is a number") << "0" << "2" << "250,250,250"
                                           << "Info: RGB values for 'sky' have been changed to the values of '2'";
    QTest::newRow("same twice") << "sky" << "sky" << "30,100,255"
                                << "Error: The colour 'sky' already has the RGB values of 'sky'; nothing was changed";
    // Names match case-sensitively, so "Sky" finds nothing.
    QTest::newRow("missing") << "sky" << "Sky" << "30,100,255"
                             << "Error: One of the colours you entered does not exist. Correct the error and retry.";
    QTest::newRow("number past the list") << "5" << "sky" << "30,100,255"
                                          << "Error: One of the colours you entered does not exist. Correct the error and retry.";
    QTest::newRow("source without values") << "sky" << "broken" << "30,100,255"
                                           << "Error: The colour 'broken' has no R,G,B values from 0 to 255 to copy: its text is '1,2'";
}

void TestColourCommands::copyRgb()
{
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(QString, rgb0);
    QFETCH(QString, status);

    CarcolsModel m = model();
    const ColourStatus s = m.CopyRGB(target, source);
    // The expected strings spell the kinds with a capital letter. They are lowered here to match
    // s.kind, which is either "info" or "error". The replace calls change the fetched status in
    // place.
    QCOMPARE(s.kind + QStringLiteral(": ") + s.text, status.replace(QStringLiteral("Info"), QStringLiteral("info"))
                                                          .replace(QStringLiteral("Error"), QStringLiteral("error")));
    QCOMPARE(entryText(m.ColourTable[0]), rgb0 + QStringLiteral("-sky-Head Radio"));
}

void TestColourCommands::nothingToChange()
{
    // A command that changes no value the game reads says so instead of reporting a change.
    const QString dark = QStringLiteral("error No colour was changed: every colour the game reads is already as dark "
                                        "as it goes");
    CarcolsModel m = model();
    // The whole part of 0.5 is 0, so the command would change nothing. It is refused with its own
    // message rather than with a generic "already dark".
    ColourStatus s = m.MakeDarker(QStringLiteral("0.5"));
    QCOMPARE(s.kind + u' ' + s.text,
             QStringLiteral("error Colours change by whole amounts, and '0.5' is taken as 0; no colour was changed"));
    QVERIFY(!s.changed);
    // After darker 255 every readable colour is 0,0,0, so darker 10 finds nothing left to change
    // and keeps the table as it was.
    QVERIFY(m.MakeDarker(QStringLiteral("255")).changed);
    const QStringList darkest = rgbTexts(m);
    s = m.MakeDarker(QStringLiteral("10"));
    QCOMPARE(s.kind + u' ' + s.text, dark);
    QVERIFY(!s.changed);
    QCOMPARE(rgbTexts(m), darkest);
    QVERIFY(m.MakeLighter(QStringLiteral("255")).changed);
    QCOMPARE(m.MakeLighter(QStringLiteral("1")).text,
             QStringLiteral("No colour was changed: every colour the game reads is already as light as it goes"));

    // Set To and Copy RGB Values compare what the game reads: "+1,02,3" is 1,2,3.
    m = model();
    // SetTo changes the table here because sky starts at 30,100,255.
    QVERIFY(m.SetTo(QStringLiteral("1,2,3")).changed);
    // The game reads "+1,02,3" as 1,2,3, so the next SetTo sees nothing to do. It also keeps this
    // spelling instead of rewriting it.
    m.ColourTable[0].rgb = QStringLiteral("+1,02,3");
    s = m.SetTo(QStringLiteral("1,2,3"));
    QCOMPARE(s.kind + u' ' + s.text,
             QStringLiteral("error Every colour already has the RGB values '1,2,3'; nothing was changed"));
    QCOMPARE(m.ColourTable[0].rgb, QStringLiteral("+1,02,3"));
    // Colour 2 holds 1,2,3 after the SetTo above, which equals what sky's text reads as, so the
    // copy is refused.
    s = m.CopyRGB(QStringLiteral("sky"), QStringLiteral("2"));
    QCOMPARE(s.kind + u' ' + s.text,
             QStringLiteral("error The colour 'sky' already has the RGB values of '2'; nothing was changed"));
}

void TestColourCommands::randomCars()
{
    CarcolsModel m = model();
    int slot = -1;
    // The new colour takes slot 5, right after the five loaded colours.
    QCOMPARE(m.AddColour(QStringLiteral("9,9,9"), QStringLiteral("added"), QString(), slot).kind, QStringLiteral("info"));
    QCOMPARE(slot, 5);
    // Each car receives four pairs, eight numbers. The expected numbers match floor(fraction × 5):
    // 0.5 gives 2, 0.99999 gives 4 and 0.6 gives 3. The eight fractions wrap for each car, so all
    // three cars get the same sequence.
    const ColourStatus s = m.RandomCars(sequence({0.0, 0.5, 0.99999, 0.2, 0.4, 0.6, 0.8, 0.1}));
    QCOMPARE(s.text, QStringLiteral("All cars now have a random set of colour combinations"));
    // Only the five colours read are drawn, never the added one.
    for (int car = 0; car < 3; ++car)
        QCOMPARE(m.CarCombinations[static_cast<std::size_t>(car)], QStringLiteral("0,2,4,1,2,3,4,0,"));
    // Bus, read without pairs, now holds four of them.
    QCOMPARE(m.pairs(2).size(), 4);

    CarcolsModel empty;
    // A model with no colours has nothing to draw from, so the command is refused.
    QCOMPARE(empty.RandomCars(sequence({0.5})).kind, QStringLiteral("error"));
}

void TestColourCommands::randomRgb()
{
    CarcolsModel m = model();
    // The values match floor(fraction × 255), taken in order for R, G and B: 0.5 gives 127 and
    // 0.99999 gives 254. The wrap gives every colour the same triple.
    const ColourStatus s = m.RandomRGB(sequence({0.0, 0.5, 0.99999}));
    QCOMPARE(s.text, QStringLiteral("All RGB values for colours have been randomized"));
    QCOMPARE(rgbTexts(m), QStringList(5, QStringLiteral("0,127,254")));
    QCOMPARE(entryText(m.ColourTable[4]), QStringLiteral("0,127,254-broken-Police"));
    // Only the values change. The names and the number of lines in the written file stay the same.
    QCOMPARE(m.colourList, model().colourList);
    QCOMPARE(splitLines(m.fileText()).size(), splitLines(model().fileText()).size());
}

void TestColourCommands::replace_data()
{
    QTest::addColumn<QString>("oldColour");
    QTest::addColumn<QString>("newColour");
    QTest::addColumn<QString>("banshee");
    QTest::addColumn<QString>("idaho");
    QTest::addColumn<QString>("status");

    const QString replaced = QStringLiteral("info Colour has been replaced");
    // The last of two equal names counts ("black" is 1 and 3); "04" is colour 4 to the game.
    QTest::newRow("broken by black") << "broken" << "black" << "3,3,1,3,14,40,3,1,3," << "1,1,10,1," << replaced;
    QTest::newRow("broken by sky") << "broken" << "sky" << "0,0,1,0,14,40,0,1,0," << "1,1,10,1," << replaced;
    // Nothing to replace is no success.
    QTest::newRow("unused colour") << "sky" << "black" << "4,4,1,4,14,40,04,1,4," << "1,1,10,1,"
                                   << "error No car's colour pairs use 'sky'; nothing was replaced";
    QTest::newRow("same colour") << "broken" << "broken" << "4,4,1,4,14,40,04,1,4," << "1,1,10,1,"
                                 << "error 'broken' and 'broken' are the same colour; nothing was replaced";
}

void TestColourCommands::replace()
{
    QFETCH(QString, oldColour);
    QFETCH(QString, newColour);
    QFETCH(QString, banshee);
    QFETCH(QString, idaho);
    QFETCH(QString, status);

    CarcolsModel m = model();
    const ColourStatus s = m.Replace(oldColour, newColour);
    QCOMPARE(s.kind + u' ' + s.text, status);
    // changed is true exactly when the command reports success.
    QCOMPARE(s.changed, s.kind == QLatin1String("info"));
    QCOMPARE(m.CarCombinations[0], banshee);
    QCOMPARE(m.CarCombinations[1], idaho);

    // A new number that holds the old one, and the old one again: it ends.
    CarcolsModel wide;
    // The table's name fields hold the digits, while colourList holds c0..c10. Replace is then
    // called with the c-names.
    for (int i = 0; i <= 10; ++i) {
        wide.ColourTable[static_cast<std::size_t>(i)] = {QStringLiteral("1,1,1"), QString::number(i), {}};
        wide.colourList << QStringLiteral("c%1").arg(i);
    }
    wide.CarNames[0] = QStringLiteral("idaho");
    wide.CarCombinations[0] = QStringLiteral("1,1,10,1,");
    wide.carcount = 1;
    QCOMPARE(wide.Replace(QStringLiteral("c1"), QStringLiteral("c10")).kind, QStringLiteral("info"));
    // All four numbers end up as 10. The original 10 is not read as holding a 1, and the 10s just
    // written are not visited again, so the loop ends.
    QCOMPARE(wide.CarCombinations[0], QStringLiteral("10,10,10,10,"));
    QCOMPARE(wide.Replace(QStringLiteral("c10"), QStringLiteral("c10")).kind, QStringLiteral("error"));
    QCOMPARE(wide.CarCombinations[0], QStringLiteral("10,10,10,10,"));
}

void TestColourCommands::replaceAsTheGameReads_data()
{
    QTest::addColumn<QString>("line");  // the car line after its name
    QTest::addColumn<QString>("after"); // its numbers after Replace 4 -> 7

    // Each line gets colour 4 replaced by 7. The result is the stored combination text, with
    // commas and a closing comma.
    QTest::newRow("leading zero") << "04,1, 1,04" << "7,1,1,7,";
    QTest::newRow("sign") << "+4,1" << "7,1,";
    QTest::newRow("form feed between") << "4\f1" << "7,1,";
    // The game reads the whole part and stops: only that part is the colour.
    QTest::newRow("fraction") << "1,4.5" << "1,7.5,";
    // Numbers glued together are read one after another.
    QTest::newRow("glued") << "4+4,1-4" << "7+7,1-4,";
    QTest::newRow("other numbers") << "14,40,-4,004x" << "14,40,-4,7x,";
}

void TestColourCommands::replaceAsTheGameReads()
{
    QFETCH(QString, line);
    QFETCH(QString, after);

    CarcolsModel m;
    QString error;
    QString colours;
    // Eight colours, c0..c7, with \n line ends. Colour i has the value i,i,i.
    for (int i = 0; i < 8; ++i)
        colours += QStringLiteral("%1,%1,%1\t# %1 c%1\tr\n").arg(i);
    const QString text = QStringLiteral("col\n") + colours + QStringLiteral("end\ncar\nbanshee, ") + line
                         + QStringLiteral("\nend\n");
    QVERIFY(m.load(text, {}, error));
    QCOMPARE(m.Replace(QStringLiteral("c4"), QStringLiteral("c7")).kind, QStringLiteral("info"));
    QCOMPARE(m.CarCombinations[0], after);

    // To the game, colour 4 became 7 and nothing else changed.
    QStringList expected = game::readCarcols(toFileBytes(text)).last();
    for (qsizetype k = 2; k < expected.size(); ++k) {
        if (expected[k] == QLatin1String("4"))
            expected[k] = QStringLiteral("7");
    }
    // The saved file must read back exactly as that mapped list, so Replace changed nothing else
    // the game sees.
    QCOMPARE(game::readCarcols(toFileBytes(m.fileText())).last(), expected);
}

void TestColourCommands::replaceRefused()
{
    CarcolsModel m = model();
    // When both colours are unknown, the new one is reported, so Replace checks it first.
    ColourStatus s = m.Replace(QStringLiteral("nothing"), QStringLiteral("nowhere"));
    QCOMPARE(s.text, QStringLiteral("The colour 'nowhere' does not exist"));
    s = m.Replace(QStringLiteral("nothing"), QStringLiteral("sky"));
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("The colour 'nothing' does not exist"));
    QCOMPARE(m.CarCombinations[0], model().CarCombinations[0]);
}

void TestColourCommands::reset()
{
    // "BUS" differs from "bus" in case. Banshee's " 2 " carries blanks. Idaho ends in empty values
    // after 7,7.
    const QString backup = QStringLiteral("col\r\n1,2,3\t# 0 a\tr\r\nend\r\ncar\r\nBUS, 9,9\r\nbanshee, 0,1, 2 ,1\r\n"
                                          "idaho, 7,7, ,\r\nend\r\n");
    CarcolsModel m = model();
    // Car index 0 is banshee, the first car in model().
    ColourStatus s = m.Reset(0, backup, QStringLiteral("carcols.backup"));
    QCOMPARE(s.kind + u' ' + s.text, QStringLiteral("info The car 'banshee' has now been reset"));
    QCOMPARE(m.CarCombinations[0], QStringLiteral("0,1,2,1,"));
    // Reset again: nothing to change, and it says so.
    s = m.Reset(0, backup, QStringLiteral("carcols.backup"));
    QCOMPARE(s.kind + u' ' + s.text, QStringLiteral("info The car 'banshee' already has its colours from "
                                                    "'carcols.backup'; nothing was changed"));
    QVERIFY(!s.changed);
    // Found only by the exact name: "BUS" is not "bus".
    s = m.Reset(2, backup, QStringLiteral("carcols.backup"));
    QCOMPARE(s.kind + u' ' + s.text,
             QStringLiteral("error The car 'bus' is not in 'carcols.backup'; its colours were not changed"));
    // Bus keeps its empty combination "," because the backup has no car with its exact name.
    QCOMPARE(m.CarCombinations[2], QStringLiteral(","));
    // Empty values after the last number are left out, as the reader and the writer do.
    QCOMPARE(m.Reset(1, backup, {}).kind, QStringLiteral("info"));
    QCOMPARE(m.CarCombinations[1], QStringLiteral("7,7,"));
    // A negative car index is refused.
    QCOMPARE(m.Reset(-1, backup, {}).kind, QStringLiteral("error"));
}

void TestColourCommands::addOriginalPreset()
{
    CarcolsModel m = model();
    int car = -1;
    // On success, car is set to the index of the named car, which is 2 for bus.
    ColourStatus s = m.AddOriginalPreset(QStringLiteral("1,1"), QStringLiteral("bus"), car);
    QCOMPARE(s.text, QStringLiteral("Original colour combination added"));
    QCOMPARE(car, 2);
    // The car was read without pairs: the pair is its first.
    QCOMPARE(m.CarCombinations[2], QStringLiteral("1,1,"));
    QCOMPARE(m.pairs(2).size(), 1);
    // Blanks around the numbers do not count.
    m.AddOriginalPreset(QStringLiteral("0, 3"), QStringLiteral("idaho"), car);
    // The pair is appended after idaho's existing pairs, without blanks.
    QCOMPARE(m.CarCombinations[1], QStringLiteral("1,1,10,1,0,3,"));

    s = m.AddOriginalPreset(QStringLiteral("1,1"), QStringLiteral("Banshee"), car);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("The car 'Banshee' is not in the car list, so its original colours cannot be added"));
    // A refusal resets car to -1 and leaves every combination unchanged.
    QCOMPARE(car, -1);
    QCOMPARE(m.CarCombinations[0], model().CarCombinations[0]);
}

void TestColourCommands::addOriginalPresetWithoutColours()
{
    CarcolsModel m;
    QString error;
    // The col section is empty, so there is no colour number that a pair could name.
    QVERIFY(m.load(QStringLiteral("col\nend\ncar\nbus, \nend\n"), {}, error));
    int car = -1;
    const ColourStatus s = m.AddOriginalPreset(QStringLiteral("0,0"), QStringLiteral("bus"), car);
    QCOMPARE(s.kind + u' ' + s.text,
             QStringLiteral("error carcols.dat lists no colours, so no original colour combination can be added"));
    QCOMPARE(m.CarCombinations[0], QStringLiteral(","));
}

void TestColourCommands::addOriginalPresetRefused_data()
{
    QTest::addColumn<QString>("colours");

    // Each row is refused. An entry must be exactly two whole numbers that name listed colours,
    // and here those run from 0 to 4.
    QTest::newRow("not numbers") << "999,abc";
    QTest::newRow("one number") << "1";
    QTest::newRow("three numbers") << "1,2,3";
    QTest::newRow("no such colour") << "5,1";
    QTest::newRow("negative") << "-1,2";
    QTest::newRow("fraction") << "1.5,2";
}

void TestColourCommands::addOriginalPresetRefused()
{
    QFETCH(QString, colours);

    CarcolsModel m = model();
    int car = -1;
    const ColourStatus s = m.AddOriginalPreset(colours, QStringLiteral("idaho"), car);
    QCOMPARE(s.kind, QStringLiteral("error"));
    // The message quotes the entry as "colours - car", the form of an [original] line in info.ini.
    QCOMPARE(s.text, QStringLiteral("The [original] entry '") + colours
                         + QStringLiteral(" - idaho' of info.ini does not give two colour numbers from 0 to 4; nothing "
                                          "was added"));
    QCOMPARE(m.CarCombinations[1], model().CarCombinations[1]);
}

void TestColourCommands::addPairAsTheGameReadsIt_data()
{
    // status is a prefix of kind, a space and the text. The " " rows match only when kind is
    // empty, so a plain add reports no kind.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("status"); // kind and the start of the text

    QTest::newRow("pairs") << "1,3," << "1,3,2,3," << " ";
    QTest::newRow("read without pairs") << "," << "2,3," << " ";
    // A trailing number without a partner is dropped before the new pair is added, and the info
    // message says so.
    QTest::newRow("unpaired last number") << "1,3,5," << "1,3,2,3,"
                                          << "info The unpaired colour number '5' of 'ambulan', which the game does not read, "
                                             "was removed";
    // Fifteen numbers are seven pairs plus one. The stray one goes, and the new pair becomes the
    // eighth.
    QTest::newRow("seven pairs and one") << "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1," << "1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,3,"
                                         << "info The unpaired";
    // Sixteen numbers are eight pairs, the most the game reads, so nothing is added.
    QTest::newRow("eight pairs") << "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1," << "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
                                 << "error The car 'ambulan' already has 8 colour pairs, as many as the game reads";
    // A number the game cannot read refuses the add and leaves the text as it was.
    QTest::newRow("not a number") << "1,3x,5,1," << "1,3x,5,1,"
                                  << "error The car 'ambulan' holds '3x' among its colour numbers";
}

void TestColourCommands::addPairAsTheGameReadsIt()
{
    QFETCH(QString, slot);
    QFETCH(QString, after);
    QFETCH(QString, status);

    CarcolsModel m = model();
    // Car 2 is renamed so that the messages quote "ambulan". Its combination is set straight from
    // the row.
    m.CarNames[2] = QStringLiteral("ambulan");
    m.CarCombinations[2] = slot;
    const ColourStatus s = m.addPair(2, 2, 3);
    QVERIFY2((s.kind + u' ' + s.text).startsWith(status), qPrintable(s.kind + u' ' + s.text));
    QCOMPARE(m.CarCombinations[2], after);
    // The command counts as a change exactly when the stored text differs afterwards.
    QCOMPARE(s.changed, slot != after);
    if (s.changed) {
        // The game reads the new pair as the car's last.
        const QStringList car = game::readCarcols(toFileBytes(m.fileText())).last();
        QCOMPARE(car.mid(car.size() - 2), (QStringList{"2", "3"}));
    }
}

void TestColourCommands::pairsOnTabbedLines()
{
    // Numbers after tabs are numbers like any other: Replace and removal see them.
    CarcolsModel m = model();
    QString error;
    // load replaces everything model() had: car 0 is now cheetah, with tabs separating its
    // numbers. 0,1 and 0,0 make two pairs.
    QVERIFY(m.load(QStringLiteral("col\n1,2,3\t# 0 a\tr\n4,5,6\t# 1 b\tr\nend\ncar\ncheetah,\t0,1\t0,0\nend\n"), {},
                   error));
    QCOMPARE(m.pairs(0).size(), 2);
    QCOMPARE(m.Replace(QStringLiteral("a"), QStringLiteral("b")).kind, QStringLiteral("info"));
    // Colour a is number 0 and b is number 1, so every 0 becomes 1.
    QCOMPARE(m.CarCombinations[0], QStringLiteral("1,1,1,1,"));
    // Removing pair 0 drops the first two numbers.
    m.removePair(0, 0);
    QCOMPARE(m.CarCombinations[0], QStringLiteral("1,1,"));
}

void TestColourCommands::colourNames()
{
    CarcolsModel m;
    QString error;
    QVERIFY(m.load(QStringLiteral("col\n1,2,3\t# 0  black\tr\n4,5,6\t# 1 white\tr\nend\n"), {}, error));
    // After the number, one blank separates it from the name, and any further blank stays in the
    // name: "  black" is stored as " black".
    QCOMPARE(m.colourList, (QStringList{" black", "white"}));
    // Names compare as the lists show them.
    ColourStatus s = m.SaveColour(1, QStringLiteral("4,5,6"), QStringLiteral("black"), QStringLiteral("r"));
    QVERIFY2(s.changed, qPrintable(s.text));
    // Colour 0 still holds " black", so this rename clashes.
    s = m.SaveColour(1, QStringLiteral("4,5,6"), QStringLiteral(" black"), QStringLiteral("r"));
    QCOMPARE(s.text, QStringLiteral("The colour ' black' already exists. Use a different name and try again."));
    // A colour needs a name, saved or added.
    s = m.SaveColour(1, QStringLiteral("4,5,6"), QString(), QStringLiteral("r"));
    QCOMPARE(s.kind + u' ' + s.text, QStringLiteral("error A colour needs a name: type it into Details"));
    int slot = 0;
    s = m.AddColour(QStringLiteral("4,5,6"), QString(), QStringLiteral("r"), slot);
    QCOMPARE(s.kind + u' ' + s.text, QStringLiteral("error A colour needs a name: type it into Details"));
    // A refused add sets slot to -1 and lists no new colour.
    QCOMPARE(slot, -1);
    QCOMPARE(m.listedColours(), 2);
    // "-" and "," in a name, tabs inside a radio text: the file keeps them.
    s = m.AddColour(QStringLiteral("7,8,9"), QStringLiteral("blue-green, dark"), QStringLiteral("K-Jah\tWest\t"), slot);
    QCOMPARE(s.kind, QStringLiteral("info"));
    CarcolsModel back;
    QVERIFY(back.load(m.fileText(), {}, error));
    QCOMPARE(back.ColourTable[2], m.ColourTable[2]);
}

void TestColourCommands::removePairKeepsNumbers()
{
    CarcolsModel m = model();
    // Colours 1 and 3 share a name: the remaining pairs keep their own numbers.
    m.CarCombinations[1] = QStringLiteral("3,3,1,1,3,1,04,x,");
    m.removePair(1, 1);
    QCOMPARE(m.CarCombinations[1], QStringLiteral("3,3,3,1,04,x,"));
    // pairName reads "04" as colour 4, returns a text that is not a number as it stands, and
    // returns an empty string for a number with no colour.
    QCOMPARE(m.pairName(QStringLiteral("04")), QStringLiteral("broken"));
    QCOMPARE(m.pairName(QStringLiteral("x")), QStringLiteral("x"));
    QCOMPARE(m.pairName(QStringLiteral("7")), QString());
    // A line that ended in a comma: a new pair follows the last number.
    m.CarCombinations[1] = QStringLiteral("4,1,,");
    m.addPair(1, 2, 3);
    QCOMPARE(m.CarCombinations[1], QStringLiteral("4,1,2,3,"));
}

void TestColourCommands::valuesAsTheGameReadsThem_data()
{
    QTest::addColumn<QString>("rgb");    // colour 2's R,G,B text
    QTest::addColumn<QString>("copied"); // colour 0 after copying colour 2 to it; "" when refused
    QTest::addColumn<QString>("darker"); // colour 2 after Darker by 10

    // Blanks separate values like commas, and a changed colour is written back with commas.
    QTest::newRow("blanks") << "20 30 40" << "20,30,40" << "10,20,30";
    // The fraction after blue is ignored: 12.5 is read as 12, so darker by 10 gives 2.
    QTest::newRow("fraction after blue") << "20,30,12.5" << "20,30,12" << "10,20,2";
    QTest::newRow("sign and zeros") << "+20,030,40" << "20,30,40" << "10,20,30";
    // Values the game does not read as a colour stay as they are.
    QTest::newRow("fraction stops the reading") << "9.5,1,2" << "" << "9.5,1,2";
    QTest::newRow("above 255") << "300,20,30" << "" << "300,20,30";
}

void TestColourCommands::valuesAsTheGameReadsThem()
{
    QFETCH(QString, rgb);
    QFETCH(QString, copied);
    QFETCH(QString, darker);

    CarcolsModel m = model();
    m.ColourTable[2].rgb = rgb;
    ColourStatus s = m.CopyRGB(QStringLiteral("sky"), QStringLiteral("2"));
    QCOMPARE(s.kind, copied.isEmpty() ? QStringLiteral("error") : QStringLiteral("info"));
    QCOMPARE(m.ColourTable[0].rgb, copied.isEmpty() ? QStringLiteral("30,100,255") : copied);
    s = m.MakeDarker(QStringLiteral("10"));
    QCOMPARE(m.ColourTable[2].rgb, darker);
    // The status names a skipped colour, here the one called '2', exactly when that colour was not
    // changed.
    QCOMPARE(s.text.contains(QStringLiteral("'2'")), darker == rgb);
}

// The tests need no GUI application. The moc include is required because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestColourCommands)
#include "tst_colourcommands.moc"
