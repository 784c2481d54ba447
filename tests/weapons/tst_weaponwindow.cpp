// The weapon editor window: opening, pages, showing and editing a weapon, the
// flag boxes, loading failures, saving and the close question.
#include "weapontest.h"

#include "platform/twips.h"
#include "shell/model/shared.h"
#include "support/filesizelimit.h"
#include "support/gamereading.h"
#include "weapons/model/weaponfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace tq;
using namespace tq::test;
using F = WeaponRecord::Field;

namespace {
// Each field control, the field it shows and the page it stands on.
const struct {
    // Object name of the control.
    const char *name;
    // The WeaponRecord field the control shows and stores into.
    int field;
    // Object name of the page frame that must be the control's direct parent.
    const char *page;
} kControls[] = {
    {"cmbfiretype", F::FireType, "frameammo"},     {"txtammosize", F::ClipSize, "frameammo"},
    {"txtreloadtime", F::ReloadTime, "frameammo"}, {"txtdamage", F::Damage, "frameammo"},
    {"txtspeed", F::Speed, "frameammo"},           {"txtradius", F::Radius, "frameammo"},
    {"txtlifespan", F::LifeSpan, "frameammo"},     {"cmbrate", F::FiringRate, "frameammo"},
    {"txtspread", F::Spread, "frameammo"},         {"txtrange", F::Range, "frameammo"},
    {"txtvector1", F::FireOffsetX, "frameanim"},   {"txtvector2", F::FireOffsetY, "frameanim"},
    {"txtvector3", F::FireOffsetZ, "frameanim"},   {"cmbanim1", F::Animation1, "frameanim"},
    {"cmbanim2", F::Animation2, "frameanim"},      {"txtanimstart", F::AnimLoopStart, "frameanim"},
    {"txtanimfinish", F::AnimLoopEnd, "frameanim"}, {"txtfire1", F::FirePointStart, "frameanim"},
    {"txtfire2", F::FirePointEnd, "frameanim"},    {"cmbmodelid", F::ModelId, "frameanim"},
};

// The text a field control shows: a line edit's text, or else the combo box's current text, which
// for an editable combo is whatever its line edit holds.
QString shownText(QWidget *e, const char *name)
{
    if (auto *box = e->findChild<QLineEdit *>(QLatin1String(name)))
        return box->text();
    return weaponControl<QComboBox>(e, name)->currentText();
}

// The line edit that keystrokes go into. For an editable combo box it is the combo's own line
// edit, so text that is no list item can be typed.
QLineEdit *editorOf(QWidget *e, const char *name)
{
    if (auto *box = e->findChild<QLineEdit *>(QLatin1String(name)))
        return box;
    return weaponControl<QComboBox>(e, name)->lineEdit();
}

// Replaces the text through key events (select all, one backspace, then the new keys), so the
// editor sees each change as typing and stores it.
void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Names of the ticked flag boxes, in the fixed order used by the flagBoxes rows, so the lists
// compare directly.
QStringList tickedBoxes(QWidget *e)
{
    QStringList ticked;
    for (const char *name : {"chkthrow", "chkheavy", "chkfirstperson", "chkcanaimwitharm", "chkcanaim", "chkexplodes",
                             "chkexpands", "chkrandomspeed", "chkdissipates", "chkslowsdown", "chkgravity"}) {
        if (weaponControl<QCheckBox>(e, name)->isChecked())
            ticked << QLatin1String(name);
    }
    return ticked;
}

// Clicks a box on its indicator, as a player does.
void clickBox(QCheckBox *box)
{
    // A real mouse press and release, so the box toggles and emits its signals as it does for a
    // player.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

QString caption(QWidget *e)
{
    return weaponControl<QGroupBox>(e, "frameeditor")->title();
}
} // namespace

// Tests the window itself: geometry in twips, the three pages, showing and storing fields, the
// Flags bits, load and save failures and the close question. Each test builds a fresh MainFixture.
class WeaponWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFixture();
    void layout();
    void pageButtons_data();
    void pageButtons();
    void tallerPageIsPainted();
    void showsEveryField();
    void editsAreStored();
    void flagBoxes_data();
    void flagBoxes();
    void flagClickChangesOnlyItsBit();
    void emptyList();
    void noGameFolder();
    void loadFailures_data();
    void loadFailures();
    void saveWritesTheLayout();
    void saveToRootAndSaveAll();
    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();
    void noNumberFromTheFileSaves();
    void lookingKeepsWhatTheGameReads();
    void tabOrder();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void closeQuestion_data();
    void closeQuestion();
    void restoreBackup();
    void shortcutAndSwitch();
};

// Once the editor is open, the opener item mnuwse is disabled while Save Weapon Stats and the
// Options submenu are enabled.
void WeaponWindowTest::opensFixture()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    QCOMPARE(f.status(), QStringLiteral("Info: Loaded Weapon Stat Editor."));
    QVERIFY(shared().WeaponEditorOpen);
    QCOMPARE(e->windowTitle(), QStringLiteral("Weapon Editor"));
    auto *list = weaponControl<QComboBox>(e, "cmbweapons");
    QCOMPARE(list->count(), 13);
    QCOMPARE(list->itemText(8), QStringLiteral("RocketLauncher"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: Unarmed [0]"));
    QCOMPARE(shownText(e, "cmbanim1"), QStringLiteral("FIGHTppunch"));
    QVERIFY(!action(f.main.get(), QStringLiteral("mnuwse"))->isEnabled());
    QVERIFY(action(f.main.get(), QStringLiteral("mnusaveweaponstats"))->isEnabled());
    openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    QVERIFY(f.main->menu("mnuoptwse")->menuAction()->isEnabled());
    // Looking at every weapon changes nothing.
    const WeaponTable before = e->model().table;
    for (int i = 0; i < list->count(); ++i)
        list->setCurrentIndex(i);
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        QVERIFY(e->model().weapon(slot).fields == before[static_cast<std::size_t>(slot)].fields);
}

void WeaponWindowTest::layout()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // Builds the expected rectangle from twips, the unit the layout is given in.
    const auto twips = [](int l, int t, int w, int h) {
        return QRect(twipsToPixels(l), twipsToPixels(t), twipsToPixels(w), twipsToPixels(h));
    };
    // The caption frame sits at 120,120 twips, 4245 wide and 825 high. Each page below it starts
    // at 1080 twips with the same width and its own height.
    QCOMPARE(weaponControl<QGroupBox>(e, "frameeditor")->geometry(), twips(120, 120, 4245, 825));
    const struct {
        const char *frame;
        const char *caption;
        int height;
    } pages[] = {{"frameammo", "Ammo Editor", 4035}, {"frameanim", "Animation Editor", 2625},
                 {"frameflag", "Flag Editor", 2505}};
    for (const auto &p : pages) {
        auto *page = weaponControl<QGroupBox>(e, p.frame);
        QCOMPARE(page->geometry(), twips(120, 1080, 4245, p.height));
        QCOMPARE(page->title(), QLatin1String(p.caption));
        QVERIFY(page->font().bold());
        QCOMPARE(page->font().pointSizeF(), 8.25);
    }
    // Every field control must sit directly on the page given in kControls, in Verdana 8.25. Every
    // combo box among them must be editable, so values outside its items can be typed.
    for (const auto &c : kControls) {
        QWidget *w = weaponControl<QWidget>(e, c.name);
        QCOMPARE(w->parentWidget()->objectName(), QLatin1String(c.page));
        QCOMPARE(w->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(w->font().pointSizeF(), 8.25);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            QVERIFY2(combo->isEditable(), c.name);
    }
    // The weapon picker alone is not editable.
    QVERIFY(!weaponControl<QComboBox>(e, "cmbweapons")->isEditable());
    const auto items = [&](const char *name) {
        QStringList list;
        auto *combo = weaponControl<QComboBox>(e, name);
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    };
    QCOMPARE(items("cmbrate"), QStringList({"1", "100", "250", "500", "750", "1000"}));
    QCOMPARE(items("cmbfiretype"), QStringList({"AREA_EFFECT", "INSTANT_HIT", "MELEE", "PROJECTILE"}));
    QCOMPARE(items("cmbanim2"), QStringList({"KICK_floor", "null", "RBLOCK_Cshoot", "WEAPON_bat_v", "WEAPON_throw"}));
    QCOMPARE(items("cmbanim1").size(), 8);
    // Model IDs run from 170 to 184, 15 items.
    QCOMPARE(items("cmbmodelid").first(), QStringLiteral("170"));
    QCOMPARE(items("cmbmodelid").last(), QStringLiteral("184"));
    QCOMPARE(items("cmbmodelid").size(), 15);
    for (const char *name : {"cmdammo", "cmdanim", "cmdflags"})
        QCOMPARE(weaponControl<QPushButton>(e, name)->font().pointSizeF(), 6.75);
    auto *heavy = weaponControl<QCheckBox>(e, "chkheavy");
    QCOMPARE(heavy->text(), QStringLiteral("Heavy [Disable Jumping]"));
    QCOMPARE(heavy->font().pointSizeF(), 6.75);
    // Use Gravity heads the left column, Can Aim the right one.
    auto *gravity = weaponControl<QCheckBox>(e, "chkgravity");
    auto *explodes = weaponControl<QCheckBox>(e, "chkexplodes");
    auto *canAim = weaponControl<QCheckBox>(e, "chkcanaim");
    auto *throwBox = weaponControl<QCheckBox>(e, "chkthrow");
    QCOMPARE(gravity->x(), explodes->x());
    QVERIFY(gravity->y() < explodes->y());
    QCOMPARE(canAim->y(), gravity->y());
    QVERIFY(canAim->x() > gravity->x());
    QCOMPARE(throwBox->x(), canAim->x());
    QVERIFY(throwBox->y() > heavy->y());
}

void WeaponWindowTest::pageButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("frame");
    // pageHeight is the page frame's height in twips, matching the layout test.
    QTest::addColumn<int>("pageHeight");
    QTest::newRow("Anim") << "cmdanim" << "frameanim" << 2625;
    QTest::newRow("Flags") << "cmdflags" << "frameflag" << 2505;
    QTest::newRow("Ammo") << "cmdammo" << "frameammo" << 4035;
}

void WeaponWindowTest::pageButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(int, pageHeight);
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // The Ammo page shows first.
    QVERIFY(weaponControl<QGroupBox>(e, "frameammo")->isVisible());
    const QSize ammoSize = e->size();
    QWidget *sub = e->parentWidget();
    const int frameExtra = sub->height() - e->height();
    // Anim is clicked first, so the Ammo row really switches back from another page.
    QTest::mouseClick(weaponControl<QPushButton>(e, "cmdanim"), Qt::LeftButton);
    QTest::mouseClick(weaponControl<QPushButton>(e, qPrintable(button)), Qt::LeftButton);
    // Exactly one page is visible at a time.
    for (const char *page : {"frameammo", "frameanim", "frameflag"})
        QCOMPARE(weaponControl<QGroupBox>(e, page)->isVisible(), frame == QLatin1String(page));
    // The outer height is the page's plus 1665 twips, of which the caption
    // and borders take 465; the width stays.
    QCOMPARE(e->height(), twipsToPixels(pageHeight + 1200));
    // The width stays at 4470 twips whichever page shows.
    QCOMPARE(e->width(), ammoSize.width());
    QCOMPARE(e->width(), twipsToPixels(4470));
    // The frame follows at once, with the same caption and borders.
    QCOMPARE(sub->height() - e->height(), frameExtra);
}

void WeaponWindowTest::tallerPageIsPainted()
{
    // The margin below a taller page is painted at once in the window's grey,
    // as the screen shows it.
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // The window must be exposed before pixels can be read from the screen.
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    const auto onScreen = [&](QPoint at) { return f.onScreen(e, at); };
    const QColor grey(224, 224, 224);
    // Flags (2505 twips) first and then Ammo (4035), so the window grows and the new bottom strip
    // must be painted. QTRY_ retries until it is.
    QTest::mouseClick(weaponControl<QPushButton>(e, "cmdflags"), Qt::LeftButton);
    QTRY_COMPARE(onScreen(QPoint(3, e->height() - 3)), grey);
    QTest::mouseClick(weaponControl<QPushButton>(e, "cmdammo"), Qt::LeftButton);
    QTRY_COMPARE(onScreen(QPoint(3, e->height() - 3)), grey);
    QTRY_COMPARE(onScreen(QPoint(e->width() - 3, e->height() / 2)), grey);
}

void WeaponWindowTest::showsEveryField()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    auto *list = weaponControl<QComboBox>(e, "cmbweapons");
    // Slots 2 (Colt45), 8 (RocketLauncher) and 12, the last named slot.
    for (int slot : {2, 8, 12}) {
        list->setCurrentIndex(slot);
        const WeaponRecord &w = e->model().weapon(slot);
        // Every control in kControls must show exactly its field's text, and the caption must show
        // the name and slot.
        for (const auto &c : kControls)
            QCOMPARE(shownText(e, c.name), w[c.field]);
        QCOMPARE(caption(e), QStringLiteral("Current Weapon: %1 [%2]").arg(w[F::Name]).arg(slot));
    }
    // A word that is no item of an editable list shows as it stands.
    e->model().weapon(3)[F::FireType] = QStringLiteral("LASER");
    e->model().weapon(3)[F::ModelId] = QStringLiteral("999");
    list->setCurrentIndex(3);
    QCOMPARE(shownText(e, "cmbfiretype"), QStringLiteral("LASER"));
    QCOMPARE(shownText(e, "cmbmodelid"), QStringLiteral("999"));
    // Showing LASER does not replace it with a list item in the model.
    QCOMPARE(e->model().weapon(3)[F::FireType], QStringLiteral("LASER"));
}

void WeaponWindowTest::editsAreStored()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    auto *list = weaponControl<QComboBox>(e, "cmbweapons");
    list->setCurrentIndex(3);
    // Each keystroke is stored at once.
    auto *damage = weaponControl<QLineEdit>(e, "txtdamage");
    damage->selectAll();
    QTest::keyClick(damage, Qt::Key_Backspace);
    QTest::keyClick(damage, Qt::Key_4);
    QCOMPARE(e->model().weapon(3)[F::Damage], QStringLiteral("4"));
    QTest::keyClick(damage, Qt::Key_2);
    QCOMPARE(e->model().weapon(3)[F::Damage], QStringLiteral("42"));
    // Each other control gets its own text, "x" plus its name, so a control wired to the wrong
    // field shows up as a mismatch.
    for (const auto &c : kControls) {
        if (c.field == F::Damage)
            continue;
        retype(editorOf(e, c.name), QStringLiteral("x") + QLatin1String(c.name));
        QCOMPARE(e->model().weapon(3)[c.field], QStringLiteral("x") + QLatin1String(c.name));
    }
    // Choosing an item of a list stores it too.
    auto *fireType = weaponControl<QComboBox>(e, "cmbfiretype");
    fireType->setCurrentIndex(fireType->findText(QStringLiteral("PROJECTILE")));
    QCOMPARE(e->model().weapon(3)[F::FireType], QStringLiteral("PROJECTILE"));
    // Typing over a chosen item stores the typed text.
    retype(fireType->lineEdit(), QStringLiteral("PLASMA"));
    QCOMPARE(e->model().weapon(3)[F::FireType], QStringLiteral("PLASMA"));
    // Other weapons keep their fields; back on this one, the typed text shows.
    list->setCurrentIndex(4);
    QCOMPARE(e->model().weapon(4)[F::Damage], QStringLiteral("90"));
    QCOMPARE(shownText(e, "txtdamage"), QStringLiteral("90"));
    list->setCurrentIndex(3);
    QCOMPARE(shownText(e, "txtdamage"), QStringLiteral("42"));
    QCOMPARE(shownText(e, "cmbfiretype"), QStringLiteral("PLASMA"));
}

void WeaponWindowTest::flagBoxes_data()
{
    // flags is the text put in the Flags column of the second weapon; ticked is the boxes expected
    // when that weapon is shown.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("ticked");
    const QStringList all{"chkthrow",       "chkheavy",    "chkfirstperson", "chkcanaimwitharm",
                          "chkcanaim",      "chkexplodes", "chkexpands",     "chkrandomspeed",
                          "chkdissipates",  "chkslowsdown", "chkgravity"};
    // 264 is 256 + 8: First Person and Random Speed.
    QTest::newRow("264") << "264" << QStringList{"chkfirstperson", "chkrandomspeed"};
    // 1536 is 1024 + 512: Throw and Heavy.
    QTest::newRow("1536") << "1536" << QStringList{"chkthrow", "chkheavy"};
    // 4096 sets only a bit that has no box.
    QTest::newRow("4096") << "4096" << QStringList{};
    // 2047 sets the eleven lowest bits, one per box.
    QTest::newRow("2047") << "2047" << all;
    // -1 has every bit set.
    QTest::newRow("negative") << "-1" << all;
    QTest::newRow("not a number") << "lots" << QStringList{};
    // The bits of the whole number the game reads.
    QTest::newRow("beyond 16 bits") << "70000"
                                    << QStringList{"chkfirstperson", "chkcanaim", "chkexplodes", "chkexpands"};
    // The whole number read from "1e3" is 1, so only Use Gravity is ticked.
    QTest::newRow("exponent reads 1") << "1e3" << QStringList{"chkgravity"};
}

void WeaponWindowTest::flagBoxes()
{
    QFETCH(QString, flags);
    QFETCH(QStringList, ticked);
    MainFixture f;
    QStringList lines;
    // A Zero weapon comes first, so the test starts with no ticks and shows that switching back
    // clears the boxes.
    lines << weaponLine(QStringLiteral("Zero"), QStringLiteral("0")) << weaponLine(QStringLiteral("Shown"), flags);
    writeWeapons(f, lines);
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    QCOMPARE(tickedBoxes(e), QStringList());
    weaponControl<QComboBox>(e, "cmbweapons")->setCurrentIndex(1);
    QCOMPARE(tickedBoxes(e), ticked);
    // Showing a weapon never changes its Flags.
    QCOMPARE(e->model().weapon(1)[F::Flags], flags);
    weaponControl<QComboBox>(e, "cmbweapons")->setCurrentIndex(0);
    QCOMPARE(tickedBoxes(e), QStringList());
    QCOMPARE(e->model().weapon(0)[F::Flags], QStringLiteral("0"));
    QCOMPARE(e->model().weapon(1)[F::Flags], flags);
}

void WeaponWindowTest::flagClickChangesOnlyItsBit()
{
    MainFixture f;
    // Slot 0 holds 4096, a bit with no box; slot 1 holds "lots", which is no number.
    writeWeapons(f, {weaponLine(QStringLiteral("Odd"), QStringLiteral("4096")),
                     weaponLine(QStringLiteral("Junk"), QStringLiteral("lots"))});
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    QTest::mouseClick(weaponControl<QPushButton>(e, "cmdflags"), Qt::LeftButton);
    auto *heavy = weaponControl<QCheckBox>(e, "chkheavy");
    auto *gravity = weaponControl<QCheckBox>(e, "chkgravity");
    // Heavy is 512, so 4096 becomes 4608. Gravity then adds 1 to make 4609, and Heavy off leaves
    // 4097; the 4096 bit is never touched.
    clickBox(heavy);
    QCOMPARE(e->model().weapon(0)[F::Flags], QStringLiteral("4608"));
    clickBox(gravity);
    QCOMPARE(e->model().weapon(0)[F::Flags], QStringLiteral("4609"));
    clickBox(heavy);
    QCOMPARE(e->model().weapon(0)[F::Flags], QStringLiteral("4097"));
    // A text that is no flag value is kept until a box is ticked.
    weaponControl<QComboBox>(e, "cmbweapons")->setCurrentIndex(1);
    QCOMPARE(e->model().weapon(1)[F::Flags], QStringLiteral("lots"));
    // Ticking Can Aim on "lots" starts from 0 and gives 64, leaving slot 0's 4097 alone.
    clickBox(weaponControl<QCheckBox>(e, "chkcanaim"));
    QCOMPARE(e->model().weapon(1)[F::Flags], QStringLiteral("64"));
    QCOMPARE(e->model().weapon(0)[F::Flags], QStringLiteral("4097"));
}

void WeaponWindowTest::emptyList()
{
    MainFixture f;
    // A comment, a blank line and the end marker: a file with no weapons.
    writeWeapons(f, {"# nothing here", "", "ENDWEAPONDATA"});
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    QVERIFY(shared().WeaponEditorOpen);
    QCOMPARE(weaponControl<QComboBox>(e, "cmbweapons")->count(), 0);
    // With no weapon the caption is just "Editor".
    QCOMPARE(caption(e), QStringLiteral("Editor"));
    // Edits and flag clicks store nothing anywhere.
    retype(weaponControl<QLineEdit>(e, "txtdamage"), QStringLiteral("50"));
    QTest::mouseClick(weaponControl<QPushButton>(e, "cmdflags"), Qt::LeftButton);
    clickBox(weaponControl<QCheckBox>(e, "chkheavy"));
    // Every slot stays unnamed, with empty Damage and Flags.
    for (const WeaponRecord &w : e->model().table)
        QVERIFY(!w.isNamed() && w[F::Damage].isEmpty() && w[F::Flags].isEmpty());
    // Every command says there is no weapon.
    const struct {
        const char *item;
        const char *status;
    } commands[] = {
        {"mnurename", "Error: There is no weapon to rename."},
        {"mnudelete", "Error: There is no weapon to remove."},
        {"mnurestoreweapon", "Error: There is no weapon to restore."},
        {"mnuhalfdamage", "Error: There is no weapon to change."},
        {"mnuextremedamage", "Error: There is no weapon to change."},
        {"mnuincclips", "Error: There is no weapon to change."},
        {"mnunoload", "Error: There is no weapon to change."},
        {"mnuenablejumprocket", "Error: There is no weapon named 'RocketLauncher', so no weapon was changed."},
    };
    // Each command reports that there is no weapon without asking anything, as the empty dialog
    // log below shows.
    for (const auto &c : commands) {
        QVERIFY(triggerAction(f.main.get(), QLatin1String(c.item)));
        QCOMPARE(f.status(), QLatin1String(c.status));
    }
    QVERIFY(f.dialogs.seen.isEmpty());
    for (const WeaponRecord &w : e->model().table)
        QVERIFY(!w.isNamed());
    // The file of no weapons is written as such.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveweaponstats")));
    // The saved file ends with the column-letter line, a blank line and the marker, with no weapon
    // lines between them.
    QVERIFY(TestEnv::readFile(gameWeaponPath(f)).endsWith("W\t\r\n\r\nENDWEAPONDATA\r\n"));
}

void WeaponWindowTest::noGameFolder()
{
    // false gives a fixture with no game folder, so the opener would refuse. The editor is built
    // and loaded by hand instead.
    MainFixture f(false);
    // The opener refuses; the editor itself opens empty.
    auto *e = new frmweaponeditor;
    f.main->addChild(e);
    // Set by hand as the opener does, so that closing can be seen to clear it.
    shared().WeaponEditorOpen = true;
    e->runLoad();
    QVERIFY(shared().WeaponEditorOpen);
    QCOMPARE(e->cmbweapons()->count(), 0);
    retype(weaponControl<QLineEdit>(e, "txtspeed"), QStringLiteral("2"));
    // Called directly, the commands report that there is no weapon, and the typed speed is stored
    // nowhere.
    e->DeleteWeapon();
    QCOMPARE(f.status(), QStringLiteral("Error: There is no weapon to remove."));
    e->IncreaseClipSize();
    QCOMPARE(f.status(), QStringLiteral("Error: There is no weapon to change."));
    for (const WeaponRecord &w : e->model().table)
        QVERIFY(!w.isNamed() && w[F::Speed].isEmpty() && w[F::ClipSize].isEmpty());
    // SaveFile(false) has no game folder to write into and returns false; SaveFile(true) still
    // returns true.
    QVERIFY(!e->SaveFile(false));
    QCOMPARE(f.status(), QStringLiteral("Error: No game folder is set, so weapon.dat cannot be saved into it."));
    QVERIFY(e->SaveFile(true));
    // Yes in the close question cannot save into no folder: the window stays.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing weapon stat editor?"), Answer::Yes);
    // Yes tries the save, which fails, so closeWindow returns false. No then closes the window and
    // clears the open flag.
    QVERIFY(!e->closeWindow());
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing weapon stat editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    QVERIFY(!shared().WeaponEditorOpen);
}

void WeaponWindowTest::loadFailures_data()
{
    QTest::addColumn<QStringList>("lines"); // empty: no file at all
    QTest::addColumn<QString>("status");
    QStringList full;
    for (int i = 0; i < kWeaponSlots + 1; ++i)
        full << weaponLine(QStringLiteral("W%1").arg(i));
    // Drops the last column, leaving 21 of the 22.
    QStringList shortLine = weaponColumns(QStringLiteral("Short"));
    shortLine.removeLast();
    QTest::newRow("missing file") << QStringList() << "weapon.dat";
    QTest::newRow("102nd weapon") << full << "line 102 holds weapon 102, and the editor holds at most 101 weapons";
    QTest::newRow("21 columns") << QStringList({weaponLine(QStringLiteral("Good")), shortLine.join(u'\t')})
                                << "line 2 has 21 of the 22 columns of a weapon";
}

void WeaponWindowTest::loadFailures()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, status);
    MainFixture f;
    // An empty row deletes the fixture's file instead of writing lines.
    if (lines.isEmpty())
        QVERIFY(QFile::remove(gameWeaponPath(f)));
    else
        writeWeapons(f, lines);
    // The opener itself is fired, so this tests the menu item's failure path.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuwse")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(status), qPrintable(f.status()));
    // On failure the editor closes itself: no open flag, no sub-window and no save question.
    QVERIFY(!shared().WeaponEditorOpen);
    QTRY_VERIFY(weaponEditorGone(f));
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    // Closed without the save question.
    QVERIFY(f.dialogs.seen.isEmpty());
    // Read after opening each menu: the opener is enabled again and Save Weapon Stats is disabled.
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(action(f.main.get(), QStringLiteral("mnuwse"))->isEnabled());
    openMenu(f.main.get(), QStringLiteral("mnusave"));
    QVERIFY(!action(f.main.get(), QStringLiteral("mnusaveweaponstats"))->isEnabled());
}

void WeaponWindowTest::saveWritesTheLayout()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    weaponControl<QComboBox>(e, "cmbweapons")->setCurrentIndex(2);
    // Slot 2's damage is changed so that its saved line can be checked in full.
    retype(weaponControl<QLineEdit>(e, "txtdamage"), QStringLiteral("31"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveweaponstats")));
    const QString path = gameWeaponPath(f);
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for ") + QStringLiteral("'") + path
                             + QStringLiteral("'."));
    const QByteArray written = TestEnv::readFile(path);
    const QList<QByteArray> lines = written.split('\n');
    // The header, the weapons, the end, and the fixture's lines after its end as they stood.
    QCOMPARE(lines.size(), 3 + 13 + 2 + 2 + 1);
    QVERIFY2(lines[0].startsWith("# Generated By Tarnquill V1.2 On "), lines[0].constData());
    QCOMPARE(lines[1], QByteArray("#\r"));
    QCOMPARE(lines[2], weaponLetterLine().toLatin1() + '\r');
    // lines[5] is slot 2, after the 3 header lines. Splitting at '\n' leaves a '\r' at the end of
    // each line, and the typed 31 stands in its column.
    QCOMPARE(lines[5], QByteArray("Colt45\t\tINSTANT_HIT\t32.0\t250\t400\t17\t31\t0.0\t0.0\t0.0\t0.0\t0.11\t0.81\t0.02\t"
                                  "WEAPON_hgun_body\tnull\t\t6.0\t15.0\t7.0\t7.0\t172\t264\t\r"));
    QVERIFY(written.endsWith("\t\r\n\r\nENDWEAPONDATA\r\n# Anything below the marker is for people to read.\r\n#\r\n"));

    // Reopened, the editor shows the same weapons.
    const WeaponTable saved = e->model().table;
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing weapon stat editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    QTRY_VERIFY(weaponEditorGone(f));
    e = openWeapons(f);
    QVERIFY(e);
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        QVERIFY(e->model().weapon(slot).fields == saved[static_cast<std::size_t>(slot)].fields);
}

void WeaponWindowTest::saveToRootAndSaveAll()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    // Save To Root writes weapon.dat into the root folder and leaves the game folder's file as it
    // was.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnustrweaponstats")));
    const QString root = f.env.rootDir() + QStringLiteral("weapon.dat");
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for '") + root + QStringLiteral("'."));
    QVERIFY(TestEnv::readFile(root).startsWith("# Generated By Tarnquill"));
    QCOMPARE(TestEnv::readFile(gameWeaponPath(f)), before);

    // Save All then writes the game folder's file.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
    QCOMPARE(f.status(), QStringLiteral("Info: All files saved."));
    QVERIFY(TestEnv::readFile(gameWeaponPath(f)).startsWith("# Generated By Tarnquill"));
}

void WeaponWindowTest::refusedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fault");
    // control is the field typed into on slot 3 (Uzi), typed is the text, and fault is the part of
    // the error that names the field and says why it was refused.
    QTest::newRow("blank") << "txtspeed" << "1 5" << "Speed (column H) holds a blank";
    // A typed value the game cannot read as a number is refused by name.
    QTest::newRow("letters in Model ID") << "cmbmodelid" << "abc"
                                         << "ModelId (column V) holds 'abc', which is no number the game reads";
    // So is a fraction or an exponent in a whole-number field.
    const QString notWhole = QStringLiteral("holds '%1', which is no whole number the game reads: it takes digits "
                                            "only, from -2147483648 to 2147483647");
    // Damage, ClipSize, FiringRate, ReloadTime and ModelId refuse a fraction or an exponent, even
    // one with a whole value such as 250.0.
    QTest::newRow("fraction in Damage") << "txtdamage" << "30.5" << "Damage (column G) " + notWhole.arg("30.5");
    QTest::newRow("exponent in Clip Size") << "txtammosize" << "1e3" << "ClipSize (column F) " + notWhole.arg("1e3");
    QTest::newRow("point in Firing Rate") << "cmbrate" << "250.0" << "FiringRate (column D) " + notWhole.arg("250.0");
    QTest::newRow("point in Reload Time") << "txtreloadtime" << "1100.5"
                                          << "ReloadTime (column E) " + notWhole.arg("1100.5");
    QTest::newRow("point in Model ID") << "cmbmodelid" << "173.0" << "ModelId (column V) " + notWhole.arg("173.0");
    // The message shows only the first 20 characters of a long value, followed by "...".
    QTest::newRow("300 digits in Speed") << "txtspeed" << QString(300, u'9')
                                         << "Speed (column H) holds '99999999999999999999...', which is no number the "
                                            "game reads";
}

void WeaponWindowTest::refusedSaveWritesNothing()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, fault);
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    weaponControl<QComboBox>(e, "cmbweapons")->setCurrentIndex(3);
    // Typed through key events, so the model holds the text before the save.
    retype(editorOf(e, control.toLatin1().constData()), typed);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveweaponstats")));
    QCOMPARE(f.status(), QStringLiteral("Error: '") + gameWeaponPath(f)
                             + QStringLiteral("' was not saved: weapon 'Uzi' [3], ") + fault + u'.');
    // The file is byte for byte as it was.
    QCOMPARE(TestEnv::readFile(gameWeaponPath(f)), before);
}

void WeaponWindowTest::noNumberFromTheFileSaves()
{
    // A value read from the file stays as read, number or not, while the
    // player edits other fields and weapons.
    MainFixture f;
    QStringList colt = weaponColumns(QStringLiteral("Colt45"));
    // ModelId "pistol" comes from the file, not from typing.
    colt[F::ModelId] = QStringLiteral("pistol");
    writeWeapons(f, {colt.join(u'\t'), weaponLine(QStringLiteral("Uzi"))});
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // Slot 0's damage is typed as 30, then the picker moves away and back again.
    retype(weaponControl<QLineEdit>(e, "txtdamage"), QStringLiteral("30"));
    weaponControl<QComboBox>(e, "cmbweapons")->setCurrentIndex(1);
    weaponControl<QComboBox>(e, "cmbweapons")->setCurrentIndex(0);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveweaponstats")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    const QByteArray written = TestEnv::readFile(gameWeaponPath(f));
    // The save succeeds with "pistol" still in the file. A typed non-number, as in
    // refusedSaveWritesNothing, is refused instead.
    QVERIFY(written.contains("\tpistol\t"));
    QVERIFY(written.contains("\t30\t"));
}

void WeaponWindowTest::lookingKeepsWhatTheGameReads()
{
    // A hand-edited file: looking at every weapon on every page and saving
    // leaves everything the game reads as it was.
    MainFixture f;
    // RocketLauncher with Flags 1536.0, a long fractional damage and a long animation name, its
    // columns joined by single blanks.
    QStringList wide = weaponColumns(QStringLiteral("RocketLauncher"), QStringLiteral("1536.0"));
    wide[F::Damage] = QStringLiteral("1234567890.0987654321");
    wide[F::Animation1] = QStringLiteral("WEAPON_a_very_long_animation_name");
    // Blanks before a comment, a line of blanks and a tab, a weapon line starting with a tab, a
    // name with '~' and Flags "lots", and a marker with a trailing blank, followed by Hidden.
    writeWeapons(f, {QStringLiteral("  # edited by hand"), QStringLiteral(" \t "),
                     QStringLiteral("\t") + weaponLine(QStringLiteral("Colt45"), QStringLiteral("4096")),
                     weaponLine(QStringLiteral("U~zi"), QStringLiteral("lots"), QStringLiteral(" \t ")),
                     wide.join(u' '), QStringLiteral("ENDWEAPONDATA "), weaponLine(QStringLiteral("Hidden"))});
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    auto *list = weaponControl<QComboBox>(e, "cmbweapons");
    // Three weapons are listed; Hidden comes after the marker and is not one of them.
    QCOMPARE(list->count(), 3);
    // Every weapon is shown on every page, last to first, so any control that writes on display
    // would change a field.
    for (const char *page : {"cmdammo", "cmdanim", "cmdflags"}) {
        QTest::mouseClick(weaponControl<QPushButton>(e, page), Qt::LeftButton);
        for (int weapon = list->count() - 1; weapon >= 0; --weapon)
            list->setCurrentIndex(weapon);
    }
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveweaponstats")));
    const QByteArray after = TestEnv::readFile(gameWeaponPath(f));
    QCOMPARE(game::compare(game::readWeapons(before), game::readWeapons(after)), QString());
    // The lines after the marker are written back as they stood, Hidden included.
    QVERIFY(after.endsWith("ENDWEAPONDATA\r\n" + weaponLine(QStringLiteral("Hidden")).toLatin1() + "\r\n"));
}

void WeaponWindowTest::tabOrder()
{
    // Tab goes from the weapon list through the window top to bottom, left
    // to right: the page buttons, then the Flags page's left column and its
    // right column.
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    // With the Flags page shown, its boxes are the page controls that take focus.
    QTest::mouseClick(weaponControl<QPushButton>(e, "cmdflags"), Qt::LeftButton);
    auto *list = weaponControl<QComboBox>(e, "cmbweapons");
    list->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QStringList order;
    // 15 tabs pass through 14 controls and wrap back to the list.
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"cmdammo", "cmdanim", "cmdflags", "chkgravity", "chkslowsdown", "chkdissipates",
                                 "chkrandomspeed", "chkexpands", "chkexplodes", "chkcanaim", "chkcanaimwitharm",
                                 "chkfirstperson", "chkheavy", "chkthrow", "cmbweapons"}));
}

void WeaponWindowTest::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("root");
    QTest::newRow("Save") << "mnusaveweaponstats" << false;
    QTest::newRow("Save To Root") << "mnustrweaponstats" << true;
}

void WeaponWindowTest::fullDiskKeepsOldFile()
{
    QFETCH(QString, item);
    QFETCH(bool, root);
    MainFixture f;
    QVERIFY(openWeapons(f));
    // Save writes the game folder's file and Save To Root the root folder's. For the root row a
    // file of the player's is written first, so there is an old file to keep.
    const QString path = root ? f.env.rootDir() + QStringLiteral("weapon.dat") : gameWeaponPath(f);
    if (root)
        TestEnv::writeFile(path, "the player's own file\r\n");
    const QByteArray before = TestEnv::readFile(path);
    {
        // A disk with room for 16 bytes of a new file.
        FileSizeLimit limit(16);
        // The limit must be in force for the check to mean anything; leaving the block lifts it.
        QVERIFY(limit.active());
        QVERIFY(triggerAction(f.main.get(), item));
    }
    // The old file is kept byte for byte, and the error names the path and the system's reason.
    QCOMPARE(TestEnv::readFile(path), before);
    QCOMPARE(f.status(), QStringLiteral("Error: Cannot write '%1': File too large.").arg(path));
    const QFileInfo info(path);
    // No file whose name is the file's name plus a dot and more is left in the folder.
    QCOMPARE(QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files), QStringList());
}

void WeaponWindowTest::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel") << int(Answer::Cancel);
    QTest::newRow("No") << int(Answer::No);
    QTest::newRow("Yes") << int(Answer::Yes);
}

void WeaponWindowTest::closeQuestion()
{
    QFETCH(int, answer);
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    // Slot 0's range is edited, so there is an unsaved change to ask about.
    retype(weaponControl<QLineEdit>(e, "txtrange"), QStringLiteral("2.5"));

    f.dialogs.expectMessage(QStringLiteral("Save changes before closing weapon stat editor?"), Answer(answer));
    const bool closed = e->closeWindow();
    QVERIFY(f.dialogs.allAnswered());
    const auto &asked = f.dialogs.seen.last();
    // The question is titled Prompt, with an exclamation icon and Yes, No and Cancel buttons.
    QCOMPARE(asked.title, QStringLiteral("Prompt"));
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
    QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);

    const QByteArray after = TestEnv::readFile(gameWeaponPath(f));
    // Cancel keeps the window, the open flag and the edit, and writes nothing.
    if (Answer(answer) == Answer::Cancel) {
        QVERIFY(!closed);
        QVERIFY(shared().WeaponEditorOpen);
        QCOMPARE(e->model().weapon(0)[F::Range], QStringLiteral("2.5"));
        QCOMPARE(after, before);
        return;
    }
    QVERIFY(closed);
    QVERIFY(!shared().WeaponEditorOpen);
    QTRY_VERIFY(weaponEditorGone(f));
    // No closes without writing. Yes writes Unarmed's line with range 2.5 before closing.
    if (Answer(answer) == Answer::No)
        QCOMPARE(after, before);
    else
        QVERIFY(after.contains("\nUnarmed\t\tMELEE\t\t2.5\t"));
}

void WeaponWindowTest::restoreBackup()
{
    MainFixture f;
    // With the editor closed the backup can be restored; it holds 3 weapons, with RocketLauncher
    // in slot 2.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurestoreweaponstats")));
    QCOMPARE(f.status(), QStringLiteral("Info: Backup file 'weapon.dat' restored."));
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    QCOMPARE(e->model().count, 3);
    QCOMPARE(e->model().weapon(2)[F::Name], QStringLiteral("RocketLauncher"));
    // While the editor is open its file cannot be restored.
    openMenu(f.main.get(), QStringLiteral("mnurestore"));
    QVERIFY(!action(f.main.get(), QStringLiteral("mnurestoreweaponstats"))->isEnabled());
}

void WeaponWindowTest::shortcutAndSwitch()
{
    {
        // Started with the /weaponeditor argument, the main window opens the weapon editor on the
        // fixture's 13 weapons.
        MainFixture f(true, QStringLiteral("/weaponeditor"));
        auto *e = f.main->editorAs<frmweaponeditor>(EditorKind::Weapon);
        QVERIFY(e);
        QVERIFY(shared().WeaponEditorOpen);
        QCOMPARE(weaponControl<QComboBox>(e, "cmbweapons")->count(), 13);
    }
    {
        MainFixture f;
        // Shift+F6 is bound to the opener. Sent to the active main window, it opens the editor.
        QCOMPARE(action(f.main.get(), QStringLiteral("mnuwse"))->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        QTest::keyClick(f.main.get(), Qt::Key_F6, Qt::ShiftModifier);
        QTRY_VERIFY(f.main->editor(EditorKind::Weapon));
        QVERIFY(shared().WeaponEditorOpen);
    }
}

QTEST_MAIN(WeaponWindowTest)
#include "tst_weaponwindow.moc"
