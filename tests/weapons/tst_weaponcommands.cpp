#include "weapons/model/weaponmodel.h"
#include "weapontestdata.h"

#include <QLocale>
#include <QtTest>

using namespace tq;
using tq::test::crlfLines;
using tq::test::weaponColumns;
using tq::test::weaponLine;
using F = WeaponRecord::Field;

namespace {

// A model of weapons with these names and damages.
WeaponModel modelOf(const QStringList &names, const QStringList &damages = {})
{
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QStringList c = weaponColumns(names[i]);
        if (i < damages.size())
            c[F::Damage] = damages[i];
        lines << c.join(u'\t');
    }
    WeaponModel model;
    QString error;
    if (!model.load(crlfLines(lines), {}, error))
        qWarning("%s", qPrintable(error));
    return model;
}

} // namespace

class TestWeaponCommands : public QObject
{
    Q_OBJECT

private slots:
    void deleteAndRestore();
    void restoreRefuses_data();
    void restoreRefuses();
    void rename_data();
    void rename();
    void editDamage_data();
    void editDamage();
    void editDamageSkipsWhatIsNoNumber();
    void editDamageOverflow_data();
    void editDamageOverflow();
    void plainNumbers_data();
    void plainNumbers();
    void editDamageWithCommaLocale();
    void wholeTableCommands();
    void rocketLauncher_data();
    void rocketLauncher();
    void rocketLauncherMissing();
    void emptyTable();
};

void TestWeaponCommands::deleteAndRestore()
{
    WeaponModel model = modelOf({"Unarmed", "Bat", "Colt", "Colt45"});
    model.weapon(3)[F::Damage] = QStringLiteral("40");
    WeaponStatus s = model.DeleteWeapon(3);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("You can edit the removed weapon and restore it at a later point"));
    QCOMPARE(model.weapon(3)[F::Name], QStringLiteral("Removed [Colt45]"));
    // Marked again, it gets a second mark.
    model.DeleteWeapon(3);
    QCOMPARE(model.weapon(3)[F::Name], QStringLiteral("Removed [Removed [Colt45]]"));
    model.weapon(3)[F::Speed] = QStringLiteral("2.5");
    s = model.Restore(3);
    QCOMPARE(s.text, QStringLiteral("The weapon 'Removed [Colt45]' has been restored"));
    s = model.Restore(3);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("The weapon 'Colt45' has been restored"));
    QCOMPARE(model.weapon(3)[F::Name], QStringLiteral("Colt45"));
    // Edits made in between stay.
    QCOMPARE(model.weapon(3)[F::Damage], QStringLiteral("40"));
    QCOMPARE(model.weapon(3)[F::Speed], QStringLiteral("2.5"));
}

void TestWeaponCommands::restoreRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("not removed") << "Colt45";
    QTest::newRow("mark later in the name") << "My Removed [Colt45]";
    QTest::newRow("mark alone") << "Removed [";
    QTest::newRow("nothing inside") << "Removed []";
    QTest::newRow("no closing bracket") << "Removed [Colt45";
}

void TestWeaponCommands::restoreRefuses()
{
    QFETCH(QString, name);
    WeaponModel model = modelOf({"Colt45"});
    model.weapon(0)[F::Name] = name;
    const WeaponStatus s = model.Restore(0);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("The current weapon does not appear to have been deleted"));
    QVERIFY(!s.changed);
    QCOMPARE(model.weapon(0)[F::Name], name);
}

void TestWeaponCommands::rename_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Pistol" << "info" << "Weapon has been renamed to: 'Pistol'" << "Pistol";
    QTest::newRow("blanks kept") << "Big Gun" << "info" << "Weapon has been renamed to: 'Big Gun'" << "Big Gun";
    QTest::newRow("cancel") << "" << "" << "" << "Colt45";
    QTest::newRow("tab refused") << "Big\tGun" << "error"
                                 << "The weapon was not renamed: the name 'Big\tGun' holds a tab" << "Colt45";
    QTest::newRow("tilde kept") << "Big~Gun" << "info" << "Weapon has been renamed to: 'Big~Gun'" << "Big~Gun";
    QTest::newRow("blanks only refused") << "   " << "error" << "The weapon was not renamed: the name '   ' is empty"
                                         << "Colt45";
    QTest::newRow("comment refused") << "#Gun" << "error"
                                     << "The weapon was not renamed: the name '#Gun' begins with '#' and would read "
                                        "back as a comment"
                                     << "Colt45";
    QTest::newRow("end marker refused") << "ENDWEAPONDATA" << "error"
                                        << "The weapon was not renamed: the name 'ENDWEAPONDATA' begins with "
                                           "'ENDWEAPONDATA', which ends the game's reading"
                                        << "Colt45";
    QTest::newRow("name beginning with the marker refused")
        << "ENDWEAPONDATA Gun" << "error"
        << "The weapon was not renamed: the name 'ENDWEAPONDATA Gun' begins with 'ENDWEAPONDATA', which ends the "
           "game's reading"
        << "Colt45";
}

void TestWeaponCommands::rename()
{
    QFETCH(QString, answer);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, name);
    WeaponModel model = modelOf({"Colt45"});
    const WeaponStatus s = model.RenameWeapon(0, answer);
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.text, text);
    QCOMPARE(model.weapon(0)[F::Name], name);
}

void TestWeaponCommands::editDamage_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "25" << "12.5" << "Damage from all weapons decreased by: 50%";
    QTest::newRow("double") << 2.0 << "12.5" << "25" << "Damage from all weapons increased by: 200%";
    QTest::newRow("triple") << 3.0 << "0.1" << "0.3" << "Damage from all weapons increased by: 300%";
    QTest::newRow("extreme") << 10.0 << "90.0" << "900" << "Damage from all weapons increased by: 1000%";
    QTest::newRow("zero") << 2.0 << "0" << "0" << "Damage from all weapons increased by: 200%";
    QTest::newRow("negative") << 2.0 << "-4" << "-8" << "Damage from all weapons increased by: 200%";
}

void TestWeaponCommands::editDamage()
{
    QFETCH(double, amount);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, text);
    WeaponModel model = modelOf({"Colt45", "Uzi"}, {before, before});
    const WeaponStatus s = model.EditDamage(amount);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, text);
    QCOMPARE(model.weapon(0)[F::Damage], after);
    QCOMPARE(model.weapon(1)[F::Damage], after);
    // Unnamed slots are not touched.
    QVERIFY(model.weapon(2)[F::Damage].isEmpty());
}

void TestWeaponCommands::editDamageSkipsWhatIsNoNumber()
{
    WeaponModel model = modelOf({"Colt45", "Flame", "Uzi"}, {"25", "lots", "8"});
    const WeaponStatus s = model.EditDamage(2);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("Damage from all weapons increased by: 200%, except the damage of 'Flame' [1] "
                                    "('lots': no number), which was left as it was"));
    QCOMPARE(model.weapon(0)[F::Damage], QStringLiteral("50"));
    QCOMPARE(model.weapon(1)[F::Damage], QStringLiteral("lots"));
    QCOMPARE(model.weapon(2)[F::Damage], QStringLiteral("16"));
}

void TestWeaponCommands::editDamageOverflow_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("extreme") << 10.0
                             << "Damage from all weapons increased by: 1000%, except the damage of 'Flame' [1] "
                                "('1e308': the product overflows), which was left as it was";
    QTest::newRow("half") << 0.5
                          << "Damage from all weapons decreased by: 50%, except the damage of 'Flame' [1] "
                             "('1e308': the product is too large for the game), which was left as it was";
}

void TestWeaponCommands::editDamageOverflow()
{
    // A product the game cannot read as a number is not written.
    QFETCH(double, amount);
    QFETCH(QString, text);
    WeaponModel model = modelOf({"Colt45", "Flame"}, {"20", "1e308"});
    const WeaponStatus s = model.EditDamage(amount);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, text);
    QCOMPARE(model.weapon(0)[F::Damage], QString::number(20 * amount));
    QCOMPARE(model.weapon(1)[F::Damage], QStringLiteral("1e308"));
}

void TestWeaponCommands::plainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("small") << 5e-06 << "0.000005";
    QTest::newRow("small negative") << -2.5e-7 << "-0.00000025";
    QTest::newRow("large") << 1.5e20 << "150000000000000000000";
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("large with a fraction") << 1.25e15 << "1250000000000000";
}

void TestWeaponCommands::plainNumbers()
{
    // Numbers written into the file carry no exponent.
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(plainNumberText(value), text);
}

void TestWeaponCommands::editDamageWithCommaLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WeaponModel model = modelOf({"Colt45", "Uzi"}, {"25", "1,5"});
    const WeaponStatus s = model.EditDamage(0.5);
    QLocale::setDefault(before);
    // The file's numbers keep "."; "1,5" is no number to the game, whatever the locale.
    QCOMPARE(model.weapon(0)[F::Damage], QStringLiteral("12.5"));
    QCOMPARE(model.weapon(1)[F::Damage], QStringLiteral("1,5"));
    QCOMPARE(s.kind, QStringLiteral("error"));

    // Where "," groups digits, "1,5" is no number rather than 15.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    WeaponModel english = modelOf({"Colt45", "Uzi", "Bat"}, {"25", "1,5", "1,000"});
    const WeaponStatus t = english.EditDamage(2);
    QLocale::setDefault(before);
    QCOMPARE(english.weapon(0)[F::Damage], QStringLiteral("50"));
    QCOMPARE(english.weapon(1)[F::Damage], QStringLiteral("1,5"));
    QCOMPARE(english.weapon(2)[F::Damage], QStringLiteral("1,000"));
    QCOMPARE(t.kind, QStringLiteral("error"));
}

void TestWeaponCommands::wholeTableCommands()
{
    QStringList names;
    for (int i = 0; i < 15; ++i)
        names << QStringLiteral("W%1").arg(i);
    WeaponModel model = modelOf(names);
    WeaponStatus s = model.IncreaseClipSize();
    QCOMPARE(s.text, QStringLiteral("Clip size increased for all weapons"));
    s = model.RemoveLoadTimes();
    QCOMPARE(s.text, QStringLiteral("Ammo load times are now minimum for each weapon"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        QCOMPARE(model.weapon(slot)[F::ClipSize], slot < 15 ? QStringLiteral("1000000") : QString());
        QCOMPARE(model.weapon(slot)[F::ReloadTime], slot < 15 ? QStringLiteral("0") : QString());
    }
}

void TestWeaponCommands::rocketLauncher_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("after");
    QTest::newRow("1536 leaves Throw") << "1536" << "1024";
    QTest::newRow("not heavy stays") << "1024" << "1024";
    QTest::newRow("unshown bits stay") << "4608" << "4096";
    QTest::newRow("no number stays") << "heavy" << "heavy";
}

void TestWeaponCommands::rocketLauncher()
{
    QFETCH(QString, flags);
    QFETCH(QString, after);
    WeaponModel model = modelOf({"Colt45", "RocketLauncher"});
    model.weapon(0)[F::Flags] = QStringLiteral("512");
    model.weapon(1)[F::Flags] = flags;
    int slot = -1;
    const WeaponStatus s = model.DisableNoJumpRocket(slot);
    QCOMPARE(slot, 1);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("You can now jump when using the Rocket Launcher"));
    QCOMPARE(model.weapon(1)[F::Flags], after);
    QCOMPARE(model.weapon(0)[F::Flags], QStringLiteral("512"));
}

void TestWeaponCommands::rocketLauncherMissing()
{
    WeaponModel model = modelOf({"Colt45", "Removed [RocketLauncher]", "rocketlauncher"});
    for (int i = 0; i < 3; ++i)
        model.weapon(i)[F::Flags] = QStringLiteral("1536");
    int slot = 0;
    const WeaponStatus s = model.DisableNoJumpRocket(slot);
    QCOMPARE(slot, -1);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("There is no weapon named 'RocketLauncher', so no weapon was changed"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(model.weapon(i)[F::Flags], QStringLiteral("1536"));
}

void TestWeaponCommands::emptyTable()
{
    WeaponModel model;
    QCOMPARE(model.DeleteWeapon(-1).text, QStringLiteral("There is no weapon to remove"));
    QCOMPARE(model.Restore(-1).text, QStringLiteral("There is no weapon to restore"));
    QCOMPARE(model.RenameWeapon(-1, QStringLiteral("X")).text, QStringLiteral("There is no weapon to rename"));
    for (const WeaponStatus &s : {model.EditDamage(2), model.IncreaseClipSize(), model.RemoveLoadTimes()}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QCOMPARE(s.text, QStringLiteral("There is no weapon to change"));
    }
    for (const WeaponRecord &r : model.table)
        QVERIFY(r[F::ClipSize].isEmpty() && r[F::Damage].isEmpty());
}

QTEST_GUILESS_MAIN(TestWeaponCommands)
#include "tst_weaponcommands.moc"
