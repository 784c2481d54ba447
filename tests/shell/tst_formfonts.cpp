// The form helpers' fonts: every control shows the font the layout names,
// whether it inherits it or gets its own, and a drop-down list's popup list
// shows its box's font however late it is built.
#include "shell/formcontrols.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tq;

class tst_formfonts : public QObject
{
    Q_OBJECT

private slots:
    void controlsShowTheLayoutFont_data();
    void controlsShowTheLayoutFont();
};

// Each row names one control, where it sits, an optional size set after creation, and the size and
// weight it must end with; every size comes from the form constants, so the rows follow any change
// to them.
void tst_formfonts::controlsShowTheLayoutFont_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("inFrame");    // else straight on the window (Verdana 8.25)
    QTest::addColumn<double>("points");   // set after the helper's own font, when not 0
    QTest::addColumn<double>("expected"); // the control's size; never bold here but the label
    QTest::addColumn<bool>("bold");

    QTest::newRow("text box in a bold frame") << "box" << true << 0.0 << form::kBoxPoints << false;
    QTest::newRow("list in a bold frame") << "list" << true << 0.0 << form::kBoxPoints << false;
    QTest::newRow("list on a window of its font") << "list" << false << 0.0 << form::kBoxPoints << false;
    QTest::newRow("list made smaller") << "list" << true << form::kLabelPoints << form::kLabelPoints << false;
    QTest::newRow("typed list in a bold frame") << "combo" << true << 0.0 << form::kBoxPoints << false;
    QTest::newRow("typed list made smaller") << "combo" << true << form::kLabelPoints << form::kLabelPoints << false;
    QTest::newRow("bold label on the window") << "bold label" << false << 0.0 << form::kLabelPoints << true;
    QTest::newRow("check box in a bold frame") << "check" << true << 0.0 << form::kLabelPoints << false;
}

// Each row builds its control on a fresh window and compares its font twice: right after creation,
// and again once the window is shown.
void tst_formfonts::controlsShowTheLayoutFont()
{
    QFETCH(QString, control);
    QFETCH(bool, inFrame);
    QFETCH(double, points);
    QFETCH(double, expected);
    QFETCH(bool, bold);

    QWidget window;
    // The window gets the box size first, so rows placed straight on the window would pass by
    // inheritance alone; the frame rows check instead that a bold parent does not make the control
    // bold.
    window.setFont(form::verdana(form::kBoxPoints));
    window.resize(600, 400);
    // In-frame rows put the control inside a frame made by the helper; the other rows put it
    // directly on the window.
    QWidget *parent = inFrame ? form::frame(&window, "frame", QStringLiteral("Frame"), 0, 0, 6000, 4000) : &window;
    const QStringList items = {QStringLiteral("one"), QStringLiteral("two")};
    QWidget *w = nullptr;
    // Any control name not matched by an earlier branch makes a check box, so the "check" row
    // reaches the last branch.
    if (control == QStringLiteral("box"))
        w = form::textBox(parent, "txt", 120, 240, 1200);
    else if (control == QStringLiteral("list"))
        w = form::dropDownList(parent, "cmb", items, 120, 240, 1200);
    else if (control == QStringLiteral("combo"))
        w = form::dropDownCombo(parent, "cmb", items, 120, 240, 1200);
    else if (control == QStringLiteral("bold label"))
        w = form::label(parent, "lbl", QStringLiteral("Label"), 120, 240, 1200, true);
    else
        w = form::checkBox(parent, "chk", QStringLiteral("Check"), 120, 240, 1200);
    // A row with points 0 keeps the font the helper gave; "list made smaller", for example, sets
    // kLabelPoints afterwards through form::setFont and must then report kLabelPoints.
    if (points > 0)
        form::setFont(w, form::verdana(points));

    const QFont want = form::verdana(expected, bold);
    QCOMPARE(w->font(), want);
    QCOMPARE(w->font().family(), QStringLiteral("Verdana"));
    if (inFrame)
        QVERIFY(parent->font().bold());

    // Showing and exposing the window runs the style's polish steps, so the second comparison
    // catches a font that changes only on show.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(w->font(), want);
    // Only combo-based controls enter here; their popup view is checked once it is shown, because
    // it may be built only when first opened.
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // An editable drop-down has a line edit that must carry the same font; a plain list has no
        // line edit, so this check is skipped for it.
        if (combo->lineEdit())
            QCOMPARE(combo->lineEdit()->font(), want);
        combo->showPopup();
        // QTRY_VERIFY polls, because the popup need not be visible the moment showPopup returns.
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->view()->font(), want);
        combo->hidePopup();
    }
}

QTEST_MAIN(tst_formfonts)
#include "tst_formfonts.moc"
