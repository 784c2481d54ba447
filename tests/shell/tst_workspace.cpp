// The main window's workspace with the real editors: the status line, where
// child windows open and which one has the keyboard focus.
#include "shell/editorwindow.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"
#include "shell/statuslabel.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// Every editor, the path viewer and the log, as their Editor and File items open them.
constexpr const char *kOpeners[] = {"mnucce", "mnucse", "mnudie", "mnupge", "mnupse", "mnuwse", "mnuftw", "mnuopenlog"};
} // namespace

class tst_workspace : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowStaysInTheWorkspace_data();
    void everyWindowStaysInTheWorkspace();
    void statusLineKeepsTheWindowSize();
    void openedEditorHasTheFocus_data();
    void openedEditorHasTheFocus();
};

void tst_workspace::everyWindowStaysInTheWorkspace_data()
{
    QTest::addColumn<QSize>("size"); // the main window's; none: as it starts
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("default size") << QSize();
}

void tst_workspace::everyWindowStaysInTheWorkspace()
{
    QFETCH(QSize, size);
    MainFixture f;
    if (size.isValid())
        f.main->resize(size);
    const QSize before = f.main->size();
    for (const char *opener : kOpeners)
        QVERIFY(triggerAction(f.main.get(), QLatin1String(opener)));
    QCOMPARE(f.main->mdiArea()->subWindowList().size(), 10); // with the two comment windows
    QCOMPARE(f.windowsOutOfView(), QString());
    // A window that grows with its panel stays in view too, from the corner
    // where the smallest one fitted.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuidecutscene")));
    QWidget *ide = f.main->editor(EditorKind::Ide)->parentWidget();
    ide->move(f.main->mdiArea()->viewport()->rect().bottomRight() - ide->rect().bottomRight());
    for (const char *panel : {"mnuidevehicle", "mnuideped", "mnuidewheel", "mnuideweapon", "mnuidemisc"}) {
        QVERIFY(triggerAction(f.main.get(), QLatin1String(panel)));
        QVERIFY2(f.windowsOutOfView().isEmpty(), qPrintable(QLatin1String(panel) + QStringLiteral(": ") + f.windowsOutOfView()));
    }
    QCOMPARE(f.main->size(), before);
}

void tst_workspace::statusLineKeepsTheWindowSize()
{
    MainFixture f;
    f.main->resize(1024, 768);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    const QString path =
        QStringLiteral("/home/player/") + QString(150, u'x') + QStringLiteral("/Rockstar Games/GTAIII/");
    const QString message = QStringLiteral("Directory verified and set to '") + path + QString(30, u'y') + u'\'';
    for (const QSize size : {QSize(1024, 768), QSize(400, 300)}) {
        f.main->resize(size);
        ShowStatus(QStringLiteral("info"), message);
        settleLayouts();
        QCOMPARE(f.main->size(), size);
        auto *label = f.main->findChild<StatusLabel *>(QStringLiteral("lblstatus"));
        QVERIFY(label);
        // Shown cut short; the whole text in the label's text, its tooltip and the log.
        const QString whole = QStringLiteral("Info: ") + message + u'.';
        QCOMPARE(f.status(), whole);
        QCOMPARE(label->toolTip(), whole);
        QVERIFY2(label->shownText().endsWith(QChar(0x2026)), qPrintable(label->shownText()));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->shownText()) <= label->contentsRect().width());
        QVERIFY(f.main->findChild<QPlainTextEdit *>(QStringLiteral("txtlog"))->toPlainText().endsWith(message + u'.'));
    }
    // A text that fits is shown whole.
    ShowStatus(QStringLiteral("info"), QStringLiteral("All files saved"));
    QCOMPARE(f.main->findChild<StatusLabel *>(QStringLiteral("lblstatus"))->shownText(),
             QStringLiteral("Info: All files saved."));
}

void tst_workspace::openedEditorHasTheFocus_data()
{
    QTest::addColumn<int>("fKey");        // Shift+F1 to Shift+F7
    QTest::addColumn<QString>("focused"); // its control, where one is named
    QTest::newRow("colours") << 1 << QString();
    QTest::newRow("handling, not its comments") << 2 << QString();
    QTest::newRow("default.ide") << 3 << QString();
    QTest::newRow("ped groups: the area list") << 4 << QStringLiteral("cmbareas");
    QTest::newRow("ped stats, not its comments") << 5 << QString();
    QTest::newRow("weapons") << 6 << QString();
    QTest::newRow("path viewer") << 7 << QString();
}

void tst_workspace::openedEditorHasTheFocus()
{
    QFETCH(int, fKey);
    QFETCH(QString, focused);
    MainFixture f;
    f.main->resize(1024, 768);
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    QTest::keyClick(f.main.get(), Qt::Key(Qt::Key_F1 + fKey - 1), Qt::ShiftModifier);
    const EditorKind kinds[] = {EditorKind::CarCol,      EditorKind::CarStats, EditorKind::Ide,
                                EditorKind::PedGroup,    EditorKind::PedStats, EditorKind::Weapon,
                                EditorKind::FlightViewer};
    EditorWindow *e = f.main->editor(kinds[fKey - 1]);
    QVERIFY(e);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus && e->isAncestorOf(focus), qPrintable(focus ? focus->objectName() : QStringLiteral("nothing")));
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), e->parentWidget());
    if (!focused.isEmpty())
        QCOMPARE(focus->objectName(), focused);
}
QTEST_MAIN(tst_workspace)
#include "tst_workspace.moc"
