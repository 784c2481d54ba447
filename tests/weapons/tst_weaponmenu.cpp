// Options > Weapon Stat Editor: every item on the open editor, through the menus.
#include "weapontest.h"

#include "platform/model/numbers.h"
#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

using namespace tq;
using namespace tq::test;
using F = WeaponRecord::Field;

namespace {
// Reads the title of the frame above the pages, which names the shown weapon as "Current Weapon:
// name [slot]" or "Removed Weapon: name [slot]".
QString caption(QWidget *e)
{
    return weaponControl<QGroupBox>(e, "frameeditor")->title();
}

// The weapon picker. Its index is the slot, so after setCurrentIndex(2) the tests read
// model().weapon(2) for the same weapon.
QComboBox *weaponList(QWidget *e)
{
    return weaponControl<QComboBox>(e, "cmbweapons");
}

// Fires a main-window action by its object name. Every caller checks the returned bool with
// QVERIFY, so a wrong action name fails the test.
bool trigger(MainFixture &f, const char *item)
{
    return triggerAction(f.main.get(), QLatin1String(item));
}
} // namespace

// Drives the editor's menu commands against the fixture file: 13 weapons, with Unarmed in slot 0,
// Colt45 (damage 26, Flags 264) in slot 2 and RocketLauncher (Flags 1536) in slot 8. Each test
// builds its own MainFixture.
class WeaponMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteSaveReopenRestore();
    void restoreOfAWeaponNotRemoved();
    void weaponListedTwice();
    void rename_data();
    void rename();
    void renameWithBlanksRoundTrip();
    void percentSignsInTexts();
    void damage_data();
    void damage();
    void damageAsTheGameReadsIt_data();
    void damageAsTheGameReadsIt();
    void damageThatIsNoNumber();
    void clipsAndLoadTimes();
    void wholeTableCommandsAsTheGameReadsThem();
    void rocketLauncher();
    void noRocketLauncher();
    void commandsWaitForTheLoad_data();
    void commandsWaitForTheLoad();
    void commandsRepeatedOnAHandEditedFile_data();
    void commandsRepeatedOnAHandEditedFile();
};

// Delete keeps the slot and the selection. It marks the weapon as removed by its name: "Removed
// [Colt45]" in the list and "Removed_[Colt45]" in the file. The removed weapon can still be
// edited.
void WeaponMenuTest::deleteSaveReopenRestore()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    weaponList(e)->setCurrentIndex(2);
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: Colt45 [2]"));
    QVERIFY(trigger(f, "mnudelete"));
    QCOMPARE(f.status(), QStringLiteral("Info: You can edit the removed weapon and restore it at a later point."));
    QCOMPARE(weaponList(e)->itemText(2), QStringLiteral("Removed [Colt45]"));
    QCOMPARE(weaponList(e)->currentIndex(), 2);
    QCOMPARE(caption(e), QStringLiteral("Removed Weapon: Colt45 [2]"));
    // Edited after removal, so the restore below shows that such an edit survives a save, a close,
    // a reopen and the restore.
    weaponControl<QLineEdit>(e, "txtdamage")->setText(QStringLiteral("33"));

    // The saved line starts with the underscore form of the removed name, followed by its other
    // columns.
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    QVERIFY(TestEnv::readFile(gameWeaponPath(f)).contains("\r\nRemoved_[Colt45]\tINSTANT_HIT\t32.0\t"));
    // The close question is asked even right after a save. No closes without writing again, so the
    // reopened editor reads exactly what was saved.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing weapon stat editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    QTRY_VERIFY(weaponEditorGone(f));

    e = openWeapons(f);
    QVERIFY(e);
    QCOMPARE(weaponList(e)->itemText(2), QStringLiteral("Removed [Colt45]"));
    weaponList(e)->setCurrentIndex(2);
    QCOMPARE(caption(e), QStringLiteral("Removed Weapon: Colt45 [2]"));
    // The reopened removed weapon still has Flags 264, so removing it left its Flags alone.
    QCOMPARE(e->model().weapon(2)[F::Flags], QStringLiteral("264"));
    // Restore takes the removed marking off the name and brings back the "Current Weapon" caption;
    // the damage typed while removed stays.
    QVERIFY(trigger(f, "mnurestoreweapon"));
    QCOMPARE(f.status(), QStringLiteral("Info: The weapon 'Colt45' has been restored."));
    QCOMPARE(weaponList(e)->itemText(2), QStringLiteral("Colt45"));
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: Colt45 [2]"));
    QCOMPARE(e->model().weapon(2)[F::Damage], QStringLiteral("33"));
}

// Slot 0 was never deleted, so Restore is refused with an error and the name stays as it was.
void WeaponMenuTest::restoreOfAWeaponNotRemoved()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    QVERIFY(trigger(f, "mnurestoreweapon"));
    QCOMPARE(f.status(), QStringLiteral("Error: The current weapon does not appear to have been deleted."));
    QCOMPARE(weaponList(e)->itemText(0), QStringLiteral("Unarmed"));
}

void WeaponMenuTest::weaponListedTwice()
{
    // The list tells the two apart; the file keeps the names; Delete and
    // Restore, and Rename back, give the file back as it was read.
    MainFixture f;
    writeWeapons(f, {weaponLine(QStringLiteral("Unarmed")), weaponLine(QStringLiteral("Bat")),
                     weaponLine(QStringLiteral("Unarmed"), QStringLiteral("0")),
                     weaponLine(QStringLiteral("Removed_[Uzi]")),
                     weaponLine(QStringLiteral("Removed_[Uzi]"), QStringLiteral("8"))});
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // Collects every list label in order, so whole lists can be compared at once.
    const auto items = [&] {
        QStringList texts;
        for (int i = 0; i < weaponList(e)->count(); ++i)
            texts << weaponList(e)->itemText(i);
        return texts;
    };
    // Only duplicated names get a count label. The last copy of a name is the one marked as read
    // by the game.
    const QStringList labelled{"Unarmed (1 of 2)", "Bat", "Unarmed (2 of 2, read by the game)",
                               "Removed [Uzi] (1 of 2)", "Removed [Uzi] (2 of 2, read by the game)"};
    QCOMPARE(items(), labelled);
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: Unarmed [0]"));
    weaponList(e)->setCurrentIndex(4);
    // The caption drops both the removed marking and the count label, showing the bare name "Uzi"
    // with its slot.
    QCOMPARE(caption(e), QStringLiteral("Removed Weapon: Uzi [4]"));

    // Deleting the second Unarmed leaves one Unarmed, so slot 0 loses its label too. Restoring
    // brings both labels back.
    weaponList(e)->setCurrentIndex(2);
    QVERIFY(trigger(f, "mnudelete"));
    QCOMPARE(items().mid(0, 3), (QStringList{"Unarmed", "Bat", "Removed [Unarmed]"}));
    QCOMPARE(caption(e), QStringLiteral("Removed Weapon: Unarmed [2]"));
    QVERIFY(trigger(f, "mnurestoreweapon"));
    QCOMPARE(f.status(), QStringLiteral("Info: The weapon 'Unarmed' has been restored."));
    QCOMPARE(items(), labelled);
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: Unarmed [2]"));

    // Rename offers the name, not the list's label, and takes it back.
    f.dialogs.expectInput(QStringLiteral("Enter a new name"), QStringLiteral("Fist"));
    QVERIFY(trigger(f, "mnurename"));
    // The input box opens on the stored name "Unarmed", not on the label "Unarmed (2 of 2, read by
    // the game)".
    QCOMPARE(f.dialogs.seen.last().defaultText, QStringLiteral("Unarmed"));
    QCOMPARE(items().mid(0, 3), (QStringList{"Unarmed", "Bat", "Fist"}));
    f.dialogs.expectInput(QStringLiteral("Enter a new name"), QStringLiteral("Unarmed"));
    QVERIFY(trigger(f, "mnurename"));
    QCOMPARE(f.status(), QStringLiteral("Info: Weapon has been renamed to: 'Unarmed'."));
    QCOMPARE(items(), labelled);

    // Labels are never written. Comparing the game's reading of both files gives no difference, so
    // delete, restore and the two renames together leave the file as it was read.
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    const QByteArray saved = TestEnv::readFile(gameWeaponPath(f));
    QVERIFY(!saved.contains(" of 2"));
    QCOMPARE(game::compare(game::readWeapons(before), game::readWeapons(saved)), QString());
}

// Each row gives the text typed into the rename box, the expected status and the name slot 2 must
// hold afterwards. Every refused or cancelled answer leaves "Colt45".
void WeaponMenuTest::rename_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("name");
    QTest::newRow("new name") << "Pistol" << "Info: Weapon has been renamed to: 'Pistol'." << "Pistol";
    // An empty answer is the cancel row. The status still holds the message from loading, because
    // nothing new is reported.
    QTest::newRow("cancel") << "" << "Info: Loaded Weapon Stat Editor." << "Colt45";
    QTest::newRow("a tab") << "Big\tGun" << "Error: The weapon was not renamed: the name 'Big\tGun' holds a tab."
                           << "Colt45";
    // The game would keep only the last weapon of a name.
    QTest::newRow("another weapon's name")
        << "Unarmed" << "Error: The weapon was not renamed: the name 'Unarmed' is already the name of weapon 'Unarmed' [0]."
        << "Colt45";
    // "UZI" clashes with "Uzi" in slot 3, because names are compared without case and with '_'
    // counted as a blank.
    QTest::newRow("another weapon's name in capitals")
        << "UZI"
        << "Error: The weapon was not renamed: the name 'UZI' is already the name of weapon 'Uzi' [3] (names that "
           "differ only in case, or in a blank written '_', count as one)."
        << "Colt45";
}

void WeaponMenuTest::rename()
{
    QFETCH(QString, answer);
    QFETCH(QString, status);
    QFETCH(QString, name);
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    weaponList(e)->setCurrentIndex(2);
    // Queues the answer for the next input box. allAnswered then proves the rename really asked
    // for it.
    f.dialogs.expectInput(QStringLiteral("Enter a new name for the current weapon or press cancel."), answer);
    QVERIFY(trigger(f, "mnurename"));
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Rename"));
    QCOMPARE(f.dialogs.seen.last().defaultText, QStringLiteral("Colt45"));
    QCOMPARE(f.status(), status);
    QCOMPARE(weaponList(e)->itemText(2), name);
    QCOMPARE(e->model().weapon(2)[F::Name], name);
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: %1 [2]").arg(name));
    // A refused name leaves what the game reads as it was.
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    const game::Reading after = game::readWeapons(TestEnv::readFile(gameWeaponPath(f)));
    // Whatever the answer, the saved file still reads as 13 weapons to the game.
    QCOMPARE(after.size(), 13);
    // Only when the name stayed Colt45 can the whole reading equal the one before; an accepted
    // rename changes one name.
    if (name == u"Colt45")
        QCOMPARE(game::compare(game::readWeapons(before), after), QString());
}

void WeaponMenuTest::percentSignsInTexts()
{
    // A "%1" that a player typed is text like any other: the caption and the
    // messages show it as typed and keep the slot and the field they name.
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // Slot 3 is Uzi. Renaming it "Uzi%1" puts a literal "%1" into every later caption and message
    // that names it.
    weaponList(e)->setCurrentIndex(3);
    f.dialogs.expectInput(QStringLiteral("Enter a new name"), QStringLiteral("Uzi%1"));
    QVERIFY(trigger(f, "mnurename"));
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: Uzi%1 [3]"));
    QVERIFY(trigger(f, "mnudelete"));
    QCOMPARE(caption(e), QStringLiteral("Removed Weapon: Uzi%1 [3]"));
    // "x%1" is no number, so the half-damage command skips this weapon and names it with its text
    // in the error. It still halves the others; 5 of the halved damages were not whole and were
    // rounded.
    weaponControl<QLineEdit>(e, "txtdamage")->setText(QStringLiteral("x%1"));
    QVERIFY(trigger(f, "mnuhalfdamage"));
    QCOMPARE(f.status(), QStringLiteral("Error: Damage from all weapons decreased by: 50%, except the damage of "
                                        "'Removed [Uzi%1]' [3] ('x%1': no number), which was left as it was; the "
                                        "damage of 5 weapons was rounded to a whole number."));
    // Speed is emptied as well, yet the save status names the Damage field.
    weaponControl<QLineEdit>(e, "txtspeed")->clear();
    // The file as it was before the save, compared afterwards to show that the refused save wrote
    // nothing.
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    // The first field refused is the typed damage, which is no number.
    QVERIFY(f.status().endsWith(QStringLiteral(" was not saved: weapon 'Removed [Uzi%1]' [3], Damage (column G) holds "
                                               "'x%1', which is no number the game reads.")));
    QCOMPARE(TestEnv::readFile(gameWeaponPath(f)), before);
}

void WeaponMenuTest::renameWithBlanksRoundTrip()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // The file separates columns with tabs, so a name with a blank is written with '_' and the
    // line keeps its column count.
    f.dialogs.expectInput(QStringLiteral("Enter a new name"), QStringLiteral("Bare Fists"));
    QVERIFY(trigger(f, "mnurename"));
    QCOMPARE(f.status(), QStringLiteral("Info: Weapon has been renamed to: 'Bare Fists'."));
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    // Written as one column, so that every later field stays in its column.
    QVERIFY(TestEnv::readFile(gameWeaponPath(f)).contains("\r\nBare_Fists\tMELEE\t\t1.6\t"));
    f.dialogs.expectMessage(QStringLiteral("Save changes"), Answer::No);
    QVERIFY(e->closeWindow());
    QTRY_VERIFY(weaponEditorGone(f));
    e = openWeapons(f);
    QVERIFY(e);
    // Reopened, the list shows the file's form "Bare_Fists"; reading does not turn the underscore
    // back into a blank.
    QCOMPARE(weaponList(e)->itemText(0), QStringLiteral("Bare_Fists"));
    // Flags and ModelId of slot 0 read back as "0" and "-1", so no later column shifted.
    QCOMPARE(e->model().weapon(0)[F::Flags], QStringLiteral("0"));
    QCOMPARE(e->model().weapon(0)[F::ModelId], QStringLiteral("-1"));
}

// Colt45's damage is 26, so it is expected as 13 halved, 52 doubled, 78 tripled and 260 when
// multiplied by ten.
void WeaponMenuTest::damage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("colt");
    QTest::addColumn<QString>("status");
    QTest::newRow("Half") << "mnuhalfdamage" << "13"
                          << "Info: Damage from all weapons decreased by: 50%; the damage of 5 weapons was rounded to "
                             "a whole number.";
    QTest::newRow("Double") << "mnudoubledamage" << "52" << "Info: Damage from all weapons increased by: 200%.";
    QTest::newRow("Triple") << "mnutripledamage" << "78" << "Info: Damage from all weapons increased by: 300%.";
    QTest::newRow("Extreme") << "mnuextremedamage" << "260" << "Info: Damage from all weapons increased by: 1000%.";
}

// Each command changes every weapon's damage. The checks look at slot 2 in the text box, in the
// model and in the selection.
void WeaponMenuTest::damage()
{
    QFETCH(QString, item);
    QFETCH(QString, colt);
    QFETCH(QString, status);
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    weaponList(e)->setCurrentIndex(2);
    QVERIFY(trigger(f, qPrintable(item)));
    QCOMPARE(f.status(), status);
    // The shown weapon's new damage shows at once.
    QCOMPARE(weaponControl<QLineEdit>(e, "txtdamage")->text(), colt);
    QCOMPARE(e->model().weapon(2)[F::Damage], colt);
    QCOMPARE(weaponList(e)->currentIndex(), 2);
}

// amount is the factor one run applies, times how often the command is fired, and accepted how
// many of those runs took effect. A run that would push any damage past the game's whole numbers
// is refused as a whole.
void WeaponMenuTest::damageAsTheGameReadsIt_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<QString>("status"); // after the last time
    // %1 is the weapon, %2 its slot, %3 its damage now and %4 what it would become.
    const QString refused = QStringLiteral("Error: Damage was not changed: the damage of '%1' [%2], %3, would become "
                                           "%4, beyond the game's whole numbers (-2147483648 to 2147483647).");
    QTest::newRow("Half") << "mnuhalfdamage" << 0.5 << 1 << 1
                          << "Info: Damage from all weapons decreased by: 50%; the damage of 5 weapons was rounded to "
                             "a whole number.";
    QTest::newRow("Half four times") << "mnuhalfdamage" << 0.5 << 4 << 4
                                     << "Info: Damage from all weapons decreased by: 50%; the damage of 9 weapons was "
                                        "rounded to a whole number.";
    QTest::newRow("Triple") << "mnutripledamage" << 3.0 << 1 << 1 << "Info: Damage from all weapons increased by: 300%.";
    // BaseballBat in slot 1 reaches 220000000 after seven runs. The eighth would give 2200000000,
    // past 2147483647, so it is refused and accepted is 7.
    QTest::newRow("Extreme eight times")
        << "mnuextremedamage" << 10.0 << 8 << 7 << refused.arg("BaseballBat", "1", "220000000", "2200000000");
    // Shotgun in slot 4 starts at 90. After 24 doublings it holds 90 × 16777216 = 1509949440, and
    // the 25th would give 3019898880, so only 24 of the 40 runs are accepted.
    QTest::newRow("Double forty times")
        << "mnudoubledamage" << 2.0 << 40 << 24 << refused.arg("Shotgun", "4", "1509949440", "3019898880");
}

void WeaponMenuTest::damageAsTheGameReadsIt()
{
    // Saved after the damage commands, the file reads to the game with each
    // damage the whole number expected and every other field as it was.
    QFETCH(QString, item);
    QFETCH(double, amount);
    QFETCH(int, times);
    QFETCH(int, accepted);
    QFETCH(QString, status);
    MainFixture f;
    // The game's reading before any command, the basis of every expected value.
    const game::Reading before = game::readWeapons(TestEnv::readFile(gameWeaponPath(f)));
    QVERIFY(openWeapons(f));
    for (int i = 0; i < times; ++i)
        QVERIFY(trigger(f, qPrintable(item)));
    // Only the status of the last run is checked; in the overflow rows it is the refusal.
    QCOMPARE(f.status(), status);
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    const game::Reading after = game::readWeapons(TestEnv::readFile(gameWeaponPath(f)));
    QCOMPARE(after.size(), before.size());
    for (qsizetype w = 0; w < before.size(); ++w) {
        QStringList expected = before[w];
        // Each accepted run is replayed on the game's whole number, and refused runs are not
        // replayed. The cast truncates, so a damage of 7 halved is expected as 3.
        qint64 damage = *num::gameWhole(expected[F::Damage]);
        for (int i = 0; i < accepted; ++i)
            damage = static_cast<qint64>(static_cast<double>(damage) * amount);
        // Guards the expectation itself: the accepted count must keep every damage within the
        // game's range.
        QVERIFY(damage <= num::kGameWholeMax);
        expected[F::Damage] = QString::number(damage);
        // Whole rows are compared, so no field other than damage may have moved.
        QCOMPARE(after[w], expected);
    }
}

void WeaponMenuTest::damageThatIsNoNumber()
{
    MainFixture f;
    // The command runs under a German default locale. The locale is reset before the checks so
    // that later tests and the comparisons use the C locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // Puts a non-number straight into slot 4's model damage, without going through the text box.
    e->model().weapon(4)[F::Damage] = QStringLiteral("much");
    QVERIFY(trigger(f, "mnuhalfdamage"));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(f.status(), QStringLiteral("Error: Damage from all weapons decreased by: 50%, except the damage of "
                                        "'Shotgun' [4] ('much': no number), which was left as it was; the damage of 5 "
                                        "weapons was rounded to a whole number."));
    // Written with ".", whatever the player's locale.
    QCOMPARE(e->model().weapon(2)[F::Damage], QStringLiteral("13"));
    // Unarmed's halved damage is written as a plain whole number.
    QCOMPARE(e->model().weapon(0)[F::Damage], QStringLiteral("4"));
    QCOMPARE(e->model().weapon(4)[F::Damage], QStringLiteral("much"));
}

void WeaponMenuTest::clipsAndLoadTimes()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // Slot 5 is shown so that the text boxes prove the shown weapon is refreshed after each
    // table-wide command.
    weaponList(e)->setCurrentIndex(5);
    QVERIFY(trigger(f, "mnuincclips"));
    QCOMPARE(f.status(), QStringLiteral("Info: Clip size increased for all weapons."));
    QCOMPARE(weaponControl<QLineEdit>(e, "txtammosize")->text(), QStringLiteral("1000000"));
    QVERIFY(trigger(f, "mnunoload"));
    QCOMPARE(f.status(), QStringLiteral("Info: Ammo load times are now minimum for each weapon."));
    QCOMPARE(weaponControl<QLineEdit>(e, "txtreloadtime")->text(), QStringLiteral("0"));
    // Only the 13 named slots change. The empty slots up to kWeaponSlots keep empty fields, so the
    // commands never fill an unused slot.
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const bool named = slot < 13;
        QCOMPARE(e->model().weapon(slot)[F::ClipSize], named ? QStringLiteral("1000000") : QString());
        QCOMPARE(e->model().weapon(slot)[F::ReloadTime], named ? QStringLiteral("0") : QString());
    }
}

void WeaponMenuTest::wholeTableCommandsAsTheGameReadsThem()
{
    // Clip sizes, load times and the rocket launcher's jump, saved: the game
    // reads whole numbers in those fields and every other field as it was.
    MainFixture f;
    const game::Reading before = game::readWeapons(TestEnv::readFile(gameWeaponPath(f)));
    QVERIFY(openWeapons(f));
    // The clips command runs twice, so a second run on 1000000 must leave it at 1000000.
    for (const char *item : {"mnuincclips", "mnunoload", "mnuenablejumprocket", "mnuincclips"})
        QVERIFY(trigger(f, item));
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    const game::Reading after = game::readWeapons(TestEnv::readFile(gameWeaponPath(f)));
    QCOMPARE(after.size(), before.size());
    for (qsizetype w = 0; w < before.size(); ++w) {
        QStringList expected = before[w];
        expected[F::ClipSize] = QStringLiteral("1000000");
        expected[F::ReloadTime] = QStringLiteral("0");
        // The jump command changes only RocketLauncher's Flags, from 1536 to 1024.
        if (expected[F::Name] == u"RocketLauncher")
            expected[F::Flags] = QStringLiteral("1024");
        QCOMPARE(after[w], expected);
    }
}

void WeaponMenuTest::rocketLauncher()
{
    MainFixture f;
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    // The command finds RocketLauncher by name, selects slot 8 and clears the Heavy bit: 1536
    // becomes 1024, Heavy unticks and Throw stays ticked.
    QVERIFY(trigger(f, "mnuenablejumprocket"));
    QCOMPARE(f.status(), QStringLiteral("Info: You can now jump when using the Rocket Launcher."));
    QCOMPARE(weaponList(e)->currentIndex(), 8);
    QCOMPARE(caption(e), QStringLiteral("Current Weapon: RocketLauncher [8]"));
    QCOMPARE(e->model().weapon(8)[F::Flags], QStringLiteral("1024"));
    QVERIFY(!weaponControl<QCheckBox>(e, "chkheavy")->isChecked());
    QVERIFY(weaponControl<QCheckBox>(e, "chkthrow")->isChecked());
    // Again: nothing more to clear.
    QVERIFY(trigger(f, "mnuenablejumprocket"));
    QCOMPARE(e->model().weapon(8)[F::Flags], QStringLiteral("1024"));
}

// Bazooka has RocketLauncher's Flags 1536 but not its name, so nothing changes and the selection
// stays on slot 1.
void WeaponMenuTest::noRocketLauncher()
{
    MainFixture f;
    writeWeapons(f, {weaponLine(QStringLiteral("Colt45"), QStringLiteral("512")),
                     weaponLine(QStringLiteral("Bazooka"), QStringLiteral("1536"))});
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    weaponList(e)->setCurrentIndex(1);
    QVERIFY(trigger(f, "mnuenablejumprocket"));
    QCOMPARE(f.status(), QStringLiteral("Error: There is no weapon named 'RocketLauncher', so no weapon was changed."));
    QCOMPARE(weaponList(e)->currentIndex(), 1);
    QCOMPARE(e->model().weapon(0)[F::Flags], QStringLiteral("512"));
    QCOMPARE(e->model().weapon(1)[F::Flags], QStringLiteral("1536"));
    QVERIFY(weaponControl<QCheckBox>(e, "chkheavy")->isChecked());
}

// Each row is a command name; "close" stands for the window's close box rather than a menu item.
void WeaponMenuTest::commandsWaitForTheLoad_data()
{
    // What arrives from the event pump while the reader is at its first line.
    QTest::addColumn<QString>("command");
    QTest::newRow("Double") << "mnudoubledamage";
    QTest::newRow("Rename") << "mnurename";
    QTest::newRow("Enable Jumping") << "mnuenablejumprocket";
    QTest::newRow("Save") << "mnusaveweaponstats";
    QTest::newRow("close box") << "close";
}

void WeaponMenuTest::commandsWaitForTheLoad()
{
    QFETCH(QString, command);
    MainFixture f;
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    frmweaponeditor *e = nullptr;
    // The helper fires the command while the editor is still reading the file and returns the
    // status it left. Every command gets the same wait message.
    QCOMPARE(statusOfCommandDuringLoad(f, EditorKind::Weapon, command, [&] { e = openWeapons(f); }),
             QStringLiteral("Error: Please wait until 'weapon.dat' has been read."));
    // Nothing was written or changed, no question asked, and the whole file was read.
    QVERIFY(e);
    QCOMPARE(TestEnv::readFile(gameWeaponPath(f)), before);
    QVERIFY(f.dialogs.seen.isEmpty());
    // The load still went on to the end: 13 weapons, with Colt45's damage and RocketLauncher's
    // Flags as they are in the file.
    QCOMPARE(e->model().count, 13);
    QCOMPARE(e->model().weapon(2)[F::Damage], QStringLiteral("26"));
    QCOMPARE(e->model().weapon(8)[F::Flags], QStringLiteral("1536"));
}

void WeaponMenuTest::commandsRepeatedOnAHandEditedFile_data()
{
    // items is the command sequence run each time, fields are the columns those commands say they
    // change, and times is how often the sequence runs.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("fields"); // what the commands say they change
    QTest::addColumn<int>("times");
    const QList<int> damage{F::Damage};
    for (int times : {1, 30}) {
        QTest::addRow("half %d times", times) << QStringList{"mnuhalfdamage"} << damage << times;
        QTest::addRow("double %d times", times) << QStringList{"mnudoubledamage"} << damage << times;
        QTest::addRow("triple %d times", times) << QStringList{"mnutripledamage"} << damage << times;
        QTest::addRow("extreme %d times", times) << QStringList{"mnuextremedamage"} << damage << times;
        QTest::addRow("clips %d times", times) << QStringList{"mnuincclips"} << QList<int>{F::ClipSize} << times;
        QTest::addRow("load times %d times", times) << QStringList{"mnunoload"} << QList<int>{F::ReloadTime} << times;
        QTest::addRow("rocket %d times", times) << QStringList{"mnuenablejumprocket"} << QList<int>{F::Flags} << times;
        // Delete and then restore claims to change nothing, so every field the game reads must
        // come back as it was.
        QTest::addRow("delete and restore %d times", times)
            << QStringList{"mnudelete", "mnurestoreweapon"} << QList<int>{} << times;
    }
}

void WeaponMenuTest::commandsRepeatedOnAHandEditedFile()
{
    // Run once or many times on values in odd forms, then saved: the game
    // reads only what the commands say they changed differently, and every
    // whole-number field it reads stays within its whole numbers.
    QFETCH(QStringList, items);
    QFETCH(QList<int>, fields);
    QFETCH(int, times);
    MainFixture f;
    // RocketLauncher with values in forms the editor would not write itself: a plus sign on Flags
    // and Damage and a leading zero on ModelId. The line starts with blanks and its columns are
    // separated by " \t".
    QStringList odd = weaponColumns(QStringLiteral("RocketLauncher"), QStringLiteral("+1536"));
    odd[F::Damage] = QStringLiteral("+75");
    odd[F::ModelId] = QStringLiteral("0173");
    // Shotgun with Flags "1.0", a firing rate with a plus sign, a range with an exponent and a
    // zero-padded damage.
    QStringList half = weaponColumns(QStringLiteral("Shotgun"), QStringLiteral("1.0"));
    half[F::FiringRate] = QStringLiteral("+250");
    half[F::Range] = QStringLiteral("3e1");
    half[F::Damage] = QStringLiteral("07");
    // The comment line is not a weapon, so slot 0 is the odd RocketLauncher and slot 1 is Colt45.
    writeWeapons(f, {QStringLiteral("# edited by hand"), QStringLiteral("\t  ") + odd.join(QStringLiteral(" \t")),
                     weaponLine(QStringLiteral("Colt45")), half.join(u'\t'), weaponLine(QStringLiteral("Colt45b"))});
    const QByteArray before = TestEnv::readFile(gameWeaponPath(f));
    frmweaponeditor *e = openWeapons(f);
    QVERIFY(e);
    weaponList(e)->setCurrentIndex(1);
    // A copy of the table as loaded, used to tell rewritten fields from fields left as read.
    const WeaponTable loaded = e->model().table;
    for (int i = 0; i < times; ++i) {
        for (const QString &item : items)
            QVERIFY(trigger(f, item.toLatin1().constData()));
    }
    // A whole-number field a command wrote holds a whole number the game reads as written.
    for (int slot = 0; slot < e->model().count; ++slot) {
        for (int k : fields) {
            const QString &value = e->model().weapon(slot)[k];
            // A field passes if it is unchanged, is not a whole-number field, or holds a whole
            // number in the file's form. So halving "+75" must yield a plain whole number.
            QVERIFY(value == loaded[static_cast<std::size_t>(slot)][k] || !isWeaponWholeField(k)
                    || num::isWholeFileNumber(value));
        }
    }
    QVERIFY(trigger(f, "mnusaveweaponstats"));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    const game::Reading was = game::readWeapons(before);
    const game::Reading now = game::readWeapons(TestEnv::readFile(gameWeaponPath(f)));
    QCOMPARE(now.size(), was.size());
    // Every field the commands do not claim must read the same to the game, column by column; the
    // claimed ones may differ.
    for (qsizetype w = 0; w < was.size(); ++w) {
        QCOMPARE(now[w].size(), was[w].size());
        for (qsizetype k = 0; k < was[w].size(); ++k) {
            if (!fields.contains(int(k)))
                QCOMPARE(now[w][k], was[w][k]);
        }
    }
}

QTEST_MAIN(WeaponMenuTest)
#include "tst_weaponmenu.moc"
