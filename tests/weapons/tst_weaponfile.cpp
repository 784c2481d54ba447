/*
 * Tests that WeaponModel reads and writes the weapon data file as the game does. The tests cover
 * loading text into at most kWeaponSlots records, splitting each line into 22 columns, where
 * reading stops, which edits a save refuses, the written tab layout, and the helpers that read and
 * set flag bits. Many cases also run game::readWeapons on the original and the written text, and
 * robust::checkWeaponFile on the input. For both, an empty QString result is the pass condition.
 * Every test builds its own model, so the tests can run in any order.
 */
#include "platform/model/settings.h"
#include "robustness/formatchecks.h"
#include "shell/model/miscfunctions.h"
#include "support/gamereading.h"
#include "support/testenv.h"
#include "weapons/model/weaponfile.h"
#include "weapons/model/weaponflags.h"
#include "weapons/model/weaponmodel.h"
#include "weapontestdata.h"

#include <QtTest>

#include <memory>

using namespace tq;
using tq::test::crlfLines;
using tq::test::TestEnv;
using tq::test::weaponColumns;
using tq::test::weaponLine;
using F = WeaponRecord::Field;

namespace {

// A fixed date keeps the written header the same on every run. writerLayout expects this exact
// text in its first line.
const QString kDate = QStringLiteral("03/08/2002 09:05:07");

// Writes the model with version "V1.2" and kDate. On a refusal it only warns and returns the text
// as fileText left it, so the failure shows up in the caller's later comparisons.
QString saved(const WeaponModel &model)
{
    QString text, error;
    if (!model.fileText(QStringLiteral("V1.2"), kDate, text, error))
        qWarning("unexpected refusal: %s", qPrintable(error));
    return text;
}

// Loads with an empty second argument and the name "weapon.dat". That name is the one quoted in
// load errors, such as "Cannot read 'weapon.dat': …". The error is copied out only when the caller
// asks for it.
bool load(WeaponModel &model, const QString &text, QString *error = nullptr)
{
    QString e;
    const bool ok = model.load(text, {}, e, QStringLiteral("weapon.dat"));
    if (error)
        *error = e;
    return ok;
}

// Copies a record's fields into a QStringList, so QCOMPARE can compare and print whole rows at
// once.
QStringList fields(const WeaponRecord &r)
{
    return QStringList(r.fields.begin(), r.fields.end());
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data supplies the rows for the slot of
// the same name without the suffix.
class TestWeaponFile : public QObject
{
    Q_OBJECT

private slots:
    void readsFixture();
    void roundTripOfFixture();
    void readsLines_data();
    void readsLines();
    void splitsWhereTheGameSplits_data();
    void splitsWhereTheGameSplits();
    void loadFailures_data();
    void loadFailures();
    void fullTable();
    void parseWeaponLine();
    void writerLayout();
    void columnTabsMatchPadField();
    void refusedSave_data();
    void refusedSave();
    void typedNumbers_data();
    void typedNumbers();
    void readTextsStayAsRead();
    void readsAsTheGame_data();
    void readsAsTheGame();
    void removedNamesRoundTrip_data();
    void removedNamesRoundTrip();
    void flags_data();
    void flags();
    void settingAFlag_data();
    void settingAFlag();
    void targetPaths();
};

void TestWeaponFile::readsFixture()
{
    QString text, error;
    QVERIFY(readTextFile(TestEnv::fixture(QStringLiteral("game/data/weapon.dat")), text, error));
    WeaponModel model;
    QVERIFY2(load(model, text, &error), qPrintable(error));
    // The fixture holds 13 weapons. The check on slot 13 below shows that the slot after the last
    // one read stays unnamed.
    QCOMPARE(model.count, 13);
    QCOMPARE(model.weapon(0)[F::Name], QStringLiteral("Unarmed"));
    QCOMPARE(model.weapon(0)[F::ModelId], QStringLiteral("-1"));
    // Splitting the expected row on single blanks gives the 22 columns, which are compared in
    // order against the record's fields.
    QCOMPARE(fields(model.weapon(2)),
             QStringLiteral("Colt45 INSTANT_HIT 32.0 250 400 17 26 0.0 0.0 0.0 0.0 0.11 0.81 0.02 WEAPON_hgun_body "
                            "null 6.0 15.0 7.0 7.0 172 264")
                 .split(u' '));
    QCOMPARE(model.weapon(8)[F::Name], QStringLiteral("RocketLauncher"));
    // Flags is held as the text read from the file, not as a number.
    QCOMPARE(model.weapon(8)[F::Flags], QStringLiteral("1536"));
    QCOMPARE(model.weapon(12)[F::Name], QStringLiteral("Detonator"));
    QVERIFY(!model.weapon(13).isNamed());
}

void TestWeaponFile::roundTripOfFixture()
{
    QString text, error;
    QVERIFY(readTextFile(TestEnv::fixture(QStringLiteral("game/data/weapon.dat")), text, error));
    WeaponModel model;
    QVERIFY(load(model, text));
    // The round trip checks three things. The written text reads back to the same fields in every
    // slot. Writing it again gives identical text. The game reads the written text as it reads the
    // fixture.
    const QString written = saved(model);
    WeaponModel again;
    QVERIFY(load(again, written, &error));
    QCOMPARE(again.count, model.count);
    // The loop walks all kWeaponSlots slots, so empty slots past count must also match.
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        QCOMPARE(fields(again.weapon(slot)), fields(model.weapon(slot)));
    // Written again, the file does not change, and it reads to the game as the fixture does.
    QCOMPARE(saved(again), written);
    // toLatin1 is used because the game reads single bytes.
    QCOMPARE(game::compare(game::readWeapons(text.toLatin1()), game::readWeapons(written.toLatin1())), QString());
}

void TestWeaponFile::readsLines_data()
{
    // Each row gives a file text, the names expected in slot order, and the Flags of the last
    // weapon read. lastFlags is unused when no weapon is read.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("lastFlags");

    // As the rows use it, weaponLine's second argument is the Flags column and its third is the
    // separator. With no Flags given, the line's Flags is "264".
    const QString colt = weaponLine(QStringLiteral("Colt45"));
    QTest::newRow("trailing tab is no column") << crlfLines({colt + u'\t'}) << QStringList{"Colt45"} << "264";
    QTest::newRow("indentation keeps the name")
        << crlfLines({QStringLiteral(" \t") + colt}) << QStringList{"Colt45"} << "264";
    // "~" is part of a column, as for the game.
    QTest::newRow("tilde before the name")
        << crlfLines({QStringLiteral(" ~") + colt}) << QStringList{"~Colt45"} << "264";
    QTest::newRow("blanks and tabs mixed")
        << crlfLines({weaponLine(QStringLiteral("Uzi"), QStringLiteral("8"), QStringLiteral(" \t  "))})
        << QStringList{"Uzi"} << "8";
    QTest::newRow("tilde inside columns") << crlfLines({weaponLine(QStringLiteral("U~zi"), QStringLiteral("1~6"))})
                                          << QStringList{"U~zi"} << "1~6";
    // Columns after the 22nd are ignored rather than refused.
    QTest::newRow("more columns are dropped")
        << crlfLines({colt + QStringLiteral("\textra\tmore")}) << QStringList{"Colt45"} << "264";
    QTest::newRow("comments, empty lines and the marker are skipped")
        << crlfLines({"# A\t\tB", "", colt, "ENDWEAPONDATA", "#ENDWEAPONDATA"}) << QStringList{"Colt45"} << "264";
    QTest::newRow("indented comment and blank-only line")
        << crlfLines({"  \t# note", colt, " \t ", weaponLine(QStringLiteral("Uzi"), QStringLiteral("2"))})
        << QStringList{"Colt45", "Uzi"} << "2";
    // Reading ends at a line beginning with the marker, indented or not.
    const QString uzi = weaponLine(QStringLiteral("Uzi"), QStringLiteral("1"));
    QTest::newRow("a data line after the marker is not read")
        << crlfLines({colt, "", "ENDWEAPONDATA", uzi}) << QStringList{"Colt45"} << "264";
    // The marker is matched as a prefix, so a trailing blank or extra letters still end the
    // reading.
    QTest::newRow("marker with a blank") << crlfLines({colt, "ENDWEAPONDATA ", uzi}) << QStringList{"Colt45"} << "264";
    QTest::newRow("marker with more") << crlfLines({colt, "ENDWEAPONDATAX", uzi}) << QStringList{"Colt45"} << "264";
    QTest::newRow("indented marker") << crlfLines({colt, " \tENDWEAPONDATA", uzi}) << QStringList{"Colt45"} << "264";
    // Only LF ends a line: a lone CR stays inside it, where it separates
    // fields as a blank does; what follows the 22nd is no column.
    QTest::newRow("lone CR stays inside its line")
        << (colt + u'\r' + weaponLine(QStringLiteral("Uzi"), QStringLiteral("2")) + u'\n')
        << QStringList{"Colt45"} << "264";
    // A file with no weapon lines, or no text at all, loads with count 0 and is not an error.
    QTest::newRow("no weapon lines") << crlfLines({"#", "", "ENDWEAPONDATA"}) << QStringList{} << "";
    QTest::newRow("empty file") << QString() << QStringList{} << "";
}

void TestWeaponFile::readsLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, lastFlags);
    WeaponModel model;
    QString error;
    QVERIFY2(load(model, text, &error), qPrintable(error));
    // count must equal the number of names, so a dropped or extra line fails here.
    QCOMPARE(model.count, names.size());
    for (int slot = 0; slot < names.size(); ++slot)
        QCOMPARE(model.weapon(slot)[F::Name], names[slot]);
    if (!names.isEmpty()) {
        const WeaponRecord &last = model.weapon(static_cast<int>(names.size() - 1));
        QCOMPARE(last[F::Flags], lastFlags);
        // Animation1 is column P. Checking it confirms that indentation, tildes and separators
        // shifted no column.
        QCOMPARE(last[F::Animation1], QStringLiteral("WEAPON_hgun_body"));
    }
    // The robustness check must accept every text the model reads.
    QCOMPARE(robust::checkWeaponFile(text.toLatin1()), QString());
}

void TestWeaponFile::splitsWhereTheGameSplits_data()
{
    // Colt45's line, its columns apart as the game reads them: fields split at
    // every byte sscanf skips, and the line starts after every byte up to the
    // blank. Each reads as the plain line does.
    QTest::addColumn<QString>("line");
    QStringList c = weaponColumns(QStringLiteral("Colt45"));
    // Turns a field and the one after it into a single tab-free column joined by separator,
    // leaving 21 columns. For example, apart(F::Range, "\f") gives "…\t30.0\f250\t400…", so only a
    // split at the form feed restores Range "30.0" and FiringRate "250".
    const auto apart = [&](int field, const QString &separator) {
        QStringList joined = c;
        joined[field] += separator + joined.takeAt(field + 1);
        return joined.join(u'\t');
    };
    // One more column at the end, so that a missed split still gives 22.
    QTest::newRow("form feed between Range and FiringRate") << apart(F::Range, "\f") + QStringLiteral("\t1");
    QTest::newRow("vertical tab between Range and FiringRate") << apart(F::Range, "\v") + QStringLiteral("\t1");
    QTest::newRow("CR between Range and FiringRate") << apart(F::Range, "\r") + QStringLiteral("\t1");
    QTest::newRow("form feed after the name") << apart(F::Name, "\f") + QStringLiteral("\t1");
    QTest::newRow("form feed before Flags") << apart(F::ModelId, "\f") + QStringLiteral("\t1");
    // Every field is separated by all five bytes: blank, tab, vertical tab, form feed and CR.
    QTest::newRow("every separator between every field") << c.join(QStringLiteral(" \t\v\f\r"));
    QTest::newRow("form feed after the last field") << c.join(u'\t') + QStringLiteral("\f");
    const QString plain = c.join(u'\t');
    QTest::newRow("vertical tab before the name") << u'\v' + plain;
    QTest::newRow("form feed before the name") << u'\f' + plain;
    QTest::newRow("CR before the name") << u'\r' + plain;
    QTest::newRow("byte 0x01 before the name") << QChar(0x01) + plain;
    QTest::newRow("byte 0x1f before the name") << QChar(0x1f) + plain;
    // Leads the line with every byte from 0x01 to 0x20 except LF, because LF would end the line.
    QTest::newRow("every byte up to the blank before the name") << [&] {
        QString lead;
        for (char16_t b = 0x01; b <= 0x20; ++b) {
            if (b != u'\n')
                lead += QChar(b);
        }
        return lead + plain;
    }();
}

void TestWeaponFile::splitsWhereTheGameSplits()
{
    QFETCH(QString, line);
    // A second line follows, to show the first line neither takes in nor breaks the line after it.
    const QString text = crlfLines({line, weaponLine(QStringLiteral("Uzi"), QStringLiteral("2"))});
    WeaponModel model;
    QString error;
    QVERIFY2(load(model, text, &error), qPrintable(error));
    QCOMPARE(model.count, 2);
    // Colt45 must read exactly as its plain tab-joined line would.
    QCOMPARE(fields(model.weapon(0)), weaponColumns(QStringLiteral("Colt45")));
    QCOMPARE(fields(model.weapon(1)), weaponColumns(QStringLiteral("Uzi"), QStringLiteral("2")));
    QCOMPARE(robust::checkWeaponFile(text.toLatin1()), QString());
}

void TestWeaponFile::loadFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString colt = weaponLine(QStringLiteral("Colt45"));
    QStringList twentyOne = weaponColumns(QStringLiteral("Colt45"));
    twentyOne.removeLast();
    QTest::newRow("21 columns") << crlfLines({"#", twentyOne.join(u'\t') + u'\t'})
                                << "Cannot read 'weapon.dat': line 2 has 21 of the 22 columns of a weapon";
    // With "~" between fields the whole line is one column, so the error reports 1 of 22.
    QTest::newRow("tilde is no separator") << crlfLines({weaponLine(QStringLiteral("Uzi"), QStringLiteral("1"), "~")})
                                           << "Cannot read 'weapon.dat': line 1 has 1 of the 22 columns of a weapon";
    QStringList lines;
    for (int i = 0; i < kWeaponSlots + 1; ++i)
        lines << weaponLine(QStringLiteral("W%1").arg(i));
    QTest::newRow("weapon 102") << crlfLines(lines)
                                << "Cannot read 'weapon.dat': line 102 holds weapon 102, and the editor holds at most "
                                   "101 weapons";
}

void TestWeaponFile::loadFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    WeaponModel model;
    // The model first holds one weapon, "Kept", so the checks after the failed load can show
    // nothing was replaced.
    QVERIFY(load(model, crlfLines({weaponLine(QStringLiteral("Kept"))})));
    QString e;
    QVERIFY(!load(model, text, &e));
    QCOMPARE(e, error);
    // A failed load leaves the model as it was.
    QCOMPARE(model.count, 1);
    QCOMPARE(model.weapon(0)[F::Name], QStringLiteral("Kept"));
    QVERIFY(!model.weapon(1).isNamed());
}

void TestWeaponFile::fullTable()
{
    QStringList lines;
    // Exactly kWeaponSlots lines, which is the most a load accepts. Slot 100 is the last one.
    for (int i = 0; i < kWeaponSlots; ++i)
        lines << weaponLine(QStringLiteral("W%1").arg(i));
    WeaponModel model;
    QVERIFY(load(model, crlfLines(lines)));
    QCOMPARE(model.count, kWeaponSlots);
    QCOMPARE(model.weapon(100)[F::Name], QStringLiteral("W100"));
    // A second load over a full table replaces every slot.
    QVERIFY(load(model, crlfLines({weaponLine(QStringLiteral("Only"))})));
    QCOMPARE(model.count, 1);
    // After the smaller load, slot 100 must be empty again, not left over from the full table.
    QVERIFY(!model.weapon(100).isNamed());
}

void TestWeaponFile::parseWeaponLine()
{
    // The table is built directly so ParseWeaponLine can be called on a chosen zero-based slot.
    auto table = std::make_unique<WeaponTable>();
    QString error;
    // On reading, "Removed_[…]" in the name column becomes "Removed […]". removedNamesRoundTrip
    // covers the other direction.
    QVERIFY(ParseWeaponLine(*table, 100, weaponLine(QStringLiteral("Removed_[Uzi]"), QStringLiteral("8")), error));
    QCOMPARE((*table)[100][F::Name], QStringLiteral("Removed [Uzi]"));
    QCOMPARE((*table)[100][F::Flags], QStringLiteral("8"));
    // Slot 101 is past the end. The message counts weapons from 1, so it says weapon 102.
    QVERIFY(!ParseWeaponLine(*table, 101, weaponLine(QStringLiteral("Colt45")), error));
    QCOMPARE(error, QStringLiteral("holds weapon 102, and the editor holds at most 101 weapons"));
    // A short line leaves the slot as it was.
    QVERIFY(!ParseWeaponLine(*table, 100, QStringLiteral("Colt45 MELEE 1.0"), error));
    QCOMPARE(error, QStringLiteral("has 3 of the 22 columns of a weapon"));
    QCOMPARE((*table)[100][F::Name], QStringLiteral("Removed [Uzi]"));
}

void TestWeaponFile::writerLayout()
{
    WeaponModel model;
    QStringList sniper = weaponColumns(QStringLiteral("SniperRifle"), QStringLiteral("1"));
    sniper[F::Animation1] = QStringLiteral("WEAPON_sniper");
    sniper[F::FireType] = QStringLiteral("MELEE");
    sniper[F::Animation2] = QStringLiteral("KICK_floor");
    // The "# between" comment is not kept in the output. The sniper line uses blanks as separators
    // and is written back with tabs.
    QVERIFY(load(model, crlfLines({weaponLine(QStringLiteral("Colt45")), "# between", sniper.join(u' ')})));
    // The edit goes straight through operator[]. The written line shows it as "12.5" in column G.
    model.weapon(0)[F::Damage] = QStringLiteral("12.5");
    QString text, error;
    QVERIFY(model.fileText(QStringLiteral("V1.2"), kDate, text, error));
    // Layout: a header line with version and date, a "#" line, a column-letter line, one
    // tab-separated line per weapon ending in a tab and CRLF, an empty line, then the marker.
    // Short values get two tabs in some columns: "Colt45\t\t" against "SniperRifle\t", "MELEE\t\t"
    // against "INSTANT_HIT\t", and "null\t\t" against "KICK_floor\t".
    const QString expected = QStringLiteral(
        "# Generated By Tarnquill V1.2 On 03/08/2002 09:05:07\r\n"
        "#\r\n"
        "# A\t\tB\t\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\tP\t\t\tQ\t\tR\tS\tT\tU\tV\tW\t\r\n"
        "Colt45\t\tINSTANT_HIT\t30.0\t250\t400\t17\t12.5\t0.0\t0.0\t0.0\t0.0\t0.1\t0.8\t0.05\tWEAPON_hgun_body\t"
        "null\t\t6.0\t15.0\t7.0\t7.0\t172\t264\t\r\n"
        "SniperRifle\tMELEE\t\t30.0\t250\t400\t17\t25\t0.0\t0.0\t0.0\t0.0\t0.1\t0.8\t0.05\tWEAPON_sniper\t\t"
        "KICK_floor\t6.0\t15.0\t7.0\t7.0\t172\t1\t\r\n"
        "\r\n"
        "ENDWEAPONDATA\r\n");
    QCOMPARE(text, expected);
}

void TestWeaponFile::columnTabsMatchPadField()
{
    // The writer's tab rule is PadField's with sepMode 1 for the column's class.
    const auto classOf = [](int field) {
        // Name, FireType and Animation2 use class 0, Animation1 uses class 2, and every other
        // column uses class 1.
        if (field == F::Name || field == F::FireType || field == F::Animation2)
            return 0;
        return field == F::Animation1 ? 2 : 1;
    };
    // Lengths from 1 to 20 step across the widths at which PadField changes its tab count.
    for (int length = 1; length <= 20; ++length) {
        WeaponRecord r;
        for (int k = 0; k < WeaponRecord::kFieldCount; ++k)
            r[k] = QString(length, QChar(u'a' + k));
        QString expected;
        for (int k = 0; k < WeaponRecord::kFieldCount; ++k)
            expected += PadField(r[k], classOf(k), 1);
        QCOMPARE(weaponDataLine(r), expected);
    }
}

void TestWeaponFile::refusedSave_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    // Errors name the weapon and its zero-based slot in brackets, then the field and its column
    // letter.
    const QString where = QStringLiteral("'weapon.dat' was not saved: weapon 'Uzi' [1], ");
    QTest::newRow("empty field") << int(F::Damage) << "" << where + "Damage (column G) is empty";
    QTest::newRow("empty Animation1") << int(F::Animation1) << "" << where + "Animation1 (column P) is empty";
    QTest::newRow("blank") << int(F::Range) << "3 0" << where + "Range (column C) holds a blank";
    QTest::newRow("tab") << int(F::Flags) << "2\t" << where + "Flags (column W) holds a tab";
    // A number field the player changed must hold a number the game reads.
    QTest::newRow("letters in a number") << int(F::ModelId) << "abc"
                                         << where + "ModelId (column V) holds 'abc', which is no number the game reads";
    // The message shows only the first 20 characters of the value, followed by "...".
    QTest::newRow("too large for the game") << int(F::Speed) << QString(300, u'9')
                                            << where + "Speed (column H) holds '99999999999999999999...', which is no "
                                                       "number the game reads";
    QTest::newRow("comma as decimal sign") << int(F::Range) << "1,5"
                                           << where + "Range (column C) holds '1,5', which is no number the game reads";
    // The Name edit changes the weapon named in the prefix as well, so this row spells out the
    // whole message.
    QTest::newRow("name ending the reading") << int(F::Name) << "ENDWEAPONDATA2"
                                             << "'weapon.dat' was not saved: weapon 'ENDWEAPONDATA2' [1], Name (column A) "
                                                "begins with 'ENDWEAPONDATA', which ends the game's reading";
    // A whole-number field the player changed must hold a whole number the
    // game reads as written: it would read "30.5" as 30 and ".5" as the Speed.
    const QString notWhole = QStringLiteral(
        "holds '%1', which is no whole number the game reads: it takes digits only, from -2147483648 to 2147483647");
    QTest::newRow("fraction in Damage") << int(F::Damage) << "30.5" << where + "Damage (column G) " + notWhole.arg("30.5");
    QTest::newRow("exponent in ClipSize") << int(F::ClipSize) << "1e3"
                                          << where + "ClipSize (column F) " + notWhole.arg("1e3");
    QTest::newRow("point in FiringRate") << int(F::FiringRate) << "250.0"
                                         << where + "FiringRate (column D) " + notWhole.arg("250.0");
    QTest::newRow("past the largest in ReloadTime")
        << int(F::ReloadTime) << "2147483648" << where + "ReloadTime (column E) " + notWhole.arg("2147483648");
    QTest::newRow("below the smallest in ModelId")
        << int(F::ModelId) << "-2147483649" << where + "ModelId (column V) " + notWhole.arg("-2147483649");
    QTest::newRow("fraction in Flags") << int(F::Flags) << "-0.5" << where + "Flags (column W) " + notWhole.arg("-0.5");
    // A sign alone fails the general number check before the whole-number rule applies.
    QTest::newRow("sign alone in Damage") << int(F::Damage) << "-"
                                          << where + "Damage (column G) holds '-', which is no number the game reads";
    QTest::newRow("line break") << int(F::ModelId) << "17\n2" << where + "ModelId (column V) holds a line break";
    QTest::newRow("not single-byte") << int(F::Spread) << QStringLiteral("0.1\u20ac")
                                     << where + QStringLiteral("Spread (column K) holds the character '\u20ac', which the file cannot hold");
}

void TestWeaponFile::refusedSave()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, error);
    WeaponModel model;
    QVERIFY(load(model, crlfLines({weaponLine(QStringLiteral("Colt45")), weaponLine(QStringLiteral("Uzi"))})));
    // The value goes in through edit. readTextsStayAsRead shows the same kinds of text saving when
    // they come from the file instead.
    model.weapon(1).edit(field, value);
    // text starts as "untouched" so the refusal is checked on e alone.
    QString text = QStringLiteral("untouched"), e;
    QVERIFY(!model.fileText(QStringLiteral("V1.2"), kDate, text, e, QStringLiteral("weapon.dat")));
    QCOMPARE(e, error);
}

void TestWeaponFile::typedNumbers_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("whole number") << int(F::ModelId) << "173";
    QTest::newRow("negative whole number") << int(F::ModelId) << "-1";
    // A leading "+" is accepted in a whole-number field. "1e3" passes in Range here, though
    // ClipSize refuses it, and "-0.5" passes in Speed, though Flags refuses it.
    QTest::newRow("signed whole number") << int(F::Damage) << "+30";
    QTest::newRow("the largest whole number") << int(F::ClipSize) << "2147483647";
    QTest::newRow("the smallest whole number") << int(F::ReloadTime) << "-2147483648";
    QTest::newRow("point") << int(F::Speed) << "-0.5";
    QTest::newRow("exponent") << int(F::Range) << "1e3";
    QTest::newRow("letters in the fire type") << int(F::FireType) << "MYTYPE";
    QTest::newRow("letters in an animation") << int(F::Animation2) << "WEAPON_x";
}

void TestWeaponFile::typedNumbers()
{
    // Numbers the game reads, and texts in the fields that are no numbers, save.
    QFETCH(int, field);
    QFETCH(QString, value);
    WeaponModel model;
    QVERIFY(load(model, crlfLines({weaponLine(QStringLiteral("Colt45"))})));
    model.weapon(0).edit(field, value);
    QString text, e;
    QVERIFY2(model.fileText(QStringLiteral("V1.2"), kDate, text, e), qPrintable(e));
    // The value followed by a tab shows it was written whole, as its own column.
    QVERIFY(text.contains(value + u'\t'));
}

void TestWeaponFile::readTextsStayAsRead()
{
    // A number field that holds no number in the file is written as it was read.
    QStringList columns = weaponColumns(QStringLiteral("Colt45"));
    columns[F::ModelId] = QStringLiteral("abc");
    columns[F::Speed] = QString(300, u'9');
    // Whole-number fields that hold a fraction or an exponent, too.
    columns[F::Damage] = QStringLiteral("26.5");
    columns[F::ClipSize] = QStringLiteral("1e3");
    WeaponModel model;
    QVERIFY(load(model, crlfLines({columns.join(u'\t')})));
    const QString text = saved(model);
    QVERIFY(text.contains(QStringLiteral("\tabc\t")));
    QVERIFY(text.contains(u'\t' + QString(300, u'9') + u'\t'));
    // ClipSize is column F and Damage is column G, so the two stay next to each other as read:
    // "1e3", then "26.5".
    QVERIFY(text.contains(QStringLiteral("\t1e3\t26.5\t")));
}

void TestWeaponFile::readsAsTheGame_data()
{
    QTest::addColumn<QString>("text");
    // afterEnd is compared with everything the save writes after its first
    // "\r\nENDWEAPONDATA\r\n".
    QTest::addColumn<QString>("afterEnd"); // what the save writes after its own end line

    const QString colt = weaponLine(QStringLiteral("Colt45"));
    const QString uzi = weaponLine(QStringLiteral("Uzi"), QStringLiteral("2"));
    // Lines after the marker are kept exactly, with their CRLFs, after the save's own end line.
    QTest::newRow("lines after the marker") << crlfLines({colt, "ENDWEAPONDATA", uzi, "# later"})
                                            << uzi + QStringLiteral("\r\n# later\r\n");
    QTest::newRow("marker with a blank, LF only")
        << (colt + QStringLiteral("\nENDWEAPONDATA \n") + uzi) << uzi;
    QTest::newRow("blank-only lines, indented comments")
        << crlfLines({" \t ", "\t# Colt", colt, "", "  ", " # Uzi", uzi}) << QString();
    QTest::newRow("indented, blanks and tabs mixed")
        << crlfLines({QStringLiteral("  ") + weaponLine(QStringLiteral("Bat"), QStringLiteral("0"), QStringLiteral(" \t "))})
        << QString();
    QStringList wide = weaponColumns(QStringLiteral("RocketLauncher"));
    wide[F::Damage] = QStringLiteral("1234567890.0987654321");
    wide[F::Animation1] = QStringLiteral("WEAPON_a_very_long_animation_name");
    QTest::newRow("wide values") << crlfLines({wide.join(u' ')}) << QString();
    QTest::newRow("tilde inside columns") << crlfLines({weaponLine(QStringLiteral("U~zi"), QStringLiteral("1~6"))})
                                          << QString();
    // The lone CR does not end the comment, so the Uzi line stays inside it and only Colt45 is
    // read.
    QTest::newRow("lone CR in a comment") << crlfLines({QStringLiteral("# note\r") + uzi, colt}) << QString();
    QTest::newRow("more columns") << crlfLines({colt + QStringLiteral(" extra")}) << QString();
    // A control byte the game does not skip is part of its field; in a
    // number it ends the game's reading of the line there.
    QStringList control = weaponColumns(QStringLiteral("Col\x01t45"));
    control[F::Animation2] = QStringLiteral("\x1fnull");
    QTest::newRow("control bytes inside words") << crlfLines({control.join(u'\t')}) << QString();
    // The control byte after Range's digits stays in the field, and the file must still read the
    // same to the game after a save.
    control[F::Range] = QStringLiteral("30.0\x01");
    QTest::newRow("control byte after a number") << crlfLines({control.join(u'\t')}) << QString();
    QTest::newRow("vertical tab and form feed in a comment and a blank line")
        << crlfLines({QStringLiteral("\v# note"), QStringLiteral("\f\v"), colt}) << QString();
    // The game keeps the last of the two; the save lists both, as read.
    QTest::newRow("a name listed twice")
        << crlfLines({colt, uzi, weaponLine(QStringLiteral("Colt45"), QStringLiteral("0"))}) << QString();
    // A form feed before the marker still ends the reading, so the Uzi line after it is kept as
    // trailing text.
    QTest::newRow("marker after a form feed") << crlfLines({colt, QStringLiteral("\fENDWEAPONDATA"), uzi})
                                              << uzi + QStringLiteral("\r\n");
}

void TestWeaponFile::readsAsTheGame()
{
    // A file the game reads opens, and saving it changes nothing the game reads.
    QFETCH(QString, text);
    QFETCH(QString, afterEnd);
    WeaponModel model;
    QString error;
    QVERIFY2(load(model, text, &error), qPrintable(error));
    const QString written = saved(model);
    QVERIFY(!written.isEmpty());
    // The game must read the same weapons from the original and from the saved text.
    QCOMPARE(game::compare(game::readWeapons(text.toLatin1()), game::readWeapons(written.toLatin1())), QString());
    const QString end = QStringLiteral("\r\nENDWEAPONDATA\r\n");
    // Everything after the save's first end marker must equal afterEnd.
    QCOMPARE(written.mid(written.indexOf(end) + end.size()), afterEnd);
    // Read and written again, the file does not change.
    WeaponModel again;
    QVERIFY2(load(again, written, &error), qPrintable(error));
    // A second load and save must give identical text, so a save is a fixed point.
    QCOMPARE(saved(again), written);
    QCOMPARE(robust::checkWeaponFile(text.toLatin1()), QString());
}

void TestWeaponFile::removedNamesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    // The columns are: the name set in the model, the text written in column A, and the name read
    // back.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    // Blanks in a name are written as underscores. On reading, the underscore after "Removed" at
    // the start of a "Removed_[…]" name turns back into a blank.
    QTest::newRow("removed") << "Removed [Colt45]" << "Removed_[Colt45]" << "Removed [Colt45]";
    QTest::newRow("removed twice") << "Removed [Removed [Colt45]]" << "Removed_[Removed_[Colt45]]"
                                   << "Removed [Removed [Colt45]]";
    QTest::newRow("renamed with blanks") << "Big Gun" << "Big_Gun" << "Big_Gun";
    // Only the underscore after "Removed" turns back into a blank. The one inside "Big_Gun" stays.
    QTest::newRow("renamed and removed") << "Removed [Big Gun]" << "Removed_[Big_Gun]" << "Removed [Big_Gun]";
    // Without a closing bracket the name is not treated as removed, and it is written and read
    // unchanged.
    QTest::newRow("no closing bracket") << "Removed_[Colt45" << "Removed_[Colt45" << "Removed_[Colt45";
    QTest::newRow("mark alone") << "Removed_[" << "Removed_[" << "Removed_[";
    QTest::newRow("underscore names stay") << "Colt_45" << "Colt_45" << "Colt_45";
}

void TestWeaponFile::removedNamesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    WeaponModel model;
    QVERIFY(load(model, crlfLines({weaponLine(QStringLiteral("Colt45"))})));
    model.weapon(0)[F::Name] = name;
    const QString text = saved(model);
    // "\n" before and a tab after place the written name at the start of a line, as column A.
    QVERIFY2(text.contains(u'\n' + written + u'\t'), qPrintable(text));
    WeaponModel again;
    QString error;
    QVERIFY2(load(again, text, &error), qPrintable(error));
    QCOMPARE(again.weapon(0)[F::Name], readBack);
    // Every other field stays in its column.
    QCOMPARE(again.weapon(0)[F::Flags], QStringLiteral("264"));
    QCOMPARE(again.weapon(0)[F::FireType], QStringLiteral("INSTANT_HIT"));
}

void TestWeaponFile::flags_data()
{
    QTest::addColumn<QString>("flags");
    // The names must appear in the order of kWeaponFlagBits, which runs from bit 1024 down to bit
    // 1. For example, 264 = 256 + 8 ticks chkfirstperson and chkrandomspeed.
    QTest::addColumn<QStringList>("ticked");
    QTest::newRow("0") << "0" << QStringList{};
    QTest::newRow("264") << "264" << QStringList{"chkfirstperson", "chkrandomspeed"};
    QTest::newRow("1536") << "1536" << QStringList{"chkthrow", "chkheavy"};
    // Only the low 11 bits have boxes, so 4096 ticks none, 2047 ticks all, and -2048, whose low 11
    // bits are clear, ticks none.
    QTest::newRow("4096 shows no bit") << "4096" << QStringList{};
    QTest::newRow("4097") << "4097" << QStringList{"chkgravity"};
    const QStringList all{"chkthrow",  "chkheavy",    "chkfirstperson", "chkcanaimwitharm", "chkcanaim",   "chkexplodes",
                          "chkexpands", "chkrandomspeed", "chkdissipates", "chkslowsdown",   "chkgravity"};
    QTest::newRow("2047") << "2047" << all;
    QTest::newRow("-1 is every bit") << "-1" << all;
    QTest::newRow("-2048 shows no bit") << "-2048" << QStringList{};
    // The bits of the whole number the game reads: a sign and digits, up to
    // the first other character, in 32 bits.
    QTest::newRow("whole with a point") << "264.0" << QStringList{"chkfirstperson", "chkrandomspeed"};
    QTest::newRow("a sign") << "+264" << QStringList{"chkfirstperson", "chkrandomspeed"};
    // "26.5" reads 26 = 16 + 8 + 2, which is chkexpands, chkrandomspeed and chkslowsdown.
    QTest::newRow("not whole reads its whole part") << "26.5"
                                                    << QStringList{"chkexpands", "chkrandomspeed", "chkslowsdown"};
    QTest::newRow("exponent reads 1") << "1e3" << QStringList{"chkgravity"};
    QTest::newRow("digits grouped read 1") << "1,024" << QStringList{"chkgravity"};
    QTest::newRow("not a number") << "abc" << QStringList{};
    // 70000 = 65536 + 4096 + 256 + 64 + 32 + 16, so the boxes ticked are those for 256, 64, 32 and
    // 16.
    QTest::newRow("beyond 16 bits") << "70000"
                                    << QStringList{"chkfirstperson", "chkcanaim", "chkexplodes", "chkexpands"};
    QTest::newRow("40000") << "40000" << QStringList{"chkthrow", "chkcanaim"};
    // -32769 in 32 bits clears only bit 15, so all 11 low bits are set and every box is ticked.
    QTest::newRow("-32769") << "-32769" << all;
    QTest::newRow("empty") << "" << QStringList{};
}

void TestWeaponFile::flags()
{
    QFETCH(QString, flags);
    QFETCH(QStringList, ticked);
    QStringList got;
    // The loop walks the table in order, which fixes the order of got.
    for (const WeaponFlagBit &b : kWeaponFlagBits) {
        if (weaponFlagTicked(flags, b.bit))
            got << QLatin1String(b.box);
    }
    QCOMPARE(got, ticked);
}

void TestWeaponFile::settingAFlag_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("result");
    // Clearing 512 from 1536 leaves 1024.
    QTest::newRow("clear heavy of 1536") << "1536" << 512 << false << "1024";
    QTest::newRow("tick gravity of 264") << "264" << 1 << true << "265";
    QTest::newRow("unshown bits survive") << "4096" << 2 << true << "4098";
    // -1 with 512 cleared gives -513: the other bits and the sign stay set.
    QTest::newRow("negative keeps its word") << "-1" << 512 << false << "-513";
    // Text that is no number counts as 0, so ticking 64 gives "64".
    QTest::newRow("not a number counts as 0") << "abc" << 64 << true << "64";
    QTest::newRow("highest bit kept") << "-32768" << 1 << true << "-32767";
    // Every bit of the whole number the game reads stays.
    QTest::newRow("beyond 16 bits") << "70000" << 16 << false << "69984";
    QTest::newRow("lowest whole number") << "-2147483648" << 1 << true << "-2147483647";
    // "1e3" reads as 1, so ticking 512 gives "513", written as a plain whole number.
    QTest::newRow("exponent reads 1") << "1e3" << 512 << true << "513";
    QTest::newRow("whole with a point") << "1536.0" << 512 << false << "1024";
}

void TestWeaponFile::settingAFlag()
{
    QFETCH(QString, flags);
    QFETCH(int, bit);
    QFETCH(bool, ticked);
    QFETCH(QString, result);
    QCOMPARE(setWeaponFlag(flags, bit, ticked), result);
}

void TestWeaponFile::targetPaths()
{
    TestEnv env;
    QString path, error;
    // With true, the path is weapon.dat in TestEnv's root directory, and no game folder is needed.
    QVERIFY(weaponTargetPath(true, path, error));
    QCOMPARE(path, env.rootDir() + QStringLiteral("weapon.dat"));
    // With false and no game folder set, the call fails with this message.
    QVERIFY(!weaponTargetPath(false, path, error));
    QCOMPARE(error, QStringLiteral("No game folder is set, so weapon.dat cannot be saved into it"));
    env.setGameFolder();
    // Once the game folder is set, false gives data/weapon.dat inside it.
    QVERIFY(weaponTargetPath(false, path, error));
    QCOMPARE(path, env.gameFile(QStringLiteral("data/weapon.dat")));
}

// Runs the tests without a GUI application. Including the moc file is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWeaponFile)
#include "tst_weaponfile.moc"
