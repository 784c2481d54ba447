/*
 * Exercises the editing commands of WeaponModel against small weapon tables built in memory,
 * checking the status kind, text and changed flag each command returns and the fields it leaves
 * behind. Most tests load a table through modelOf, which turns names and damages into
 * tab-separated lines, then call one or more commands in turn on the same model, so later steps
 * see the earlier edits. Several tests also save with fileText and read both the loaded and the
 * saved text through game::readWeapons, comparing what the game would see. Each data-driven test
 * pairs a _data slot, which adds named columns and rows, with the slot of the same name that
 * fetches them and runs once per row.
 */
#include "platform/model/numbers.h"
#include "support/gamereading.h"
#include "weapons/model/weaponmodel.h"
#include "weapontestdata.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

using namespace tq;
using tq::test::crlfLines;
using tq::test::weaponColumns;
using tq::test::weaponLine;
using F = WeaponRecord::Field;

namespace {

// A model of weapons with these names and damages.
WeaponModel modelOf(const QStringList &names, const QStringList &damages = {})
{
    // Each line starts from weaponColumns for the name; only the first damages.size() weapons get
    // their Damage column replaced, so passing fewer damages than names leaves the rest at their
    // default columns.
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QStringList c = weaponColumns(names[i]);
        if (i < damages.size())
            c[F::Damage] = damages[i];
        lines << c.join(u'\t');
    }
    WeaponModel model;
    QString error;
    // A failed load only prints a warning and still returns the model, so a broken table shows up
    // as failing comparisons in the calling test rather than stopping here.
    if (!model.load(crlfLines(lines), {}, error))
        qWarning("%s", qPrintable(error));
    return model;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that its namesake runs
// once per row.
class TestWeaponCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these in declaration order; each test builds its own model, so none depends on
    // another's state.
    void deleteAndRestore();
    void restoreRefuses_data();
    void restoreRefuses();
    void rename_data();
    void rename();
    void noSecondWeaponOfAName_data();
    void noSecondWeaponOfAName();
    void noTwinBehindWhatTheGameSkips_data();
    void noTwinBehindWhatTheGameSkips();
    void namesListedTwice_data();
    void namesListedTwice();
    void listTexts_data();
    void listTexts();
    void commandsWriteTheFieldsTheGameReads_data();
    void commandsWriteTheFieldsTheGameReads();
    void restoreRefusesANameTheSaveRefuses();
    void editDamage_data();
    void editDamage();
    void editDamageSkipsWhatIsNoWholeNumber();
    void editDamageOverflow_data();
    void editDamageOverflow();
    void editDamageRepeated_data();
    void editDamageRepeated();
    void plainNumbers_data();
    void plainNumbers();
    void editDamageWithCommaLocale();
    void wholeTableCommands();
    void editDamageThatChangesNothing();
    void secondRunChangesNothing_data();
    void secondRunChangesNothing();
    void rocketLauncher_data();
    void rocketLauncher();
    void rocketLauncherMissing();
    void rocketLauncherListedTwice();
    void emptyTable();
};

void TestWeaponCommands::deleteAndRestore()
{
    // Colt45 sits in slot 3; its damage is set before removal so the test can show that edits
    // survive both the mark and its removal.
    WeaponModel model = modelOf({"Unarmed", "Bat", "Colt", "Colt45"});
    model.weapon(3)[F::Damage] = QStringLiteral("40");
    // Removal renames the weapon in place by wrapping its name in "Removed [...]", reports kind
    // "info" and leaves the record in its slot.
    WeaponStatus s = model.DeleteWeapon(3);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("You can edit the removed weapon and restore it at a later point"));
    QCOMPARE(model.weapon(3)[F::Name], QStringLiteral("Removed [Colt45]"));
    // Marked again, it gets a second mark.
    model.DeleteWeapon(3);
    // Each call adds one more wrapping, even around a name that is already marked.
    QCOMPARE(model.weapon(3)[F::Name], QStringLiteral("Removed [Removed [Colt45]]"));
    // Speed is edited while the weapon is still marked, to show that restoring touches only the
    // name.
    model.weapon(3)[F::Speed] = QStringLiteral("2.5");
    // Each Restore peels exactly one mark: the first call leaves "Removed [Colt45]", the second
    // brings back "Colt45", and each status names the weapon as it becomes.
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
    // None of these names has a well-formed mark at its very start: there is no "Removed ["
    // prefix, the prefix is not at the start, nothing stands between the brackets, or the closing
    // "]" is absent.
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
    // A refusal reports kind "error", clears changed and leaves the name exactly as it was,
    // character for character.
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("The current weapon does not appear to have been deleted"));
    QVERIFY(!s.changed);
    QCOMPARE(model.weapon(0)[F::Name], name);
}

void TestWeaponCommands::rename_data()
{
    // answer is what the user typed, kind and text the expected status, and name the weapon's name
    // afterwards.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Pistol" << "info" << "Weapon has been renamed to: 'Pistol'" << "Pistol";
    QTest::newRow("blanks kept") << "Big Gun" << "info" << "Weapon has been renamed to: 'Big Gun'" << "Big Gun";
    // An empty answer counts as a cancel: the status has empty kind and text and the name stays
    // Colt45.
    QTest::newRow("cancel") << "" << "" << "" << "Colt45";
    // Only an exact match is "already named"; the same name in other case is a real rename and is
    // accepted.
    QTest::newRow("its own name") << "Colt45" << "info" << "The weapon is already named 'Colt45'" << "Colt45";
    QTest::newRow("its own name in other case") << "COLT45" << "info" << "Weapon has been renamed to: 'COLT45'"
                                                << "COLT45";
    // Tab, vertical tab and form feed anywhere in the name are refused, and each is named in its
    // message.
    QTest::newRow("tab refused") << "Big\tGun" << "error"
                                 << "The weapon was not renamed: the name 'Big\tGun' holds a tab" << "Colt45";
    // The game splits a name at these, or skips them before it.
    QTest::newRow("vertical tab refused") << "Big\vGun" << "error"
                                          << "The weapon was not renamed: the name 'Big\vGun' holds a vertical tab"
                                          << "Colt45";
    QTest::newRow("form feed refused") << "Big\fGun" << "error"
                                       << "The weapon was not renamed: the name 'Big\fGun' holds a form feed"
                                       << "Colt45";
    // A control byte is refused only at the start; the same byte inside the name is kept, as the
    // later row shows.
    QTest::newRow("leading control byte refused")
        << "\x01Gun" << "error"
        << "The weapon was not renamed: the name '\x01Gun' begins with a control character, which the game skips"
        << "Colt45";
    // The game skips nothing before a NUL.
    QTest::newRow("leading blank kept") << " Gun" << "info" << "Weapon has been renamed to: ' Gun'" << " Gun";
    // QStringLiteral keeps the embedded NUL; a plain literal converted to QString would stop at
    // it.
    QTest::newRow("leading NUL kept") << QStringLiteral("\0Gun") << "info"
                                      << QStringLiteral("Weapon has been renamed to: '\0Gun'") << QStringLiteral("\0Gun");
    QTest::newRow("control byte inside kept") << "Big\x01Gun" << "info"
                                              << "Weapon has been renamed to: 'Big\x01Gun'" << "Big\x01Gun";
    QTest::newRow("tilde kept") << "Big~Gun" << "info" << "Weapon has been renamed to: 'Big~Gun'" << "Big~Gun";
    // A name of blanks only counts as empty and is refused, while one leading blank before other
    // text is accepted.
    QTest::newRow("blanks only refused") << "   " << "error" << "The weapon was not renamed: the name '   ' is empty"
                                         << "Colt45";
    QTest::newRow("comment refused") << "#Gun" << "error"
                                     << "The weapon was not renamed: the name '#Gun' begins with '#' and would read "
                                        "back as a comment"
                                     << "Colt45";
    // The end marker is refused both alone and as the start of a longer name.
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
    // The table holds one weapon, Colt45 in slot 0; its name is checked even when the command is
    // refused or cancelled, proving nothing was written.
    const WeaponStatus s = model.RenameWeapon(0, answer);
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.text, text);
    QCOMPARE(model.weapon(0)[F::Name], name);
}

void TestWeaponCommands::noSecondWeaponOfAName_data()
{
    // What a command would name `slot`: refused when another weapon's name
    // reads to the game as the same name.
    QTest::addColumn<QString>("command");
    // slot is the weapon the command acts on; answer is the new name for rename and is passed to
    // no other command.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text"); // "" when accepted
    const QStringList names{"Unarmed", "Colt45", "Big_Gun", "Removed [Uzi]", "Uzi", "Removed [Bat]"};
    // %1 is the name asked for, %2 the clashing weapon's name as the model holds it, %3 that
    // weapon's slot.
    const QString taken = QStringLiteral("The weapon was not renamed: the name '%1' is already the name of weapon '%2' [%3]");
    // The suffix is added only when the asked-for name differs in text from the one it clashes
    // with; an exact clash gets the bare message.
    const QString alike = QStringLiteral(" (names that differ only in case, or in a blank written '_', count as one)");
    QTest::newRow("rename to another's name") << "rename" << 0 << "Colt45" << taken.arg("Colt45", "Colt45", "1");
    QTest::newRow("rename, case aside") << "rename" << 0 << "cOLT45" << taken.arg("cOLT45", "Colt45", "1") + alike;
    QTest::newRow("rename, blank written '_'") << "rename" << 0 << "Big Gun" << taken.arg("Big Gun", "Big_Gun", "2") + alike;
    // "Removed_[uzi]" differs from slot 3's "Removed [Uzi]" only in case and in '_' for a blank,
    // so it still clashes.
    QTest::newRow("rename to a removed weapon's name")
        << "rename" << 0 << "Removed_[uzi]" << taken.arg("Removed_[uzi]", "Removed [Uzi]", "3") + alike;
    // A weapon given its own name, even in capitals, does not clash with itself.
    QTest::newRow("rename to its own name") << "rename" << 1 << "Colt45" << "";
    QTest::newRow("rename to its own name in capitals") << "rename" << 1 << "COLT45" << "";
    // "Colt 45" differs from "Colt45" by an added blank, not by a blank written '_', so it counts
    // as a new name.
    QTest::newRow("rename to a name with a blank") << "rename" << 0 << "Colt 45" << "";
    // Restoring slot 3 would turn "Removed [Uzi]" into "Uzi", which slot 4 holds; restoring slot 5
    // gives "Bat", which no weapon holds.
    QTest::newRow("restore to another's name")
        << "restore" << 3 << "" << "The weapon was not restored: the name 'Uzi' is already the name of weapon 'Uzi' [4]";
    QTest::newRow("restore to a free name") << "restore" << 5 << "" << "";
    // Removing slot 4 would name it "Removed [Uzi]", which slot 3 already holds.
    QTest::newRow("remove to a removed weapon's name")
        << "remove" << 4 << ""
        << "The weapon was not removed: the name 'Removed [Uzi]' is already the name of weapon 'Removed [Uzi]' [3]";
    QTest::newRow("remove to a free name") << "remove" << 1 << "" << "";
}

void TestWeaponCommands::noSecondWeaponOfAName()
{
    QFETCH(QString, command);
    QFETCH(int, slot);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    // Slots 3 and 5 are written with '_' after "Removed"; the model holds them as "Removed [Uzi]"
    // and "Removed [Bat]", as the expected messages show.
    WeaponModel model = modelOf({"Unarmed", "Colt45", "Big_Gun", "Removed_[Uzi]", "Uzi", "Removed_[Bat]"});
    // A copy taken before the command, so a refusal can be shown to leave the whole table
    // unchanged, not just the target slot.
    const WeaponModel before = model;
    const WeaponStatus s = command == u"rename" ? model.RenameWeapon(slot, answer)
                           : command == u"restore" ? model.Restore(slot)
                                                   : model.DeleteWeapon(slot);
    // An accepted row only checks that the command succeeded; what it does to the name is covered
    // by the rename and restore tests.
    if (text.isEmpty()) {
        QCOMPARE(s.kind, QStringLiteral("info"));
        return;
    }
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, text);
    QVERIFY(!s.changed);
    QVERIFY(model.table == before.table);
}

void TestWeaponCommands::noTwinBehindWhatTheGameSkips_data()
{
    // The game skips every byte up to the blank before a name: the weapon is
    // Colt45 to it, and no other weapon may take that name.
    QTest::addColumn<QString>("indent");
    // Each indent is put before the whole Colt45 line, ahead of its name column.
    QTest::newRow("vertical tab") << "\v";
    QTest::newRow("form feed") << "\f";
    QTest::newRow("CR") << "\r";
    QTest::newRow("byte 0x01") << "\x01";
    // This row mixes a control byte with a tab, so the skipping must pass more than one kind of
    // byte.
    QTest::newRow("byte 0x1f and a tab") << "\x1f\t";
}

void TestWeaponCommands::noTwinBehindWhatTheGameSkips()
{
    QFETCH(QString, indent);
    WeaponModel model;
    QString error;
    QVERIFY2(model.load(crlfLines({indent + weaponLine(QStringLiteral("Colt45")), weaponLine(QStringLiteral("Uzi"))}),
                        {}, error),
             qPrintable(error));
    // The model drops the indent on load and holds the name the game reads.
    QCOMPARE(model.weapon(0)[F::Name], QStringLiteral("Colt45"));
    // Uzi in slot 1 asks for Colt45; the clash must be found against the name as read, not the raw
    // line text.
    const WeaponStatus s = model.RenameWeapon(1, QStringLiteral("Colt45"));
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("The weapon was not renamed: the name 'Colt45' is already the name of weapon "
                                    "'Colt45' [0]"));
    QCOMPARE(model.weapon(1)[F::Name], QStringLiteral("Uzi"));
}

void TestWeaponCommands::namesListedTwice_data()
{
    // A file that lists Unarmed twice (slots 0 and 2), then commands, each
    // "delete n", "restore n" or "rename n name". A weapon given back its name
    // as read makes no new twin; another weapon still may not take the name.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("last"); // the last step's status, "" for info
    QTest::addColumn<QStringList>("names");
    // The names as read: slots 0 and 2 share "Unarmed", slot 1 is Bat; rows that end with this
    // list also compare the saved text with the loaded one.
    const QStringList asRead{"Unarmed", "Bat", "Unarmed"};
    // %1 is the slot of the weapon that holds "Unarmed" when the last step runs.
    const QString taken = QStringLiteral("The weapon was not renamed: the name 'Unarmed' is already the name of weapon "
                                         "'Unarmed' [%1]");
    QTest::newRow("delete and restore the first") << QStringList{"delete 0", "restore 0"} << "" << asRead;
    QTest::newRow("delete and restore the last") << QStringList{"delete 2", "restore 2"} << "" << asRead;
    // Renaming a removed weapon straight back to its name as read is allowed, like restoring it.
    QTest::newRow("delete, rename back") << QStringList{"delete 2", "rename 2 Unarmed"} << "" << asRead;
    QTest::newRow("rename and rename back") << QStringList{"rename 2 Fist", "rename 2 Unarmed"} << "" << asRead;
    // Slot 0 may take back its read name in other case although slot 2 still holds "Unarmed"; it
    // keeps the capitals typed.
    QTest::newRow("rename back in capitals")
        << QStringList{"rename 0 Fist", "rename 0 UNARMED"} << "" << QStringList{"UNARMED", "Bat", "Unarmed"};
    QTest::newRow("both renamed and renamed back")
        << QStringList{"rename 0 Fist", "rename 2 Knife", "rename 2 Unarmed", "rename 0 Unarmed"} << "" << asRead;
    // Bat may not become Unarmed, and the first holder, slot 0, is named in the refusal.
    QTest::newRow("another weapon takes the name") << QStringList{"rename 1 Unarmed"} << taken.arg(0) << asRead;
    // Once slot 0 is Fist, slot 2 still holds Unarmed, so the refusal names slot 2.
    QTest::newRow("another weapon takes the name freed")
        << QStringList{"rename 0 Fist", "rename 1 Unarmed"} << taken.arg(2) << QStringList{"Fist", "Bat", "Unarmed"};
    // Trace: slot 0 becomes Fist and slot 2 Knife, freeing the name; Bat in slot 1 takes Unarmed,
    // so slot 0's own read name is now held by slot 1 and is refused.
    QTest::newRow("the name as read, taken by another meanwhile")
        << QStringList{"rename 0 Fist", "rename 2 Knife", "rename 1 Unarmed", "rename 0 Unarmed"} << taken.arg(1)
        << QStringList{"Fist", "Unarmed", "Knife"};
    // The same for restore: slot 0 is removed, slot 1 takes Unarmed once slot 2 is Knife, and
    // restoring slot 0 is refused, so it keeps its mark.
    QTest::newRow("restore to a name another took meanwhile")
        << QStringList{"delete 0", "rename 2 Knife", "rename 1 Unarmed", "restore 0"}
        << "The weapon was not restored: the name 'Unarmed' is already the name of weapon 'Unarmed' [1]"
        << QStringList{"Removed [Unarmed]", "Unarmed", "Knife"};
}

void TestWeaponCommands::namesListedTwice()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, last);
    QFETCH(QStringList, names);
    const QString text = crlfLines({weaponLine(QStringLiteral("Unarmed")), weaponLine(QStringLiteral("Bat")),
                                    weaponLine(QStringLiteral("Unarmed"), QStringLiteral("0"))});
    WeaponModel model;
    QString error;
    QVERIFY(model.load(text, {}, error));
    WeaponStatus s;
    for (const QString &step : std::as_const(steps)) {
        // A step is split at blanks: words[1] is the slot and, for rename, words[2] the new name,
        // so names in steps cannot hold blanks.
        const QStringList words = step.split(u' ');
        const int slot = words[1].toInt();
        // Only the last step's status is kept and checked; earlier statuses are overwritten
        // unchecked, and their effect shows only in the final names.
        s = words[0] == u"delete" ? model.DeleteWeapon(slot)
            : words[0] == u"restore" ? model.Restore(slot)
                                     : model.RenameWeapon(slot, words[2]);
    }
    QCOMPARE(s.kind, last.isEmpty() ? QStringLiteral("info") : QStringLiteral("error"));
    if (!last.isEmpty())
        QCOMPARE(s.text, last);
    for (int slot = 0; slot < 3; ++slot)
        QCOMPARE(model.weapon(slot)[F::Name], names[slot]);
    // Given back their names as read, the weapons save as the file was read.
    QString saved;
    // fileText fills saved, and on failure the message it leaves in error is printed.
    QVERIFY2(model.fileText(QStringLiteral("V1.2"), QStringLiteral("today"), saved, error), qPrintable(error));
    // Only rows that end with the names as read compare game readings; an empty string from
    // game::compare means the two readings match.
    if (names == QStringList{"Unarmed", "Bat", "Unarmed"})
        QCOMPARE(game::compare(game::readWeapons(text.toLatin1()), game::readWeapons(saved.toLatin1())), QString());
}

void TestWeaponCommands::listTexts_data()
{
    // The weapon list tells weapons the game reads as one name apart; the
    // game keeps the last.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    // Labels add "(k of n)" counting each name's lines in table order, and the last line of a name
    // also says the game reads it.
    QTest::newRow("no twins") << QStringList{"Unarmed", "Bat"} << QStringList{"Unarmed", "Bat"};
    QTest::newRow("listed twice")
        << QStringList{"Unarmed", "Bat", "Unarmed"}
        << QStringList{"Unarmed (1 of 2)", "Bat", "Unarmed (2 of 2, read by the game)"};
    QTest::newRow("listed three times, side by side")
        << QStringList{"Bat", "Bat", "Bat", "Uzi"}
        << QStringList{"Bat (1 of 3)", "Bat (2 of 3)", "Bat (3 of 3, read by the game)", "Uzi"};
    // Counting is per name: two interleaved names each get their own "1 of 2" and "2 of 2".
    QTest::newRow("two names twice")
        << QStringList{"Uzi", "Bat", "Uzi", "Bat"}
        << QStringList{"Uzi (1 of 2)", "Bat (1 of 2)", "Uzi (2 of 2, read by the game)",
                       "Bat (2 of 2, read by the game)"};
    // Names that differ only in case count as one name for the labels.
    QTest::newRow("case aside") << QStringList{"Colt45", "COLT45"}
                                << QStringList{"Colt45 (1 of 2)", "COLT45 (2 of 2, read by the game)"};
    // Both "Removed_[Uzi]" lines are labelled in the blank form and counted together, while "Uzi"
    // stands apart from them.
    QTest::newRow("removal marks") << QStringList{"Removed_[Uzi]", "Removed_[Uzi]", "Uzi"}
                                   << QStringList{"Removed [Uzi] (1 of 2)", "Removed [Uzi] (2 of 2, read by the game)",
                                                  "Uzi"};
}

void TestWeaponCommands::listTexts()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    const WeaponModel model = modelOf(names);
    QCOMPARE(model.listTexts(), texts);
    // The labels are the list's own: the file holds the names.
    QString saved, error;
    // Nothing of a label may reach the saved text, which holds only the names.
    QVERIFY(model.fileText(QStringLiteral("V1.2"), QStringLiteral("today"), saved, error));
    QVERIFY(!saved.contains(QStringLiteral(" of ")));
}

void TestWeaponCommands::commandsWriteTheFieldsTheGameReads_data()
{
    // Colt45's Range and Firing Rate apart by a byte the game splits at, and
    // one more column at the end of the line: the clip size and the load time
    // the commands write are those the game reads, and nothing else changes.
    QTest::addColumn<QString>("separator");
    QTest::newRow("form feed") << "\f";
    QTest::newRow("vertical tab") << "\v";
    QTest::newRow("CR") << "\r";
    QTest::newRow("form feed and blanks") << "  \f ";
}

void TestWeaponCommands::commandsWriteTheFieldsTheGameReads()
{
    QFETCH(QString, separator);
    // Colt45's default columns with a clip size of 12, so the test can check that the load read it
    // despite the unusual separator.
    QStringList c = weaponColumns(QStringLiteral("Colt45"));
    c[F::ClipSize] = QStringLiteral("12");
    // The columns before FiringRate are joined by tabs, then the separator stands where a tab
    // would be, so FiringRate and every later field follow a byte other than a tab.
    const QString colt = c.mid(0, F::FiringRate).join(u'\t') + separator + c.mid(F::FiringRate).join(u'\t');
    // The trailing "\t7" adds one column beyond those the record holds; the game's reading of the
    // save must still match.
    const QString text = crlfLines({weaponLine(QStringLiteral("Unarmed")), colt + QStringLiteral("\t7")});
    WeaponModel model;
    QString error;
    QVERIFY2(model.load(text, {}, error), qPrintable(error));
    // Clip size and damage read right show that fields after the separator line up with the game's
    // columns.
    QCOMPARE(model.weapon(1)[F::ClipSize], QStringLiteral("12"));
    QCOMPARE(model.weapon(1)[F::Damage], QStringLiteral("25"));
    QCOMPARE(model.IncreaseClipSize().kind, QStringLiteral("info"));
    QCOMPARE(model.RemoveLoadTimes().kind, QStringLiteral("info"));
    QString saved;
    QVERIFY2(model.fileText(QStringLiteral("V1.2"), QStringLiteral("today"), saved, error), qPrintable(error));
    // The expectation is the game's own reading of the original text with only ClipSize set to
    // 1000000 and ReloadTime to 0 in every weapon; any field shifted or lost in the save would
    // make the readings differ.
    game::Reading expected = game::readWeapons(text.toLatin1());
    for (QStringList &weapon : expected) {
        weapon[F::ClipSize] = QStringLiteral("1000000");
        weapon[F::ReloadTime] = QStringLiteral("0");
    }
    QCOMPARE(game::readWeapons(saved.toLatin1()), expected);
    // Damage is checked on the expectation too, confirming that the game reads Colt45's damage
    // where the model did.
    QCOMPARE(expected[1][F::Damage], QStringLiteral("25"));
}

void TestWeaponCommands::restoreRefusesANameTheSaveRefuses()
{
    // "Removed_[#Uzi]" is held as "Removed [#Uzi]"; restoring would give "#Uzi", which is refused
    // with the same reason a rename gives, under the restore heading.
    WeaponModel model = modelOf({"Colt45", "Removed_[#Uzi]"});
    const WeaponStatus s = model.Restore(1);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("The weapon was not restored: the name '#Uzi' begins with '#' and would read back "
                                    "as a comment"));
    QCOMPARE(model.weapon(1)[F::Name], QStringLiteral("Removed [#Uzi]"));
}

void TestWeaponCommands::editDamage_data()
{
    // amount is the factor applied to every damage; before and after list the damages slot by
    // slot.
    QTest::addColumn<double>("amount");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("text");
    // The factor is reported as a percent: 0.5 as decreased by 50%, 2.0 as increased by 200%.
    const QString half = QStringLiteral("Damage from all weapons decreased by: 50%");
    const QString twice = QStringLiteral("Damage from all weapons increased by: 200%");
    // The game reads Damage as a whole number: a product is cut to its whole part.
    QTest::newRow("half of even damages") << 0.5 << QStringList{"26", "0"} << QStringList{"13", "0"} << half;
    // 9 × 0.5 = 4.5 is written 4 and counted as rounded; 26 halves exactly and is not counted.
    QTest::newRow("half of an odd damage rounds down")
        << 0.5 << QStringList{"9", "26"} << QStringList{"4", "13"}
        << half + "; the damage of 1 weapon was rounded to a whole number";
    // 9 → 4, 33 → 16 and 1 → 0 are all cut, so three weapons are counted and the plural is used.
    QTest::newRow("half of several odd damages")
        << 0.5 << QStringList{"9", "33", "1"} << QStringList{"4", "16", "0"}
        << half + "; the damage of 3 weapons was rounded to a whole number";
    // -9 × 0.5 = -4.5 becomes -4: the cut goes toward zero, not down to -5.
    QTest::newRow("half of a negative damage, as the game cuts it")
        << 0.5 << QStringList{"-9"} << QStringList{"-4"}
        << half + "; the damage of 1 weapon was rounded to a whole number";
    QTest::newRow("double") << 2.0 << QStringList{"12", "-4"} << QStringList{"24", "-8"} << twice;
    QTest::newRow("triple") << 3.0 << QStringList{"7"} << QStringList{"21"}
                            << "Damage from all weapons increased by: 300%";
    QTest::newRow("extreme") << 10.0 << QStringList{"90"} << QStringList{"900"}
                             << "Damage from all weapons increased by: 1000%";
    // The leading '+' is accepted on reading and not written back: "+13" doubles to "26".
    QTest::newRow("a sign") << 2.0 << QStringList{"+13"} << QStringList{"26"} << twice;
    // 1073741823 × 2 = 2147483646 and -1073741824 × 2 = -2147483648 both stay inside the game's
    // range, so the command still succeeds at the edges.
    QTest::newRow("up to the game's largest whole number")
        << 2.0 << QStringList{"1073741823", "-1073741824"} << QStringList{"2147483646", "-2147483648"} << twice;
}

void TestWeaponCommands::editDamage()
{
    QFETCH(double, amount);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, text);
    QStringList names;
    // Names W0, W1, … one per damage, so each damage maps to its own slot.
    for (qsizetype i = 0; i < before.size(); ++i)
        names << QStringLiteral("W%1").arg(i);
    WeaponModel model = modelOf(names, before);
    const WeaponStatus s = model.EditDamage(amount);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, text);
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(model.weapon(i)[F::Damage], after[i]);
        // Each written damage must be a whole number in the file's own form.
        QVERIFY(num::isWholeFileNumber(model.weapon(i)[F::Damage]));
    }
    // Unnamed slots are not touched.
    QVERIFY(model.weapon(static_cast<int>(after.size()))[F::Damage].isEmpty());
}

void TestWeaponCommands::editDamageSkipsWhatIsNoWholeNumber()
{
    // A damage the file holds as no whole number is left as read and named.
    WeaponModel model = modelOf({"Colt45", "Flame", "Uzi", "Bat", "Huge"}, {"25", "lots", "8", "90.5", "1e308"});
    // Doubling turns 25 into 50 and 8 into 16; the other three stay as read and are listed in slot
    // order, "lots" as no number and "90.5" and "1e308" as numbers that are not whole.
    const WeaponStatus s = model.EditDamage(2);
    // Any skipped weapon makes the status an error even though the others were changed.
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("Damage from all weapons increased by: 200%, except the damage of 'Flame' [1] "
                                    "('lots': no number), 'Bat' [3] ('90.5': not a whole number), 'Huge' [4] "
                                    "('1e308': not a whole number), which was left as it was"));
    QCOMPARE(model.weapon(0)[F::Damage], QStringLiteral("50"));
    QCOMPARE(model.weapon(1)[F::Damage], QStringLiteral("lots"));
    QCOMPARE(model.weapon(2)[F::Damage], QStringLiteral("16"));
    QCOMPARE(model.weapon(3)[F::Damage], QStringLiteral("90.5"));
    QCOMPARE(model.weapon(4)[F::Damage], QStringLiteral("1e308"));
}

void TestWeaponCommands::editDamageOverflow_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QStringList>("damages");
    QTest::addColumn<QString>("text");
    // %1 is the weapon's name, %2 its slot, %3 its damage as read and %4 the product that would
    // not fit.
    const QString refused = QStringLiteral("Damage was not changed: the damage of '%1' [%2], %3, would become %4, "
                                           "beyond the game's whole numbers (-2147483648 to 2147483647)");
    // 260000000 × 10 = 2600000000 passes the limit; W2's product would too, but only the first
    // weapon past the limit is named.
    QTest::newRow("extreme names the first weapon past the limit")
        << 10.0 << QStringList{"20", "260000000", "300000000"} << refused.arg("W1", "1", "260000000", "2600000000");
    // 1073741824 × 2 = 2147483648, one past 2147483647.
    QTest::newRow("double one past the limit")
        << 2.0 << QStringList{"5", "1073741824"} << refused.arg("W1", "1", "1073741824", "2147483648");
    // -1073741825 × 2 = -2147483650, two below -2147483648.
    QTest::newRow("double one below the smallest")
        << 2.0 << QStringList{"-1073741825"} << refused.arg("W0", "0", "-1073741825", "-2147483650");
    // "lots" in slot 0 is skipped, not refused, and 2147483647 × 3 = 6442450941 in slot 1 still
    // refuses the whole command.
    QTest::newRow("after a weapon skipped")
        << 3.0 << QStringList{"lots", "2147483647"} << refused.arg("W1", "1", "2147483647", "6442450941");
}

void TestWeaponCommands::editDamageOverflow()
{
    // A product beyond the game's whole numbers refuses the command: no weapon changes.
    QFETCH(double, amount);
    QFETCH(QStringList, damages);
    QFETCH(QString, text);
    QStringList names;
    for (qsizetype i = 0; i < damages.size(); ++i)
        names << QStringLiteral("W%1").arg(i);
    WeaponModel model = modelOf(names, damages);
    // The whole table is copied so the refusal is shown to leave every weapon untouched, including
    // W0, whose product would have fit.
    const WeaponTable before = model.table;
    const WeaponStatus s = model.EditDamage(amount);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, text);
    QVERIFY(!s.changed);
    QVERIFY(model.table == before);
}

void TestWeaponCommands::editDamageRepeated_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("accepted"); // how many of them change the damage
    // The largest damage, 110, reaches 110 × 10^7 = 1100000000 after seven runs; an eighth would
    // give 11000000000, past 2147483647, so it is refused.
    QTest::newRow("Extreme eight times") << 10.0 << 8 << 7;
    // 110 × 2^24 = 1845493760 still fits while 110 × 2^25 = 3690987520 does not, so 24 of the 40
    // runs change the damage and the other 16 are refused.
    QTest::newRow("Double forty times") << 2.0 << 40 << 24;
}

void TestWeaponCommands::editDamageRepeated()
{
    // Run again and again, a command stops at the game's largest whole number:
    // every damage stays what it was after the last command accepted.
    QFETCH(double, amount);
    QFETCH(int, times);
    QFETCH(int, accepted);
    // 110 is the largest damage, so it decides which run is the first refused.
    const QStringList damages{"9", "22", "26", "110"};
    WeaponModel model = modelOf({"Unarmed", "BaseballBat", "Colt45", "SniperRifle"}, damages);
    int changed = 0;
    for (int i = 0; i < times; ++i) {
        const WeaponStatus s = model.EditDamage(amount);
        // A refused run reports error with changed false; each accepted run reports info.
        QCOMPARE(s.kind, s.changed ? QStringLiteral("info") : QStringLiteral("error"));
        changed += s.changed ? 1 : 0;
    }
    QCOMPARE(changed, accepted);
    for (int i = 0; i < damages.size(); ++i) {
        const QString &damage = model.weapon(i)[F::Damage];
        QVERIFY2(num::isWholeFileNumber(damage), qPrintable(damage));
        // Expected: the damage as read times amount to the power of the accepted runs, e.g. 9 ×
        // 10^7 = 90000000; all factors here are whole, so nothing is cut along the way.
        QCOMPARE(damage.toLongLong(), damages[i].toLongLong() * static_cast<qint64>(std::pow(amount, accepted)));
    }
}

void TestWeaponCommands::plainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("zero") << 0.0 << "0";
    // Small and large values are spelled out in full decimal digits rather than with an exponent
    // such as e-06 or e+20.
    QTest::newRow("small") << 5e-06 << "0.000005";
    QTest::newRow("small negative") << -2.5e-7 << "-0.00000025";
    QTest::newRow("large") << 1.5e20 << "150000000000000000000";
    // All 15 digits are written exactly, with no rounding and no trailing point.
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
    // The default locale is saved so it can be set back before any comparison; a failing QCOMPARE
    // returns from the test at once and would otherwise leave German as the default for later
    // tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German writes decimals with ','; "1,5" must still not be read as 1.5.
    WeaponModel model = modelOf({"Colt45", "Uzi"}, {"25", "1,5"});
    // 25 × 0.5 = 12.5 is cut to 12, and the error kind comes from Uzi being skipped.
    const WeaponStatus s = model.EditDamage(0.5);
    QLocale::setDefault(before);
    // The file's numbers keep "."; "1,5" is no number to the game, whatever the locale.
    QCOMPARE(model.weapon(0)[F::Damage], QStringLiteral("12"));
    QCOMPARE(model.weapon(1)[F::Damage], QStringLiteral("1,5"));
    QCOMPARE(s.kind, QStringLiteral("error"));

    // Where "," groups digits, "1,5" is no number rather than 15.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // ',' groups thousands in this locale, yet neither "1,5" nor "1,000" may be read as 15 or
    // 1000.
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
    // 15 weapons; the table holds kWeaponSlots slots, and every slot past the fifteenth must stay
    // empty after the commands.
    for (int i = 0; i < 15; ++i)
        names << QStringLiteral("W%1").arg(i);
    WeaponModel model = modelOf(names);
    WeaponStatus s = model.IncreaseClipSize();
    QCOMPARE(s.text, QStringLiteral("Clip size increased for all weapons"));
    s = model.RemoveLoadTimes();
    QCOMPARE(s.text, QStringLiteral("Ammo load times are now minimum for each weapon"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        // Each loaded weapon gets clip size 1000000 and reload time 0; empty slots get nothing.
        QCOMPARE(model.weapon(slot)[F::ClipSize], slot < 15 ? QStringLiteral("1000000") : QString());
        QCOMPARE(model.weapon(slot)[F::ReloadTime], slot < 15 ? QStringLiteral("0") : QString());
    }
    // Run again, nothing changes: the status claims no increase.
    const WeaponTable before = model.table;
    // A second run reports info, not error, with changed false and a table identical to the one
    // before it.
    s = model.IncreaseClipSize();
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("The clip size of every weapon is already 1000000"));
    QVERIFY(!s.changed);
    QVERIFY(!model.RemoveLoadTimes().changed);
    QVERIFY(model.table == before);
}

void TestWeaponCommands::editDamageThatChangesNothing()
{
    // A damage of 0 stays 0 whatever the amount: no increase or decrease is
    // reported.
    WeaponModel model = modelOf({"Unarmed", "Detonator"}, {"0", "+0"});
    for (double amount : {0.5, 2.0, 10.0}) {
        const WeaponStatus s = model.EditDamage(amount);
        QCOMPARE(s.kind, QStringLiteral("info"));
        QCOMPARE(s.text, QStringLiteral("No damage was changed: the damage of every weapon is 0"));
    }
    // With Detonator's damage made "lots", only Unarmed's 0 remains; the message narrows to
    // whole-number damages, names the skipped weapon and turns the kind to error.
    model.weapon(1)[F::Damage] = QStringLiteral("lots");
    const WeaponStatus s = model.EditDamage(2);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("No damage was changed: the damage of every weapon whose damage is a whole number "
                                    "is 0, except the damage of 'Detonator' [1] ('lots': no number), which was left "
                                    "as it was"));
    QVERIFY(!s.changed);
}

void TestWeaponCommands::rocketLauncher_data()
{
    // flags is the RocketLauncher's Flags text before the command, after its expected text
    // afterwards.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("after");
    // 1536 → 1024, 4608 → 4096 and 66048 → 65536: the command clears the 512 bit and keeps every
    // other bit.
    QTest::newRow("1536 leaves Throw") << "1536" << "1024";
    // 1024 lacks the 512 bit, so the text stays and the status reports nothing changed.
    QTest::newRow("not heavy stays") << "1024" << "1024";
    QTest::newRow("unshown bits stay") << "4608" << "4096";
    // A field that holds no number is left as it is.
    QTest::newRow("no number stays") << "heavy" << "heavy";
    // The bits of the whole number the game reads.
    QTest::newRow("whole with a point") << "1536.0" << "1024";
    QTest::newRow("a sign") << "+1536" << "1024";
    // As the row name says, the game reads "1e3" as 1, which lacks the 512 bit, so the text stays.
    QTest::newRow("exponent reads 1, not heavy") << "1e3" << "1e3";
    QTest::newRow("beyond 16 bits") << "66048" << "65536";
    // -1 has every bit set; clearing 512 gives -513.
    QTest::newRow("every bit") << "-1" << "-513";
}

void TestWeaponCommands::rocketLauncher()
{
    QFETCH(QString, flags);
    QFETCH(QString, after);
    WeaponModel model = modelOf({"Colt45", "RocketLauncher"});
    // Colt45 holds the 512 bit too, so the test also shows that only the RocketLauncher slot is
    // touched.
    model.weapon(0)[F::Flags] = QStringLiteral("512");
    model.weapon(1)[F::Flags] = flags;
    int slot = -1;
    // slot is written by the command: the slot it acted on, or -1 when no weapon was found.
    const WeaponStatus s = model.DisableNoJumpRocket(slot);
    QCOMPARE(slot, 1);
    QCOMPARE(s.kind, QStringLiteral("info"));
    // Success is claimed only where the game reads the jump allowed anew.
    QCOMPARE(s.changed, after != flags);
    QCOMPARE(s.text, after != flags ? QStringLiteral("You can now jump when using the Rocket Launcher")
                                    : QStringLiteral("You can already jump when using the Rocket Launcher"));
    QCOMPARE(model.weapon(1)[F::Flags], after);
    QCOMPARE(model.weapon(0)[F::Flags], QStringLiteral("512"));
}

void TestWeaponCommands::secondRunChangesNothing_data()
{
    // Run a second time, a command that has nothing left to change says so.
    QTest::addColumn<QString>("command");
    // done is the first run's status text, already the second run's.
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("already");
    QTest::newRow("Remove Clips") << "clips" << "Clip size increased for all weapons"
                                  << "The clip size of every weapon is already 1000000";
    QTest::newRow("Reduce Ammo Load Times") << "load times" << "Ammo load times are now minimum for each weapon"
                                            << "The ammo load time of every weapon is already 0";
    QTest::newRow("Enable Jumping With Rocket Launcher")
        << "rocket" << "You can now jump when using the Rocket Launcher"
        << "You can already jump when using the Rocket Launcher";
}

void TestWeaponCommands::secondRunChangesNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, done);
    QFETCH(QString, already);
    WeaponModel model = modelOf({"Colt45", "RocketLauncher", "Uzi"});
    // RocketLauncher gets 1536 so its first run has a bit to clear; the other two commands change
    // the default columns of every weapon.
    model.weapon(1)[F::Flags] = QStringLiteral("1536");
    // The lambda captures model by reference so both runs act on the same table; slot is local
    // because only the status matters here.
    const auto run = [&] {
        int slot = -1;
        return command == u"clips"        ? model.IncreaseClipSize()
               : command == u"load times" ? model.RemoveLoadTimes()
                                          : model.DisableNoJumpRocket(slot);
    };
    WeaponStatus s = run();
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, done);
    QVERIFY(s.changed);
    // The table after the first run is kept to prove the second run writes nothing.
    const WeaponTable before = model.table;
    s = run();
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, already);
    QVERIFY(!s.changed);
    QVERIFY(model.table == before);
}

void TestWeaponCommands::rocketLauncherMissing()
{
    // Neither the marked "Removed [RocketLauncher]" nor the lowercase "rocketlauncher" counts as
    // the rocket launcher, so no weapon is found.
    WeaponModel model = modelOf({"Colt45", "Removed [RocketLauncher]", "rocketlauncher"});
    for (int i = 0; i < 3; ++i)
        model.weapon(i)[F::Flags] = QStringLiteral("1536");
    // slot starts at 0 so the test shows the command sets it to -1 rather than leaving it alone.
    int slot = 0;
    const WeaponStatus s = model.DisableNoJumpRocket(slot);
    QCOMPARE(slot, -1);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("There is no weapon named 'RocketLauncher', so no weapon was changed"));
    // All three weapons keep 1536, including the two whose names only resemble the one looked for.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(model.weapon(i)[F::Flags], QStringLiteral("1536"));
}

void TestWeaponCommands::rocketLauncherListedTwice()
{
    // The game keeps the last line of a name: that is the rocket launcher it uses.
    WeaponModel model = modelOf({"RocketLauncher", "Colt45", "RocketLauncher"});
    model.weapon(0)[F::Flags] = QStringLiteral("1536");
    model.weapon(2)[F::Flags] = QStringLiteral("1536");
    int slot = -1;
    const WeaponStatus s = model.DisableNoJumpRocket(slot);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(slot, 2);
    QCOMPARE(model.weapon(2)[F::Flags], QStringLiteral("1024"));
    QCOMPARE(model.weapon(0)[F::Flags], QStringLiteral("1536"));
}

void TestWeaponCommands::emptyTable()
{
    // A model that was never loaded; the slot-based commands get -1 as their slot.
    WeaponModel model;
    // Each slot-based command reports its own "no weapon to …" text.
    QCOMPARE(model.DeleteWeapon(-1).text, QStringLiteral("There is no weapon to remove"));
    QCOMPARE(model.Restore(-1).text, QStringLiteral("There is no weapon to restore"));
    QCOMPARE(model.RenameWeapon(-1, QStringLiteral("X")).text, QStringLiteral("There is no weapon to rename"));
    // The three whole-table commands all report error with one shared text.
    for (const WeaponStatus &s : {model.EditDamage(2), model.IncreaseClipSize(), model.RemoveLoadTimes()}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QCOMPARE(s.text, QStringLiteral("There is no weapon to change"));
    }
    // The empty model still has records to iterate, and after the refused commands they keep empty
    // clip size and damage.
    for (const WeaponRecord &r : model.table)
        QVERIFY(r[F::ClipSize].isEmpty() && r[F::Damage].isEmpty());
}

// Generates main for a test that needs no GUI; the .moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWeaponCommands)
#include "tst_weaponcommands.moc"
