#pragma once
// Helpers for the colour editor's window tests: small carcols.dat files and
// the opened editor.
#include "colours/frmcarcoleditor.h"
#include "shell/frmmain.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QtTest>

namespace tq::test {

// Colours 0 to 4 (4 holds values the scroll bars cannot show) and four cars:
// banshee (0,1)(2,1); idaho (2,2)(1,2)(2,2); pony (7,1) and an unpaired 2; bus none.
inline const QStringList kSmallCarcols = {
    QStringLiteral("# test colours"),
    QStringLiteral("col"),
    QStringLiteral("0,0,0\t\t\t\t# 0 black\t\t\tHead Radio"),
    QStringLiteral("245,245,245\t\t\t# 1 white\t\t\tK-Jah"),
    QStringLiteral("200,20,30\t\t\t# 2 red\t\t\t\tLips 106"),
    QStringLiteral("10,20,30\t\t\t# 3 navy\t\t\t"),
    QStringLiteral("300,abc,12.6\t\t\t# 4 odd\t\t\tPolice"),
    QStringLiteral("end"),
    QStringLiteral("car"),
    QStringLiteral("banshee, 0,1, 2,1"),
    QStringLiteral("idaho, 2,2, 1,2, 2,2"),
    QStringLiteral("pony, 7,1, 2"),
    QStringLiteral("bus, "),
    QStringLiteral("end"),
};

inline QString gameCarcolsPath(MainFixture &f)
{
    return f.env.gameFile(QStringLiteral("data/carcols.dat"));
}

// Writes the game folder's carcols.dat from lines (CR LF after each).
inline void writeCarcols(MainFixture &f, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    TestEnv::writeFile(gameCarcolsPath(f), bytes);
}

// Opens the editor through Editor > Car Colours Editor.
inline frmcarcoleditor *openCarcols(MainFixture &f)
{
    if (!triggerAction(f.main.get(), QStringLiteral("mnucce")))
        return nullptr;
    return f.main->editorAs<frmcarcoleditor>(EditorKind::CarCol);
}

template <class T> T *control(QObject *window, const char *name)
{
    T *c = window->findChild<T *>(QLatin1String(name));
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("No control named ") + QLatin1String(name)), __FILE__, __LINE__);
    return c;
}

inline QStringList items(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

inline QColor pictureOf(QObject *window, const char *name)
{
    return frmcarcoleditor::pictureColour(control<QWidget>(window, name));
}

inline QString valueBoxes(QObject *window)
{
    return control<QLineEdit>(window, "txtrgb0")->text() + u',' + control<QLineEdit>(window, "txtrgb1")->text() + u','
           + control<QLineEdit>(window, "txtrgb2")->text();
}

inline QString sliders(QObject *window)
{
    return QString::number(control<QScrollBar>(window, "rgbslide0")->value()) + u','
           + QString::number(control<QScrollBar>(window, "rgbslide1")->value()) + u','
           + QString::number(control<QScrollBar>(window, "rgbslide2")->value());
}

// Types into a text box as the user would, replacing its text.
inline void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

} // namespace tq::test
