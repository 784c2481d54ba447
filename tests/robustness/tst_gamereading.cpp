// The tests' own reading of the game's files: numbers read as the game reads
// them, so that a save writing a fraction into a whole-number field, or losing
// a mask written in another form, reads otherwise than its input.
#include "support/gamereading.h"

#include <QTest>

using tq::game::Reading;

class tst_GameReading : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void scanLine_data();
    void scanLine();
    void wholeFieldsShiftLaterFields_data();
    void wholeFieldsShiftLaterFields();
};

void tst_GameReading::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    // Both CR LF and a bare LF end a line.
    QTest::newRow("CR LF and LF") << QByteArray("a\r\nb\nc") << QList<QByteArray>{"a", "b", "c"};
    // A CR not followed by LF stays inside the line. The final CR LF adds no empty line after it.
    QTest::newRow("a lone CR stays") << QByteArray("a\rb\r\n") << QList<QByteArray>{"a\rb"};
    // A CR at the very end of the file, with no LF after it, is dropped.
    QTest::newRow("a CR ending the file without LF") << QByteArray("a\r\nb\r") << QList<QByteArray>{"a", "b"};
    // Only the text between the two LFs makes an empty line; nothing after the last LF does.
    QTest::newRow("an empty last line") << QByteArray("a\n\n") << QList<QByteArray>{"a", ""};
}

void tst_GameReading::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(tq::game::lines(bytes), lines);
}

void tst_GameReading::scanLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QStringList>("fields");
    // Letters s, d, x and f read a string, a whole number, a hex number and a float. "+07" reads
    // 7, "0x3f" reads 3F and "1.50" reads 1.5.
    QTest::newRow("forms") << QByteArray("a +07 0x3f 1.50") << QByteArray("sdxf") << QStringList{"a", "7", "3F", "1.5"};
    // d stops at the '.', so "9.5" gives 9 and the next field, an f, reads ".5" as 0.5. The 3 then
    // moves to the third field, and the 4 is left unread.
    QTest::newRow("fraction in a whole field") << QByteArray("9.5 3 4") << QByteArray("dfd")
                                               << QStringList{"9", "0.5", "3"};
    // d reads only the 1 from "1e3". The second d cannot read "e3", so reading stops, and with
    // Rest::WhenStopped the unread text follows as fields.
    QTest::newRow("exponent in a whole field") << QByteArray("1e3 2") << QByteArray("dd") << QStringList{"1", "e3", "2"};
    // The value wraps past 32 bits: 2500000000 - 4294967296 = -1794967296.
    QTest::newRow("past the largest whole number") << QByteArray("2500000000") << QByteArray("d")
                                                   << QStringList{"-1794967296"};
    QTest::newRow("a hex mask in its forms") << QByteArray("0X3F +3f 3F") << QByteArray("xxx")
                                             << QStringList{"3F", "3F", "3F"};
    // An exponent is read in a float; "5e" has no digits after the 'e', so it reads 5.
    QTest::newRow("a float with an exponent") << QByteArray("1.7e2 5e") << QByteArray("ff")
                                              << QStringList{"170", "5"};
    QTest::newRow("every white space separates") << QByteArray("a\f1\v2\r3") << QByteArray("sddd")
                                                 << QStringList{"a", "1", "2", "3"};
    // A control byte other than white space stays inside a field instead of splitting it.
    QTest::newRow("another control byte does not") << QByteArray("a\x01b 1\x012") << QByteArray("sdd")
                                                   << QStringList{"a\x01b", "1", "\x012"};
    QTest::newRow("stops at no number") << QByteArray("a x 3") << QByteArray("sdd") << QStringList{"a", "x", "3"};
}

void tst_GameReading::scanLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, format);
    QFETCH(QStringList, fields);
    // Only the first fields.size() fields are compared, so any further text from the rest of the
    // line is ignored.
    QCOMPARE(tq::game::scanLine(line, format.constData(), tq::game::Rest::WhenStopped).mid(0, fields.size()), fields);
}

// In the files read a line at a time, the rest of a fraction becomes the next
// field: the reading differs from that of the whole number, and the later
// fields move.
void tst_GameReading::wholeFieldsShiftLaterFields_data()
{
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<QByteArray>("fraction");
    QTest::addColumn<int>("file");
    const QByteArray weapon = " 0 %1 1.0 0.0 0.0 0.0 0.0 0.0 0.0 null null 0.0 0.0 0.0 0.0 -1 0\n";
    // Each row pairs a file's line with the same line changed in one field: 9 and 9.5, 50 and
    // 50.5, flags 130 and 1, mask 0x3f and 0, 2 and 2.5, 100000 and 1e5.
    QTest::newRow("weapon.dat damage") << "Colt45 instant_hit 30.0 250 30 17 9" + weapon
                                       << "Colt45 instant_hit 30.0 250 30 17 9.5" + weapon << 0;
    QTest::newRow("pedstats.dat fear") << QByteArray("STAT_A 17.0 7.5 50 50 50 50 1.0 1.0 14\n")
                                       << QByteArray("STAT_A 17.0 7.5 50.5 50 50 50 1.0 1.0 14\n") << 1;
    QTest::newRow("pedstats.dat flags +130") << QByteArray("STAT_A 17.0 7.5 50 50 50 50 1.0 1.0 130\n")
                                             << QByteArray("STAT_A 17.0 7.5 50 50 50 50 1.0 1.0 1\n") << 1;
    QTest::newRow("default.ide ped mask")
        << QByteArray("peds\n25, male01, male01, CIVMALE, STAT_A, man, 0x3f\nend\n")
        << QByteArray("peds\n25, male01, male01, CIVMALE, STAT_A, man, 0\nend\n") << 2;
    QTest::newRow("carcols.dat blue") << QByteArray("col\n1,2,3\nend\n") << QByteArray("col\n1,2.5,3\nend\n") << 3;
    QTest::newRow("handling.cfg money") << QByteArray("CAR 1 2 3 4 5 6 7 85 9 10 11 5 13 14 F P 17 18 0 20 21 22 23 "
                                                      "24 100000 26 27 28 0 1 1\n")
                                        << QByteArray("CAR 1 2 3 4 5 6 7 85 9 10 11 5 13 14 F P 17 18 0 20 21 22 23 "
                                                      "24 1e5 26 27 28 0 1 1\n")
                                        << 4;
}

void tst_GameReading::wholeFieldsShiftLaterFields()
{
    QFETCH(QByteArray, whole);
    QFETCH(QByteArray, fraction);
    QFETCH(int, file);
    using Reader = Reading (*)(const QByteArray &);
    // The `file` column indexes this list: 0 weapon.dat, 1 pedstats.dat, 2 default.ide, 3
    // carcols.dat, 4 handling.cfg.
    const Reader readers[] = {&tq::game::readWeapons, &tq::game::readPedStats, &tq::game::readIde,
                              &tq::game::readCarcols, &tq::game::readHandling};
    const Reader read = readers[file];
    // A non-empty result from compare means the two readings differ.
    QVERIFY(!tq::game::compare(read(whole), read(fraction)).isEmpty());
    // Its own forms read alike: "+130" and "130", "0x3f" and "3F".
    QByteArray other = whole;
    // Each replacement changes only the row whose line holds that text, giving another form of the
    // same value. Rows with no match compare their line with itself.
    other.replace(" 130\n", " +130\n").replace("0x3f", "3F").replace(",2,", ",+2,").replace(" 100000 ", " 100000.0 ");
    QCOMPARE(tq::game::compare(read(whole), read(other)), QString());
}

QTEST_GUILESS_MAIN(tst_GameReading)
#include "tst_gamereading.moc"
