// Reading the path files: which lines draw and where, which files are listed
// and paced as tracks, and each file's colour.
#include "paths/model/pathfile.h"
#include "platform/model/random.h"
#include "support/testenv.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

using namespace tq;
using namespace tq::test;

// Tests the path model's free functions directly, without any window.
class tst_PathFile : public QObject
{
    Q_OBJECT
private slots:
    void readPathPoint_data();
    void readPathPoint();
    void decimalSignIsAlwaysPoint();
    void fileNames_data();
    void fileNames();
    void listPathFiles();
    void coordinateText();
    void colours();
};

void tst_PathFile::readPathPoint_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("used");
    QTest::addColumn<QPoint>("point");

    // Each point is shifted by 3500 in x and 2900 in y and z is ignored: 100 -50 20 gives (3600,
    // 2850).
    QTest::newRow("whole numbers") << "100 -50 20" << true << QPoint(3600, 2850);
    QTest::newRow("top left corner") << "-3500 -2900 0" << true << QPoint(0, 0);
    // Fractions are rounded down, not toward zero: -0.5 becomes -1, so 3499, and -12.5 becomes
    // -13, so 3487.
    QTest::newRow("fractions cut down") << "12.7 3.2 1" << true << QPoint(3512, 2903);
    QTest::newRow("negative fractions cut down") << "-0.5 -0.5 0" << true << QPoint(3499, 2899);
    QTest::newRow("-12.5 becomes -13") << "-12.5 7.99 0" << true << QPoint(3487, 2907);
    // x, y and z are split at single blanks; z may be empty and anything after it is ignored.
    QTest::newRow("empty z") << "1 2 " << true << QPoint(3501, 2902);
    QTest::newRow("more after z") << "1 2 3 4 five" << true << QPoint(3501, 2902);
    QTest::newRow("exponent and plus sign") << "+1e2 .5 0" << true << QPoint(3600, 2900);
    QTest::newRow("origin joins like any point") << "0 0 0" << true << QPoint(3500, 2900);

    // Without two blanks, or with an empty x or y, the line is no point; tabs don't separate and
    // commas don't mark decimals.
    QTest::newRow("one blank only") << "100 -50" << false << QPoint();
    QTest::newRow("tabs as separators") << "100\t-50\t20" << false << QPoint();
    QTest::newRow("tab inside x") << "100\t5 -50 20" << false << QPoint();
    QTest::newRow("empty x: leading blank") << " 100 -50" << false << QPoint();
    QTest::newRow("empty y: two blanks together") << "100  -50" << false << QPoint();
    QTest::newRow("count line") << "212" << false << QPoint();
    QTest::newRow("empty line") << "" << false << QPoint();
    QTest::newRow("words") << "x y z" << false << QPoint();
    QTest::newRow("comma decimal sign") << "12,7 3 0" << false << QPoint();
    // inf, nan, hex and values far out of range are rejected rather than clamped.
    QTest::newRow("inf is no number") << "inf 3 0" << false << QPoint();
    QTest::newRow("nan is no number") << "3 nan 0" << false << QPoint();
    QTest::newRow("hex is no number") << "0x10 3 0" << false << QPoint();
    QTest::newRow("far beyond any drawing") << "1e300 3 0" << false << QPoint();

    // Number forms at the edges of what reads.
    QTest::newRow("point after digits, before digits") << "5. -.5 0" << true << QPoint(3505, 2899);
    QTest::newRow("capital E, signed exponent") << "1E2 25e-1 0" << true << QPoint(3600, 2902);
    // Seventy zeros before 12 still read as 12.
    QTest::newRow("many leading zeros") << QString(70, u'0') + "12 -0003.5 0" << true << QPoint(3512, 2896);
    QTest::newRow("more digits than a double holds") << "0.99999999999999999999 -1.00000000000000000001 0" << true
                                                     << QPoint(3501, 2899);
    // A magnitude of 1e9 is the most that reads: 1e9 + 3500 and -1e9 + 2900 give the expected
    // point.
    QTest::newRow("the largest coordinate") << "1e9 -1000000000 0" << true << QPoint(1000003500, -999997100);
    QTest::newRow("just beyond it") << "1000000000.0000001 0 0" << false << QPoint();
    // A number so small it underflows a double is rejected too.
    QTest::newRow("too small for a double") << "1e-400 0 0" << false << QPoint();
    QTest::newRow("exponent without digits") << "1e 2 0" << false << QPoint();
    QTest::newRow("only a point") << ". 2 0" << false << QPoint();
    QTest::newRow("two points") << "1.2.3 2 0" << false << QPoint();
    QTest::newRow("two signs") << "+-1 2 0" << false << QPoint();
    QTest::newRow("digit of another script") << QStringLiteral("\u0661 2 0") << false << QPoint();
}

void tst_PathFile::readPathPoint()
{
    QFETCH(QString, line);
    QFETCH(bool, used);
    QFETCH(QPoint, point);
    // p starts at (-1, -1), a point no used row expects, and is only compared when the line reads.
    QPoint p(-1, -1);
    QCOMPARE(tq::readPathPoint(line, p), used);
    if (used)
        QCOMPARE(p, point);
}

void tst_PathFile::decimalSignIsAlwaysPoint()
{
    // A player with a comma locale reads the game's files the same way.
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QPoint p;
    // Under a comma locale the point still marks decimals, and the comma still fails.
    QVERIFY(tq::readPathPoint(QStringLiteral("12.7 3.2 1"), p));
    QCOMPARE(p, QPoint(3512, 2903));
    QVERIFY(!tq::readPathPoint(QStringLiteral("12,7 3,2 1"), p));
    QLocale::setDefault(old);
}

void tst_PathFile::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("track");

    // In these rows a name is listed when it starts with tracks or flight in any case and ends in
    // .dat, while isTrackFile wants track in lower case at the start: track.dat is a track but
    // unlisted, Tracks3.dat listed but paced as a flight.
    QTest::newRow("tracks") << "tracks.dat" << true << true;
    QTest::newRow("tracks2") << "tracks2.dat" << true << true;
    QTest::newRow("flight") << "flight.dat" << true << false;
    QTest::newRow("capital Tracks: listed, paced as a flight") << "Tracks3.dat" << true << false;
    QTest::newRow("capital FLIGHT") << "FLIGHT2.DAT" << true << false;
    QTest::newRow("track without s") << "track.dat" << false << true;
    QTest::newRow("flights") << "flights.dat" << true << false;
    QTest::newRow("other file") << "paths.ipl" << false << false;
    QTest::newRow("name inside") << "mytracks.dat" << false << false;
}

void tst_PathFile::fileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    QFETCH(bool, track);
    QCOMPARE(isPathFileName(name), listed);
    QCOMPARE(isTrackFile(name), track);
}

void tst_PathFile::listPathFiles()
{
    TestEnv env;
    const QString folder = env.gameDir() + QStringLiteral("data/paths/");
    // Tracks9.dat comes last, so the listing is sorted without regard to case; the flightdir
    // folder is not listed.
    TestEnv::writeFile(folder + QStringLiteral("Tracks9.dat"), "1 2 3\r\n");
    QDir().mkpath(folder + QStringLiteral("flightdir"));
    QCOMPARE(tq::listPathFiles(folder), QStringList({QStringLiteral("flight.dat"), QStringLiteral("flight2.dat"),
                                                     QStringLiteral("flight3.dat"), QStringLiteral("tracks.dat"),
                                                     QStringLiteral("tracks2.dat"), QStringLiteral("Tracks9.dat")}));
    // A missing folder gives an empty list.
    QVERIFY(tq::listPathFiles(env.gameDir() + QStringLiteral("no such folder")).isEmpty());
}

void tst_PathFile::coordinateText()
{
    // The text undoes the offsets: canvas (0, 6000) reads X -3500, Y 3100.
    QCOMPARE(pathCoordinateText(QPoint(3500, 2900)), QStringLiteral("X: 0, Y: 0"));
    QCOMPARE(pathCoordinateText(QPoint(0, 6000)), QStringLiteral("X: -3500, Y: 3100"));
}

void tst_PathFile::colours()
{
    TestEnv env; // the generator from its start state
    QList<double> draws;
    // Six draws, three per colour, are recorded and then replayed after the reset.
    for (int i = 0; i < 6; ++i)
        draws.append(rnd::next());
    rnd::reset();
    const PathColour first = drawingColour(true);
    const PathColour second = drawingColour(true);
    // Each draw is scaled by 220 and rounded, as nextColours in the viewer test does.
    const auto scaled = [&](int i) { return static_cast<int>(std::lround(draws[i] * 220)); };
    QCOMPARE(first, (PathColour{scaled(0), scaled(1), scaled(2)}));
    QCOMPARE(second, (PathColour{scaled(3), scaled(4), scaled(5)}));
    QVERIFY(first != second);
    // Every channel stays within 0 to 220.
    for (int v : {first.red, first.green, first.blue, second.red, second.green, second.blue})
        QVERIFY(v >= 0 && v <= 220);
    // Black takes nothing from the generator.
    rnd::reset();
    // drawingColour(false) gives the default colour, and the generator's next draw is still the
    // first.
    QCOMPARE(drawingColour(false), PathColour{});
    QCOMPARE(rnd::next(), draws[0]);
}

// No widgets are used, so no GUI application is built.
QTEST_GUILESS_MAIN(tst_PathFile)
#include "tst_pathfile.moc"
