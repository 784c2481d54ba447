// The flag page of the handling editor: the Flags field as 16 check boxes.
#include "carstatstest.h"

#include "handling/flagpage.h"
#include "handling/model/handlingmodel.h"
#include "handling/model/handlingrecord.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using namespace tq;
using namespace tq::test;
using F = HandlingRecord::Field;

namespace {
// Finds check box number index by its object name "chkflag" followed by the number; the numbers
// run from 1 to 16.
QCheckBox *flagBox(QWidget *e, int index)
{
    return control<QCheckBox>(e, qPrintable(QStringLiteral("chkflag%1").arg(index)));
}

// The indices of the ticked boxes.
QList<int> ticked(QWidget *e)
{
    // Scans the boxes in order 1 to 16, so the list is ascending and can be compared directly with
    // the expected lists.
    QList<int> result;
    for (int i = 1; i <= 16; ++i) {
        if (flagBox(e, i)->isChecked())
            result << i;
    }
    return result;
}
} // namespace

class CarFlagsTest : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void showFlags_data();
    void showFlags();
    void clicks_data();
    void clicks();
    void clickSequence();
    void showingAndSavingKeepEveryValue();
    void fixtureCarsKeepTheirFlags();
    void valueLabelFits_data();
    void valueLabelFits();
};

void CarFlagsTest::layout()
{
    MainFixture f;
    writeHandling(f, {QStringLiteral("; no cars")});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Each entry gives box i's caption and its left and top position in twips, listed in box
    // order, so entry i - 1 describes chkflag i.
    const struct {
        const char *caption;
        int left, top;
    } boxes[16] = {{"1G_BOOST", 1440, 840},       {"2G_BOOST", 1440, 1080},         {"REV_BONNET", 2160, 2640},
                   {"HANGING_ROOF", 120, 2400},   {"NO_DOORS", 120, 2880},          {"IS_VAN", 120, 840},
                   {"IS_BUS", 120, 1080},         {"IS_LOW", 120, 1320},            {"DBL_EXHAUST", 120, 2640},
                   {"TAILGATE_BOOT", 3000, 840},  {"NOSWING_BOOT", 3000, 1080},     {"NONPLAYER_STABILISER", 2160, 2400},
                   {"NEUTRALHANDLING", 2160, 2160}, {"HAS_NO_ROOF", 120, 2160},     {"IS_BIG", 120, 1560},
                   {"HALOGEN_LIGHTS", 120, 3120}};
    auto *page = control<QGroupBox>(e, "frameflags");
    for (int i = 1; i <= 16; ++i) {
        QCheckBox *box = flagBox(e, i);
        QCOMPARE(box->parentWidget(), page);
        // Each box carries its own number in an "index" property, matching the number in its name.
        QCOMPARE(box->property("index").toInt(), i);
        QCOMPARE(box->text(), QLatin1String(boxes[i - 1].caption));
        QCOMPARE(box->pos(), QPoint(twipsToPixels(boxes[i - 1].left), twipsToPixels(boxes[i - 1].top)));
        QCOMPARE(box->font().pointSizeF(), 6.75);
        QVERIFY(!box->isTristate());
    }
    auto *lblflags = control<QLabel>(e, "lblflags");
    QCOMPARE(lblflags->text(), QStringLiteral("Flag Value:"));
    QCOMPARE(lblflags->pos(), QPoint(twipsToPixels(3810), twipsToPixels(240)));
    QStringList groups;
    // The group headings are found as the page's bold labels; sorting makes the check independent
    // of the order the children were created in.
    for (QLabel *l : page->findChildren<QLabel *>()) {
        if (l->font().bold())
            groups << l->text();
    }
    groups.sort();
    QCOMPARE(groups, QStringList({"Boost Flags:", "Boot Flags:", "Design Flags:", "Misc Flags:", "Type Flags:"}));
}

void CarFlagsTest::showFlags_data()
{
    // The game reads the text as a hexadecimal number: d1 is its last
    // character. Showing a car never changes its text.
    QTest::addColumn<QString>("before"); // the flags of the car shown first
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QString>("label");
    // Box i stands for bit i - 1: 2001 sets bits 0 and 13, giving boxes 1 and 14. The label lists
    // the last four hex digits, the highest first.
    QTest::newRow("2001 after clear boxes") << "0000"
                                            << "2001" << QList<int>{1, 14} << "Flag Value: 2001 [2:0:0:1]";
    // A car with every box ticked is shown first, so this row fails if boxes from the previous car
    // stay ticked.
    QTest::newRow("0 after ticked boxes") << "FFFF"
                                          << "0" << QList<int>{} << "Flag Value: 0 [0:0:0:0]";
    QTest::newRow("0 after clear boxes") << "0000"
                                         << "0" << QList<int>{} << "Flag Value: 0 [0:0:0:0]";
    QTest::newRow("2 is 2G_BOOST") << "FFFF"
                                   << "2" << QList<int>{2} << "Flag Value: 2 [0:0:0:2]";
    QTest::newRow("20 is IS_VAN") << "0000"
                                  << "20" << QList<int>{6} << "Flag Value: 20 [0:0:2:0]";
    QTest::newRow("22 is a van with 2G_BOOST") << "0000"
                                               << "22" << QList<int>{2, 6} << "Flag Value: 22 [0:0:2:2]";
    QTest::newRow("8040 is IS_BUS and HALOGEN_LIGHTS") << "0000"
                                                       << "8040" << QList<int>{7, 16} << "Flag Value: 8040 [8:0:4:0]";
    QTest::newRow("4003 is IS_BIG") << "0000"
                                    << "4003" << QList<int>{1, 2, 15} << "Flag Value: 4003 [4:0:0:3]";
    QTest::newRow("8181") << "0000"
                          << "8181" << QList<int>{1, 8, 9, 16} << "Flag Value: 8181 [8:1:8:1]";
    // a0f1 splits into the digits 10, 0, 15 and 1: 1 gives box 1, f gives boxes 5 to 8, and a
    // (binary 1010) gives boxes 14 and 16.
    QTest::newRow("a0f1") << "0000"
                          << "a0f1" << QList<int>{1, 5, 6, 7, 8, 14, 16} << "Flag Value: a0f1 [10:0:15:1]";
    // Only the lowest sixteen bits have boxes: for 12345F, F ticks boxes 1 to 4, 5 ticks boxes 5
    // and 7, 4 ticks box 11 and 3 ticks boxes 13 and 14.
    QTest::newRow("six characters") << "0000"
                                    << "12345F" << QList<int>{1, 2, 3, 4, 5, 7, 11, 13, 14}
                                    << "Flag Value: 12345F [3:4:5:15]";
    // The game's %x stops at the first other character; a sign and 0x are read.
    QTest::newRow("read up to what is no digit") << "0000"
                                                 << "8Z0G" << QList<int>{4} << "Flag Value: 8Z0G [0:0:0:8]";
    QTest::newRow("20G is IS_VAN") << "0000"
                                   << "20G" << QList<int>{6} << "Flag Value: 20G [0:0:2:0]";
    QTest::newRow("0x prefix") << "FFFF"
                               << "0x2001" << QList<int>{1, 14} << "Flag Value: 0x2001 [2:0:0:1]";
    // -1 sets all bits, so all 16 boxes are ticked and each digit in the label is 15.
    QTest::newRow("minus one is every bit") << "0000"
                                            << "-1" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}
                                            << "Flag Value: -1 [15:15:15:15]";
    QTest::newRow("same boxes as before") << "0101"
                                          << "0101" << QList<int>{1, 9} << "Flag Value: 0101 [0:1:0:1]";
}

void CarFlagsTest::showFlags()
{
    QFETCH(QString, before);
    QFETCH(QString, flags);
    QFETCH(QList<int>, boxes);
    QFETCH(QString, label);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("FIRST"), {{F::Flags, before}}),
                      carLine(QStringLiteral("SECOND"), {{F::Flags, flags}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    QCOMPARE(ticked(e), boxes);
    // Showing the car must keep the Flags text exactly as read, including short, lower-case and
    // non-hex forms.
    QCOMPARE(e->model().car(1)[F::Flags], flags);
    QCOMPARE(control<QLabel>(e, "lblflags")->text(), label);
    // Switching away from the first car must not rewrite that car's text either.
    QCOMPARE(e->model().car(0)[F::Flags], before);
}

void CarFlagsTest::clicks_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("stored");
    // After a click the value is written back as at least four upper-case hex digits: 0 with bit 5
    // set becomes "0020".
    QTest::newRow("IS_VAN on 0") << "0" << 6 << "0020";
    QTest::newRow("HALOGEN_LIGHTS on 0000") << "0000" << 16 << "8000";
    QTest::newRow("1G_BOOST on 2") << "2" << 1 << "0003";
    QTest::newRow("IS_VAN off 22") << "22" << 6 << "0002";
    QTest::newRow("lower case becomes upper") << "a0f1" << 1 << "A0F0";
    // Bits above the sixteen boxes survive an edit: clearing bit 0 of 12345F gives 12345E, not
    // 345E.
    QTest::newRow("bits beyond four digits stay") << "12345F" << 1 << "12345E";
    // Padding is to four digits, not to the original length, so 000020 with bit 0 set becomes
    // "0021".
    QTest::newRow("leading zeros beyond four digits go") << "000020" << 1 << "0021";
    // Only the digits read before the Z count: 8 plus bit 0 gives 9, stored as "0009".
    QTest::newRow("read up to what is no digit") << "8Z0G" << 1 << "0009";
    QTest::newRow("20G") << "20G" << 1 << "0021";
    QTest::newRow("0x prefix") << "0x2001" << 1 << "2000";
    QTest::newRow("plus sign") << "+20" << 6 << "0000";
    // The value is kept as 32 bits: -1 with bit 0 cleared is FFFFFFFE, and the bits above the
    // boxes stay set.
    QTest::newRow("minus one keeps the bits above") << "-1" << 1 << "FFFFFFFE";
}

void CarFlagsTest::clicks()
{
    QFETCH(QString, flags);
    QFETCH(int, box);
    QFETCH(QString, stored);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("CLEAR"), {{F::Flags, flags}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    auto *cmbeditor = control<QComboBox>(e, "cmbeditor");
    // Selects the Flags page so the boxes are on screen and can take a real mouse click.
    cmbeditor->setCurrentIndex(cmbeditor->findText(QStringLiteral("Flags")));
    QVERIFY(flagBox(e, box)->isVisible());
    QCOMPARE(e->model().car(0)[F::Flags], flags);
    // Clicks just inside the box's left edge, at half its height, so the press goes through the
    // mouse path rather than a direct click().
    QTest::mouseClick(flagBox(e, box), Qt::LeftButton, {}, QPoint(6, flagBox(e, box)->height() / 2));
    QCOMPARE(e->model().car(0)[F::Flags], stored);
    const auto d = FlagPage::readDigits(stored);
    // readDigits gives the digits lowest first, so d[3] is printed first to match the label's
    // highest-first order.
    QCOMPARE(control<QLabel>(e, "lblflags")->text(),
             QStringLiteral("Flag Value: %1 [%2:%3:%4:%5]").arg(stored).arg(d[3]).arg(d[2]).arg(d[1]).arg(d[0]));
}

void CarFlagsTest::clickSequence()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("CLEAR"), {{F::Flags, "0000"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    flagBox(e, 16)->click();
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("8000"));
    flagBox(e, 1)->click();
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("8001"));
    QCOMPARE(control<QLabel>(e, "lblflags")->text(), QStringLiteral("Flag Value: 8001 [8:0:0:1]"));
    // Two edits in a row: box 16 cleared and box 11 set turn 8001 into 0401, each click starting
    // from the value the previous one stored.
    flagBox(e, 16)->click();
    flagBox(e, 11)->click();
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("0401"));
    QCOMPARE(control<QLabel>(e, "lblflags")->text(), QStringLiteral("Flag Value: 0401 [0:4:0:1]"));
}

void CarFlagsTest::showingAndSavingKeepEveryValue()
{
    // Every car shown, then saved: no Flags text changes, short ones included.
    const QStringList texts = {"0", "2", "20", "22", "440", "8040", "4003", "a0f1", "12345F", "8Z0G"};
    MainFixture f;
    QStringList lines;
    for (int i = 0; i < texts.size(); ++i)
        lines << carLine(QStringLiteral("CAR%1").arg(i), {{F::Flags, texts[i]}});
    writeHandling(f, lines);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    auto *cars = control<QComboBox>(e, "cmbcars");
    // Walking the list from last to first shows every car, and ends on the first.
    for (int i = cars->count() - 1; i >= 0; --i)
        cars->setCurrentIndex(i);
    for (int i = 0; i < cars->count(); ++i)
        QCOMPARE(e->model().car(i)[F::Flags], texts[i]);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QString text = QString::fromLatin1(TestEnv::readFile(gameHandlingPath(f)));
    for (int i = 0; i < cars->count(); ++i)
        QVERIFY2(text.contains(u'\t' + texts[i] + QStringLiteral("\t0\t3\t\r\n")), qPrintable(texts[i]));
}

void CarFlagsTest::fixtureCarsKeepTheirFlags()
{
    // The fixture's cars, many with short flags texts: showing each one and
    // saving changes no value; IS_VAN on a "0" car stores "0020".
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const HandlingModel before = e->model();
    auto *cars = control<QComboBox>(e, "cmbcars");
    // The fixture's default file is expected to hold more than 50 cars, among them at least one
    // whose Flags text is exactly "0".
    QVERIFY(cars->count() > 50);
    int zero = -1;
    for (int i = 0; i < cars->count(); ++i) {
        cars->setCurrentIndex(i);
        if (zero < 0 && before.car(i)[F::Flags] == u"0")
            zero = i;
    }
    // Comparing the whole table catches a change to any field, not just Flags, made while showing
    // the cars.
    QVERIFY(e->model().table == before.table);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    HandlingModel saved;
    QString error;
    // The saved file is parsed again by the model itself, so the comparison goes field by field
    // instead of through the raw text.
    QVERIFY(saved.load(QString::fromLatin1(TestEnv::readFile(gameHandlingPath(f))), {}, error));
    for (int i = 0; i < cars->count(); ++i)
        QCOMPARE(saved.car(i)[F::Flags], before.car(i)[F::Flags]);

    QVERIFY(zero >= 0);
    cars->setCurrentIndex(zero);
    flagBox(e, 6)->click();
    // A click on a car whose text was the short "0" stores the padded four-digit form.
    QCOMPARE(e->model().car(zero)[F::Flags], QStringLiteral("0020"));
}


void CarFlagsTest::valueLabelFits_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("caption");
    QTest::newRow("C00B") << "C00B" << "Flag Value: C00B [12:0:0:11]";
    QTest::newRow("0") << "0" << "Flag Value: 0 [0:0:0:0]";
    // Forty-eight hex digits, wider than the page; its last four digits, CDEF, make the bracket
    // read [12:13:14:15].
    const QString wide = QStringLiteral("0123456789ABCDEF").repeated(3);
    QTest::newRow("wider than the page") << wide << QStringLiteral("Flag Value: %1 [12:13:14:15]").arg(wide);
}

void CarFlagsTest::valueLabelFits()
{
    // The value stays on one line at the top right of the page: inside the
    // frame and above the group labels, a text too wide cut in the middle
    // and whole in the tooltip.
    QFETCH(QString, flags);
    QFETCH(QString, caption);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("FIRST"), {{F::Flags, flags}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    control<QComboBox>(e, "cmbeditor")->setCurrentIndex(control<QComboBox>(e, "cmbeditor")->findText("Flags"));
    auto *page = control<QGroupBox>(e, "frameflags");
    auto *label = control<QLabel>(e, "lblflags");
    QVERIFY(label->isVisible());
    const QRect shown = label->geometry();
    // Inside the frame's border, which is drawn on the page's edge.
    QVERIFY(page->rect().adjusted(3, 3, -3, -3).contains(shown));
    QCOMPARE(shown.top(), twipsToPixels(240));
    // The label may start left of its 3810-twip place to make room for a longer text, but not to
    // the right of it.
    QVERIFY(shown.left() <= twipsToPixels(3810));
    for (QLabel *group : page->findChildren<QLabel *>()) {
        if (group->font().bold())
            QVERIFY2(!shown.intersects(group->geometry()), qPrintable(group->text()));
    }
    // Whatever is shown must fit the label's width without wrapping.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= shown.width());
    QVERIFY(!label->wordWrap());
    // An empty tooltip means the caption fitted and is shown whole; otherwise the label is cut in
    // the middle, keeping the start and the bracket, and the full caption moves to the tooltip.
    if (label->toolTip().isEmpty()) {
        QCOMPARE(label->text(), caption);
    } else {
        QCOMPARE(label->toolTip(), caption);
        QVERIFY(label->text().startsWith(QStringLiteral("Flag Value: 0123")));
        QVERIFY(label->text().endsWith(QStringLiteral("[12:13:14:15]")));
    }
}

QTEST_MAIN(CarFlagsTest)
#include "tst_carflags.moc"
