// The flag page of the handling editor: the Flags field as 16 check boxes.
#include "carstatstest.h"

#include "handling/model/handlingrecord.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using namespace tq;
using namespace tq::test;
using F = HandlingRecord::Field;

namespace {
QCheckBox *flagBox(QWidget *e, int index)
{
    return control<QCheckBox>(e, qPrintable(QStringLiteral("chkflag%1").arg(index)));
}

// The indices of the ticked boxes.
QList<int> ticked(QWidget *e)
{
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
    void clicks();
    void normalisedFieldIsSaved();
};

void CarFlagsTest::layout()
{
    MainFixture f;
    writeHandling(f, {QStringLiteral("; no cars")});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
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
    for (QLabel *l : page->findChildren<QLabel *>()) {
        if (l->font().bold())
            groups << l->text();
    }
    groups.sort();
    QCOMPARE(groups, QStringList({"Boost Flags:", "Boot Flags:", "Design Flags:", "Misc Flags:", "Type Flags:"}));
}

void CarFlagsTest::showFlags_data()
{
    QTest::addColumn<QString>("before"); // the flags of the car shown first
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::newRow("2001 after clear boxes") << "0000" << "2001" << QList<int>{2, 13} << "2001"
                                            << "Flag Value: 2001 [2:0:0:1]";
    QTest::newRow("0 after ticked boxes") << "FFFF" << "0" << QList<int>{} << "0000" << "Flag Value: 0000 [0:0:0:0]";
    QTest::newRow("0 after clear boxes") << "0000" << "0" << QList<int>{} << "0" << "Flag Value: 0 [0:0:0:0]";
    QTest::newRow("20 reads from the left") << "0000" << "20" << QList<int>{2} << "2000" << "Flag Value: 2000 [2:0:0:0]";
    QTest::newRow("a0f1") << "0000" << "a0f1" << QList<int>{2, 4, 9, 10, 11, 12, 13} << "A0F1"
                          << "Flag Value: A0F1 [10:0:15:1]";
    QTest::newRow("six characters") << "0000" << "12345F" << QList<int>{1, 6, 9, 10, 15} << "1234"
                                    << "Flag Value: 1234 [1:2:3:4]";
    QTest::newRow("not hexadecimal reads 0") << "0000" << "G0Z8" << QList<int>{16} << "0008"
                                             << "Flag Value: 0008 [0:0:0:8]";
    QTest::newRow("same boxes as before") << "0101" << "0101" << QList<int>{5, 13} << "0101"
                                          << "Flag Value: 0101 [0:1:0:1]";
}

void CarFlagsTest::showFlags()
{
    QFETCH(QString, before);
    QFETCH(QString, flags);
    QFETCH(QList<int>, boxes);
    QFETCH(QString, field);
    QFETCH(QString, label);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("FIRST"), {{F::Flags, before}}),
                      carLine(QStringLiteral("SECOND"), {{F::Flags, flags}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    QCOMPARE(ticked(e), boxes);
    QCOMPARE(e->model().car(1)[F::Flags], field);
    QCOMPARE(control<QLabel>(e, "lblflags")->text(), label);
    QCOMPARE(e->model().car(0)[F::Flags], before);
}

void CarFlagsTest::clicks()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("CLEAR"), {{F::Flags, "0000"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    auto *cmbeditor = control<QComboBox>(e, "cmbeditor");
    cmbeditor->setCurrentIndex(cmbeditor->findText(QStringLiteral("Flags")));
    QVERIFY(flagBox(e, 16)->isVisible());

    QTest::mouseClick(flagBox(e, 16), Qt::LeftButton, {}, QPoint(6, flagBox(e, 16)->height() / 2));
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("0008"));
    QTest::mouseClick(flagBox(e, 1), Qt::LeftButton, {}, QPoint(6, flagBox(e, 1)->height() / 2));
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("1008"));
    QCOMPARE(control<QLabel>(e, "lblflags")->text(), QStringLiteral("Flag Value: 1008 [1:0:0:8]"));
    flagBox(e, 16)->click();
    flagBox(e, 11)->click();
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("1040"));
    QCOMPARE(control<QLabel>(e, "lblflags")->text(), QStringLiteral("Flag Value: 1040 [1:0:4:0]"));
}

void CarFlagsTest::normalisedFieldIsSaved()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("FIRST"), {{F::Flags, "2001"}}),
                      carLine(QStringLiteral("SECOND"), {{F::Flags, "c"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QByteArray text = TestEnv::readFile(gameHandlingPath(f));
    QVERIFY(text.contains("\t2001\t"));
    QVERIFY(text.contains("\tC000\t"));
}

QTEST_MAIN(CarFlagsTest)
#include "tst_carflags.moc"
