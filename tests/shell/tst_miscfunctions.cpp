// The shared text procedures and the status line.
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"
#include "support/testenv.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tq;
using tq::test::TestEnv;

class tst_miscfunctions : public QObject
{
    Q_OBJECT
private slots:
    void padField_data();
    void padField();
    void replaceFirst();
    void replaceChar_data();
    void replaceChar();
    void collapseRuns_data();
    void collapseRuns();
    void quoteAndCombo();
    void statusKinds_data();
    void statusKinds();
    void statusAddsFinalDot();
    void helpSwitch();
    void missingColourStillShows();
    void logSkipsRepeats();
};

// The rows show tab stops every 8 columns, with the comma counted in the length. Class 0 pads to
// column 16: "ABCDEF," is 7 long, so two tabs, and 8 long takes one. Class 2 pads to column 24: 16
// characters take one tab.
void tst_miscfunctions::padField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthClass");
    QTest::addColumn<int>("sepMode");
    QTest::addColumn<QString>("expected");
    const QString t7 = QStringLiteral("ABCDEFG");
    // Empty text with the comma gives nothing in classes 0 to 2.
    QTest::newRow("class 0, empty, comma") << "" << 0 << 0 << "";
    QTest::newRow("class 0, 6, comma") << "ABCDEF" << 0 << 0 << "ABCDEF,\t\t";
    QTest::newRow("class 0, 7, comma") << t7 << 0 << 0 << t7 + ",\t";
    QTest::newRow("class 0, 7, none") << t7 << 0 << 1 << t7 + "\t\t";
    QTest::newRow("class 0, 8, none") << "ABCDEFGH" << 0 << 1 << "ABCDEFGH\t";
    QTest::newRow("class 1, empty, comma") << "" << 1 << 0 << "";
    QTest::newRow("class 1, text, comma") << "x" << 1 << 0 << "x,\t";
    // Empty text with no separator gives a lone tab in class 1 but nothing in class 2.
    QTest::newRow("class 1, empty, none") << "" << 1 << 1 << "\t";
    QTest::newRow("class 2, empty, comma") << "" << 2 << 0 << "";
    QTest::newRow("class 2, empty, none") << "" << 2 << 1 << "";
    QTest::newRow("class 2, 6, comma") << "ABCDEF" << 2 << 0 << "ABCDEF,\t\t\t";
    QTest::newRow("class 2, 7, comma") << t7 << 2 << 0 << t7 + ",\t\t";
    QTest::newRow("class 2, 15, comma") << QString(15, u'A') << 2 << 0 << QString(15, u'A') + ",\t";
    QTest::newRow("class 2, 7, none") << t7 << 2 << 1 << t7 + "\t\t\t";
    QTest::newRow("class 2, 8, none") << "ABCDEFGH" << 2 << 1 << "ABCDEFGH\t\t";
    QTest::newRow("class 2, 16, none") << QString(16, u'A') << 2 << 1 << QString(16, u'A') + "\t";
    // Class 3 returns an empty string whatever the text.
    QTest::newRow("class 3") << "anything" << 3 << 1 << "";
    // sepMode 2 adds no comma, the same as sepMode 1.
    QTest::newRow("other sepMode counts all") << "ABCDEF" << 0 << 2 << "ABCDEF\t\t";
}

void tst_miscfunctions::padField()
{
    QFETCH(QString, text);
    QFETCH(int, widthClass);
    QFETCH(int, sepMode);
    QFETCH(QString, expected);
    QCOMPARE(PadField(text, widthClass, sepMode), expected);
}

void tst_miscfunctions::replaceFirst()
{
    // ReplaceFirst takes (find, replacement, text), changes only the first match, and both returns
    // the result and writes it back into text.
    QString title = QStringLiteral("Tarnquill $version and $version");
    QCOMPARE(ReplaceFirst(QStringLiteral("$version"), QStringLiteral("V1.2"), title),
             QStringLiteral("Tarnquill V1.2 and $version"));
    QCOMPARE(title, QStringLiteral("Tarnquill V1.2 and $version"));
    QString none = QStringLiteral("abc");
    QCOMPARE(ReplaceFirst(QStringLiteral("x"), QStringLiteral("y"), none), QStringLiteral("abc"));
}

void tst_miscfunctions::replaceChar_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("repl");
    QTest::addColumn<QString>("expected");
    // ReplaceChar takes (find, text, replacement), in a different order. "a     b" has five
    // blanks; removing the two pairs of "  " leaves one.
    QTest::newRow("blank runs to one blank") << "  " << "a     b" << "" << "a b";
    QTest::newRow("arrow to bracket") << "> " << "handling.cfg > notepad.exe" << "["
                                      << "handling.cfg [ notepad.exe";
    QTest::newRow("remove blanks") << " " << "Only Cops - cop, cop" << "" << "OnlyCops-cop,cop";
    QTest::newRow("tilde to blank") << "~" << "Only~Cops" << " " << "Only Cops";
    // The replaced text is not searched again, so "a" becoming "aa" stops after one step.
    QTest::newRow("replacement holds the search") << "a" << "a" << "aa" << "aa";
    QTest::newRow("nothing found") << "#" << "abc" << "" << "abc";
}

void tst_miscfunctions::replaceChar()
{
    QFETCH(QString, find);
    QFETCH(QString, text);
    QFETCH(QString, repl);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceChar(find, text, repl), expected);
    // The result is also written back into the text argument.
    QCOMPARE(text, expected);
}

void tst_miscfunctions::collapseRuns_data()
{
    QTest::addColumn<QString>("ch");
    QTest::addColumn<QString>("repl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // CollapseRuns turns each run of the first character of ch into one copy of repl. "\t\t\t"
    // becomes a single "-".
    QTest::newRow("tabs") << "\t" << "-" << "a\t\t\tb\tc" << "a-b-c";
    QTest::newRow("no tabs") << "\t" << "-" << "abc" << "abc";
    QTest::newRow("empty") << "\t" << "-" << "" << "";
    QTest::newRow("blank runs removed") << " " << "" << "a  b c" << "abc";
    // Runs at either end are replaced as well, so both edges get "~".
    QTest::newRow("leading and trailing") << " " << "~" << "  a b  " << "~a~b~";
    QTest::newRow("only first character of ch counts") << "xy" << "-" << "axxbyc" << "a-byc";
}

void tst_miscfunctions::collapseRuns()
{
    QFETCH(QString, ch);
    QFETCH(QString, repl);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CollapseRuns(ch, repl, text), expected);
    QCOMPARE(text, expected);
}

void tst_miscfunctions::quoteAndCombo()
{
    // QuoteText wraps its text in single quotes, and empty text gives "''".
    QCOMPARE(QuoteText(QString()), QStringLiteral("''"));
    QCOMPARE(QuoteText(QStringLiteral("c:\\handling.cfg")), QStringLiteral("'c:\\handling.cfg'"));
    QComboBox combo;
    // FillNumberCombo adds both ends of the range: 160 to 169 is 10 items.
    FillNumberCombo(&combo, 160, 169);
    QCOMPARE(combo.count(), 10);
    QCOMPARE(combo.itemText(0), QStringLiteral("160"));
    QCOMPARE(combo.itemText(9), QStringLiteral("169"));
    // With a reversed range, the combo still has its ten items.
    FillNumberCombo(&combo, 5, 4);
    QCOMPARE(combo.count(), 10);
}

void tst_miscfunctions::statusKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    // The kind word selects both the label from [statustext] and the key "<kind>colour".
    QTest::newRow("info, colour 12 is light red") << "info" << "Info" << QColor(255, 0, 0);
    QTest::newRow("error, colour 4") << "error" << "Oops" << QColor(128, 0, 0);
    QTest::newRow("help, colour 2.5 rounds to even") << "help" << "Hint" << QColor(0, 128, 0);
}

void tst_miscfunctions::statusKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    TestEnv env;
    // info.ini is read from the program folder that TestEnv provides.
    TestEnv::writeFile(env.programDir() + QStringLiteral("info.ini"),
                       "[options]\r\nshowhelp=1\r\n[statustext]\r\ninfo=Info\r\nerror=Oops\r\nhelp=Hint\r\n"
                       "infocolour=12\r\nerrorcolour=4\r\nhelpcolour=2.5\r\n");
    QLabel status;
    setStatusLabel(&status);
    ShowStatus(kind, QStringLiteral("Something happened"));
    QCOMPARE(status.text(), label + QStringLiteral(": Something happened."));
    QCOMPARE(status.palette().color(QPalette::WindowText), colour);
    // status is a local label destroyed at the end of the test, so it is unregistered before then.
    setStatusLabel(nullptr);
}

void tst_miscfunctions::statusAddsFinalDot()
{
    TestEnv env;
    QLabel status;
    setStatusLabel(&status);
    QString message = QStringLiteral("All files saved");
    ShowStatus(QStringLiteral("info"), message);
    // ShowStatus takes the message by reference and appends "." to it.
    QCOMPARE(message, QStringLiteral("All files saved.")); // written back to the caller
    QString bang = QStringLiteral("Liberty City is now a fight!");
    // A message ending in "!" is left as it is.
    ShowStatus(QStringLiteral("info"), bang);
    QCOMPARE(bang, QStringLiteral("Liberty City is now a fight!"));
    QString question = QStringLiteral("Really?");
    ShowStatus(QStringLiteral("info"), question);
    // "?" does not count as an end mark, so it still gets a ".".
    QCOMPARE(question, QStringLiteral("Really?."));
    QString empty;
    ShowStatus(QStringLiteral("info"), empty);
    QCOMPARE(empty, QStringLiteral("."));
    setStatusLabel(nullptr);
}

void tst_miscfunctions::helpSwitch()
{
    TestEnv env;
    QLabel status;
    setStatusLabel(&status);
    const QString ini = env.programDir() + QStringLiteral("info.ini");
    TestEnv::writeFile(ini, "[options]\r\nshowhelp=0\r\n[statustext]\r\ninfo=Info\r\nhelp=Help\r\ninfocolour=0\r\n"
                            "helpcolour=2\r\n");
    ShowStatus(QStringLiteral("info"), QStringLiteral("Before"));
    QString help = QStringLiteral("A hint");
    ShowStatus(QStringLiteral("help"), help);
    // With showhelp=0, a help message leaves the status line untouched.
    QCOMPARE(status.text(), QStringLiteral("Info: Before."));
    QCOMPARE(help, QStringLiteral("A hint")); // dropped before the "." is added
    // The file is read at every message: switching help on takes effect at once.
    TestEnv::writeFile(ini, "[options]\r\nshowhelp=1\r\n[statustext]\r\ninfo=Info\r\nhelp=Help\r\ninfocolour=0\r\n"
                            "helpcolour=2\r\n");
    ShowStatus(QStringLiteral("help"), QStringLiteral("A hint"));
    QCOMPARE(status.text(), QStringLiteral("Help: A hint."));
    // Any number but 0 is on, a fraction too.
    TestEnv::writeFile(ini, "[options]\r\nshowhelp=0.4\r\n[statustext]\r\nhelp=Help\r\nhelpcolour=2\r\n");
    ShowStatus(QStringLiteral("help"), QStringLiteral("Small hint"));
    QCOMPARE(status.text(), QStringLiteral("Help: Small hint."));
    QCOMPARE(status.palette().color(QPalette::WindowText), QColor(0, 128, 0));
    setStatusLabel(nullptr);
}

void tst_miscfunctions::missingColourStillShows()
{
    // An error must reach the player even when info.ini lacks its colour.
    TestEnv env;
    TestEnv::writeFile(env.programDir() + QStringLiteral("info.ini"), "[statustext]\r\nerror=Error\r\n");
    QLabel status;
    setStatusLabel(&status);
    ShowStatus(QStringLiteral("error"), QStringLiteral("Cannot write file"));
    QCOMPARE(status.text(), QStringLiteral("Error: Cannot write file."));
    // With no errorcolour key, the label is black.
    QCOMPARE(status.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Colours that are no numbers or far outside 0 to 15 show black too;
    // "1e300" once reached an undefined conversion to a whole number.
    for (const char *value : {"inf", "-inf", "nan", "infinity", "1e300", "-1e300", "99"}) {
        TestEnv::writeFile(env.programDir() + QStringLiteral("info.ini"),
                           QByteArray("[statustext]\r\nerror=Error\r\nerrorcolour=") + value + "\r\n");
        // A non-black palette is set first, so a black result proves ShowStatus set the colour
        // again.
        status.setPalette(QPalette(QColor(1, 2, 3)));
        ShowStatus(QStringLiteral("error"), QLatin1String(value));
        QCOMPARE(status.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
    setStatusLabel(nullptr);
}

void tst_miscfunctions::logSkipsRepeats()
{
    TestEnv env;
    QLabel status;
    QPlainTextEdit log;
    setStatusLabel(&status);
    setLogBox(&log);
    // Before LogOpen is set, nothing is written to the log box.
    ShowStatus(QStringLiteral("info"), QStringLiteral("Shown while closed"));
    QCOMPARE(log.toPlainText(), QString());
    shared().LogOpen = true;
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    QCOMPARE(status.text(), QStringLiteral("Info: All files saved."));
    QCOMPARE(log.toPlainText().count(QStringLiteral("All files saved")), 1);
    QVERIFY(log.toPlainText().endsWith(QStringLiteral("] Info: All files saved.")));
    // The repeat rule looks at the last logged message, not the last shown one.
    shared().LogOpen = false;
    ShowStatus(QStringLiteral("error"), QStringLiteral("Something else"));
    shared().LogOpen = true;
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    QCOMPARE(log.toPlainText().count(QStringLiteral("All files saved")), 1);
    // The upper-case kind "ERROR" still gets the "Error" label.
    ShowStatus(QStringLiteral("ERROR"), QStringLiteral("Bad"));
    QVERIFY(log.toPlainText().endsWith(QStringLiteral("] Error: Bad.")));
    setLogBox(nullptr);
    setStatusLabel(nullptr);
}

QTEST_MAIN(tst_miscfunctions)
#include "tst_miscfunctions.moc"
