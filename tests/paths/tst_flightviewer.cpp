// The path viewer window: opening, the file list, drawing lines and dots in
// their colours, pacing, the tooltip, and closing during a paced run.
#include "paths/frmflightviewer.h"
#include "paths/pathcanvas.h"
#include "platform/model/random.h"
#include "platform/twips.h"
#include "shell/model/shared.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using namespace tq;
using namespace tq::test;

namespace {
// The fixture's path folder; it ends in a slash, so callers append a file name to it directly.
QString pathsDir(const MainFixture &f)
{
    return f.env.gameDir() + QStringLiteral("data/paths/");
}

// Replaces the fixture's path files by these (name, lines), CR LF after each.
void writePaths(MainFixture &f, const QList<QPair<QString, QStringList>> &files)
{
    // The whole folder goes first, so the five files the fixture ships (see opensFromEditorMenu)
    // don't show up beside the given ones; mkpath then makes it again, empty.
    QDir(pathsDir(f)).removeRecursively();
    QDir().mkpath(pathsDir(f));
    for (const auto &[name, lines] : files) {
        QByteArray bytes;
        // Each line is written as Latin-1 followed by CR LF, so an empty list of lines gives an
        // empty file.
        for (const QString &l : lines)
            bytes += l.toLatin1() + "\r\n";
        TestEnv::writeFile(pathsDir(f) + name, bytes);
    }
}

frmflightviewer *openViewer(MainFixture &f)
{
    // Returns null when the menu command can't be triggered; every caller checks the result with
    // QVERIFY before using it.
    if (!triggerAction(f.main.get(), QStringLiteral("mnuftw")))
        return nullptr;
    return f.main->editorAs<frmflightviewer>(EditorKind::FlightViewer);
}

// Selects files without the click that would start a run.
void select(frmflightviewer *v, const QStringList &names)
{
    // The blocker holds back the list's signals until this function returns, so selection changes
    // here start nothing; tests then call flpaths_Click themselves and the run happens inside that
    // call.
    QSignalBlocker blocker(v->flpaths());
    v->flpaths()->clearSelection();
    // Names not in the list are ignored, and every item not named ends unselected.
    for (int i = 0; i < v->flpaths()->count(); ++i)
        v->flpaths()->item(i)->setSelected(names.contains(v->flpaths()->item(i)->text()));
}

template <class T> T *control(QObject *window, const char *name)
{
    // Found by object name among all descendants; when none matches, the failure is recorded with
    // the missing name and null is returned.
    T *c = window->findChild<T *>(QLatin1String(name));
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("No control named ") + QLatin1String(name)), __FILE__, __LINE__);
    return c;
}

void setTracking(frmflightviewer *v, bool on)
{
    // With tracking ticked the run is paced through the event pump (see pacing); unticked, it
    // draws without any passes.
    control<QCheckBox>(v, "chktrack")->setChecked(on);
}

// The colour drawn at a path coordinate (the file's own x and y).
QColor at(frmflightviewer *v, int x, int y)
{
    // Path coordinates are shifted by 3500 and 2900 into canvas twips before pixelOf turns them
    // into a pixel: path (0, 50) reads canvas (3500, 2950), and (-3500, -2900) reads the canvas
    // origin.
    return v->picdraw()->image().pixelColor(PathCanvas::pixelOf(QPoint(x + 3500, y + 2900)));
}

bool blank(const QColor &c)
{
    // A pixel counts as blank when it shows either the background or a grid line, since a point
    // may fall on a grid line.
    return c == PathCanvas::background() || c == PathCanvas::gridColour();
}

// The colours the generator gives the next files, in order.
QList<QColor> nextColours(int files)
{
    QList<QColor> colours;
    // Three draws per file, in red, green and blue order, each scaled by 220 and rounded: a draw
    // of 0.5 gives 110. Callers reset the generator before this and again before the viewer draws,
    // so both take the same draws.
    for (int i = 0; i < files; ++i) {
        int rgb[3];
        for (int &v : rgb)
            v = static_cast<int>(std::lround(rnd::next() * 220));
        colours.append(QColor(rgb[0], rgb[1], rgb[2]));
    }
    return colours;
}

QMdiSubWindow *subOf(QWidget *w)
{
    // Null when the viewer's parent is not an MDI sub-window.
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

// The viewer on two files of one point each, drawing dots: flight.dat at
// (0, 50), tracks.dat at (300, 50).
frmflightviewer *openTwoDotFiles(MainFixture &f, bool tracking = false)
{
    // Sorted, flight.dat is row 0 and tracks.dat row 1; clickFile callers rely on that order.
    // Tracking defaults to off here, so a run draws without pacing.
    writePaths(f, {{QStringLiteral("flight.dat"), {"0 50 0"}}, {QStringLiteral("tracks.dat"), {"300 50 0"}}});
    frmflightviewer *v = openViewer(f);
    if (!v)
        return nullptr;
    control<QRadioButton>(v, "optdots")->setChecked(true);
    setTracking(v, tracking);
    return v;
}

// A click on a file of the list, as the player gives it.
void clickFile(frmflightviewer *v, int row)
{
    QListWidget *list = v->flpaths();
    // Unlike select, this real click lets the list's signals fire, so the viewer starts its run
    // itself; callers wait for the drawing with QTRY_VERIFY rather than expecting it at once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}
} // namespace

// Each test slot builds its own MainFixture, so every case works on its own path files, main
// window and viewer.
class tst_FlightViewer : public QObject
{
    Q_OBJECT
private slots:
    void opensFromEditorMenu();
    void commandLineSwitchOnlyShowsIt();
    void missingFolders_data();
    void missingFolders();
    void grid();
    void linesStartAfreshInEachFile();
    void dots();
    void colours();
    void clickingAgainRedraws();
    void clickStartsRun();
    void clickOnNoFileKeepsDrawing();
    void focusStaysOnFileList();
    void pacing_data();
    void pacing();
    void controlsDuringRun();
    void untickingTrackingFinishesAtFullSpeed();
    void unreadableFileIsNamedAndRunGoesOn();
    void closingDuringPacedRun_data();
    void closingDuringPacedRun();
    void drawingSurvivesRepaint();
    void tooltip();
};

void tst_FlightViewer::opensFromEditorMenu()
{
    MainFixture f;
    // The viewer's menu command carries Shift+F7.
    QCOMPARE(action(f.main.get(), QStringLiteral("mnuftw"))->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F7));
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    QVERIFY(shared().FlightViewerOpen);
    QCOMPARE(v->windowTitle(), QStringLiteral("Flight/Track Viewer"));
    // The window's size is given in twips, 8640 by 5295, and converted to pixels.
    QCOMPARE(v->size(), QSize(twipsToPixels(8640), twipsToPixels(5295)));
    // The sub-window offers no maximize button.
    QVERIFY(!subOf(v)->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // The path files of the fixture, sorted; other files are not listed.
    QStringList listed;
    // Collected in list order, so the comparison also checks the sorting.
    for (int i = 0; i < v->flpaths()->count(); ++i)
        listed << v->flpaths()->item(i)->text();
    QCOMPARE(listed, QStringList({QStringLiteral("flight.dat"), QStringLiteral("flight2.dat"),
                                  QStringLiteral("flight3.dat"), QStringLiteral("tracks.dat"),
                                  QStringLiteral("tracks2.dat")}));
    QVERIFY(control<QRadioButton>(v, "optlines")->isChecked());
    QVERIFY(!control<QRadioButton>(v, "optdots")->isChecked());
    QVERIFY(control<QCheckBox>(v, "chkrandom")->isChecked());
    QVERIFY(control<QCheckBox>(v, "chktrack")->isChecked());

    // Open: the Editor item is disabled, File > Save All is not enabled by it.
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(!action(f.main.get(), QStringLiteral("mnuftw"))->isEnabled());
    openMenu(f.main.get(), QStringLiteral("mnufile"));
    QVERIFY(!action(f.main.get(), QStringLiteral("mnusaveall"))->isEnabled());

    // Closing asks nothing and clears the flag.
    QVERIFY(v->closeWindow());
    // closeWindow must succeed and clear the flag with no dialog shown; afterwards the Editor menu
    // offers the viewer again.
    QVERIFY(!shared().FlightViewerOpen);
    QVERIFY(f.dialogs.seen.isEmpty());
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(action(f.main.get(), QStringLiteral("mnuftw"))->isEnabled());
}

void tst_FlightViewer::commandLineSwitchOnlyShowsIt()
{
    // The second argument is the command line; the switch shows the viewer but leaves the shared
    // open flag unset, and the list still holds the fixture's five files.
    MainFixture f(true, QStringLiteral("/flightviewer"));
    auto *v = f.main->editorAs<frmflightviewer>(EditorKind::FlightViewer);
    QVERIFY(v);
    QVERIFY(v->isVisible());
    QVERIFY(!shared().FlightViewerOpen);
    QCOMPARE(v->flpaths()->count(), 5);
}

void tst_FlightViewer::missingFolders_data()
{
    QTest::addColumn<bool>("gameFolder");
    QTest::addColumn<QString>("named");
    // With a game folder only the tail of the quoted name is matched; without one the whole quoted
    // 'data/paths' must appear in the status.
    QTest::newRow("no game folder") << false << "'data/paths'";
    QTest::newRow("no data/paths") << true << "data/paths'";
}

void tst_FlightViewer::missingFolders()
{
    QFETCH(bool, gameFolder);
    QFETCH(QString, named);
    // Without a game folder only the switch can show the viewer.
    MainFixture f(gameFolder, gameFolder ? QString() : QStringLiteral("/flightviewer"));
    // Both rows remove the path folder, so the list must come out empty.
    QDir(pathsDir(f)).removeRecursively();
    frmflightviewer *v = gameFolder ? openViewer(f) : f.main->editorAs<frmflightviewer>(EditorKind::FlightViewer);
    QVERIFY(v);
    QCOMPARE(v->flpaths()->count(), 0);
    // Matching on rror accepts both Error and error.
    QVERIFY2(f.status().contains(QStringLiteral("rror")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(named), qPrintable(f.status()));
    // Nothing to draw, and nothing breaks.
    v->flpaths_Click();
    // A click with nothing listed and nothing selected must return without leaving a run going.
    QVERIFY(!v->isDrawing());
}

void tst_FlightViewer::grid()
{
    MainFixture f;
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    const QImage &image = v->picdraw()->image();
    // The canvas is 6135 by 4950 twips, converted to pixels.
    QCOMPARE(image.size(), QSize(twipsToPixels(6135), twipsToPixels(4950)));
    // pixel reads canvas twips with no path offset; lines are sampled at 1010, no multiple of 200,
    // so each sample lies on one grid line only.
    const auto pixel = [&](int x, int y) { return image.pixelColor(PathCanvas::pixelOf(QPoint(x, y))); };
    // Every 200 twips, the last at 6000 and 4800; between them the background.
    for (int x = 200; x <= 6000; x += 200)
        QCOMPARE(pixel(x, 1010), PathCanvas::gridColour());
    for (int y = 200; y <= 4800; y += 200)
        QCOMPARE(pixel(1010, y), PathCanvas::gridColour());
    // (100, 100) lies between lines, (6100, 4900) beyond the last ones, and (0, 0) before the
    // first, which is at 200.
    QCOMPARE(pixel(100, 100), PathCanvas::background());
    QCOMPARE(pixel(6100, 4900), PathCanvas::background());
    QCOMPARE(pixel(0, 0), PathCanvas::background());
}

void tst_FlightViewer::linesStartAfreshInEachFile()
{
    MainFixture f;
    // Two points in each file, a line between them; ignored lines in between.
    writePaths(f, {{QStringLiteral("flighta.dat"), {"2", "0 0 0", "x y z", "300 0 0"}},
                   {QStringLiteral("flightb.dat"), {"; next", "0 650 0", "300 650 0"}}});
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    // Black and unpaced, so the drawing is complete when flpaths_Click returns.
    control<QCheckBox>(v, "chkrandom")->setChecked(false);
    setTracking(v, false);
    select(v, {QStringLiteral("flighta.dat"), QStringLiteral("flightb.dat")});
    v->flpaths_Click();

    QCOMPARE(at(v, 150, 0), QColor(Qt::black));   // along the first file's line
    QCOMPARE(at(v, 150, 650), QColor(Qt::black)); // along the second's
    // No line from the first file's last point to the second file's first.
    QVERIFY(blank(at(v, 150, 325)));
    // (150, 325) is the midpoint of the line a carried-over pen would draw from (300, 0) to (0,
    // 650), and (75, 487) lies three quarters along it: x = 300 - 300 × 0.75 = 75, y = 650 × 0.75
    // = 487.5.
    QVERIFY(blank(at(v, 75, 487)));
}

void tst_FlightViewer::dots()
{
    MainFixture f;
    // The third point is the far top left, canvas (0, 0).
    writePaths(f, {{QStringLiteral("tracks.dat"), {"0 0 0", "300 50 0", "-3500 -2900 0"}}});
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    control<QRadioButton>(v, "optdots")->setChecked(true);
    control<QCheckBox>(v, "chkrandom")->setChecked(false);
    setTracking(v, false);
    select(v, {QStringLiteral("tracks.dat")});
    v->flpaths_Click();
    QCOMPARE(at(v, 0, 0), QColor(Qt::black));
    QCOMPARE(at(v, 300, 50), QColor(Qt::black));
    QCOMPARE(at(v, -3500, -2900), QColor(Qt::black)); // the top left corner
    QVERIFY(blank(at(v, 150, 25)));                    // no line between them
}

void tst_FlightViewer::colours()
{
    MainFixture f;
    writePaths(f, {{QStringLiteral("flight.dat"), {"0 0 0"}}, {QStringLiteral("tracks.dat"), {"300 50 0"}}});
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    control<QRadioButton>(v, "optdots")->setChecked(true);
    setTracking(v, false);
    select(v, {QStringLiteral("flight.dat"), QStringLiteral("tracks.dat")});

    // Resetting, taking two files' colours and resetting again lets the viewer take the very same
    // six draws; flight.dat is drawn first, so it gets the first colour.
    rnd::reset();
    const QList<QColor> expected = nextColours(2);
    rnd::reset();
    v->flpaths_Click();
    QCOMPARE(at(v, 0, 0), expected[0]);
    QCOMPARE(at(v, 300, 50), expected[1]);
    // The two colours must differ, or the per-file assignment would go unchecked.
    QVERIFY(expected[0] != expected[1]);

    // With random colours off, the next click redraws both dots in black.
    control<QCheckBox>(v, "chkrandom")->setChecked(false);
    v->flpaths_Click();
    QCOMPARE(at(v, 0, 0), QColor(Qt::black));
    QCOMPARE(at(v, 300, 50), QColor(Qt::black));
}

void tst_FlightViewer::clickingAgainRedraws()
{
    MainFixture f;
    frmflightviewer *v = openTwoDotFiles(f);
    QVERIFY(v);
    select(v, {QStringLiteral("flight.dat"), QStringLiteral("tracks.dat")});
    v->flpaths_Click();
    QVERIFY(!blank(at(v, 0, 50)));
    select(v, {QStringLiteral("tracks.dat")});
    v->flpaths_Click();
    QVERIFY(blank(at(v, 0, 50))); // cleared
    QVERIFY(!blank(at(v, 300, 50)));
    // Path (0, -100) is canvas (3500, 2800), and 2800 is a multiple of 200, so it lies on a
    // horizontal grid line.
    QCOMPARE(at(v, 0, -100), PathCanvas::gridColour()); // the grid drawn anew
}

void tst_FlightViewer::clickStartsRun()
{
    MainFixture f;
    frmflightviewer *v = openTwoDotFiles(f);
    QVERIFY(v);
    // Row 1 is tracks.dat; the run the click starts is seen later, hence QTRY_VERIFY.
    clickFile(v, 1);
    QTRY_VERIFY(!blank(at(v, 300, 50)));
    QVERIFY(blank(at(v, 0, 50)));
    // The keyboard moves the selection and draws the file it lands on.
    QTest::keyClick(v->flpaths(), Qt::Key_Up);
    // Up moves to row 0, flight.dat; the new run clears the tracks.dat dot first.
    QTRY_VERIFY(!blank(at(v, 0, 50)));
    QVERIFY(blank(at(v, 300, 50)));
}

void tst_FlightViewer::clickOnNoFileKeepsDrawing()
{
    MainFixture f;
    frmflightviewer *v = openTwoDotFiles(f);
    QVERIFY(v);
    clickFile(v, 1);
    QTRY_VERIFY(!blank(at(v, 300, 50)));

    // Below the last file, by a click and a double click.
    QListWidget *list = v->flpaths();
    // Five pixels above the bottom of the viewport, below both rows; the next line checks no item
    // is there.
    const QPoint below(10, list->viewport()->height() - 5);
    QVERIFY(!list->itemAt(below));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
    QCoreApplication::processEvents(); // a run would be queued
    // No run may be going, the tracks.dat dot must remain and the selection must stay on row 1.
    QVERIFY(!v->isDrawing());
    QVERIFY(!blank(at(v, 300, 50)));
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(1)});
}

void tst_FlightViewer::focusStaysOnFileList()
{
    MainFixture f;
    // The main window must be active, or QApplication reports no focus widget to compare.
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    frmflightviewer *v = openTwoDotFiles(f, true); // paced, as a player sees it
    QVERIFY(v);
    QListWidget *list = v->flpaths();
    clickFile(v, 1);
    QTRY_VERIFY(!blank(at(v, 300, 50)));
    // The list is disabled during a run (see controlsDuringRun), so focus is checked only after
    // the run ends.
    QTRY_VERIFY(!v->isDrawing());
    QCOMPARE(QApplication::focusWidget(), list);
    // The arrow keys go on choosing files, each drawn in turn.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTRY_VERIFY(!blank(at(v, 0, 50)));
    QTRY_VERIFY(!v->isDrawing());
    QCOMPARE(QApplication::focusWidget(), list);
    // Up moved the current row from 1 to 0.
    QCOMPARE(list->currentRow(), 0);
}

void tst_FlightViewer::pacing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("dots");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<int>("passes");
    // Three points each, besides lines that draw nothing.
    QTest::newRow("tracks") << "tracks.dat" << false << true << 3 * 3001;
    // Each of the three points costs 3001 passes of the event pump for a tracks file and 20001 for
    // a flight file, so the tracks row expects 3 × 3001 = 9003; with Tracking off the pump is
    // never called.
    QTest::newRow("flight") << "flight.dat" << false << true << 3 * 20001;
    // isTrackFile matches the name with case, so the capital Tracks7.dat is paced at the flight
    // rate.
    QTest::newRow("Tracks: paced as a flight") << "Tracks7.dat" << false << true << 3 * 20001;
    QTest::newRow("dots are paced too") << "tracks.dat" << true << true << 3 * 3001;
    QTest::newRow("without Tracking") << "flight.dat" << false << false << 0;
}

void tst_FlightViewer::pacing()
{
    QFETCH(QString, file);
    QFETCH(bool, dots);
    QFETCH(bool, tracking);
    QFETCH(int, passes);
    MainFixture f;
    writePaths(f, {{file, {"3", "1 1 1", "2 2", "2 2 2", "bad 3 3", "3 3 3"}}});
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    QCOMPARE(v->flpaths()->count(), 1);
    control<QRadioButton>(v, dots ? "optdots" : "optlines")->setChecked(true);
    setTracking(v, tracking);
    int n = 0;
    // setEventPump makes each pass call this counter instead of the real pump, so passes are
    // counted without waiting; the whole run happens inside flpaths_Click.
    v->setEventPump([&n] { ++n; });
    select(v, {file});
    v->flpaths_Click();
    QCOMPARE(n, passes);
}

void tst_FlightViewer::controlsDuringRun()
{
    MainFixture f;
    writePaths(f, {{QStringLiteral("tracks.dat"), {"1 1 1", "2 2 2"}}});
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    QList<bool> enabled;
    // Tracking is ticked by default, so the run calls the pump; on its first call the enabled
    // state of the five controls is recorded once.
    v->setEventPump([&] {
        if (enabled.isEmpty()) {
            for (const char *name : {"optlines", "optdots", "chkrandom", "flpaths", "chktrack"})
                enabled << v->findChild<QWidget *>(QLatin1String(name))->isEnabled();
            // The main window's commands work meanwhile.
            triggerAction(f.main.get(), QStringLiteral("mnucascade"));
        }
    });
    select(v, {QStringLiteral("tracks.dat")});
    v->flpaths_Click();
    // All but Tracking are disabled during the run, and all five are enabled again once it ends.
    QCOMPARE(enabled, QList<bool>({false, false, false, false, true}));
    for (const char *name : {"optlines", "optdots", "chkrandom", "flpaths", "chktrack"})
        QVERIFY(v->findChild<QWidget *>(QLatin1String(name))->isEnabled());
    QVERIFY(!v->isDrawing());
}

void tst_FlightViewer::untickingTrackingFinishesAtFullSpeed()
{
    MainFixture f;
    // Paced, this flight would take 200 x 20001 passes of the real event pump.
    QStringList lines;
    // Points (0, 50) to (199, 50), one per line.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("%1 50 0").arg(i);
    writePaths(f, {{QStringLiteral("flight.dat"), lines}});
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    control<QCheckBox>(v, "chkrandom")->setChecked(false);
    QCheckBox *track = control<QCheckBox>(v, "chktrack");
    // The user's click arrives through the event pump while the run waits.
    QTimer::singleShot(0, track, [track] {
        // Queued with a zero timer, this click arrives only when the run's real event pump handles
        // events during a paced wait; five pixels in hits the box.
        QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(5, track->height() / 2));
    });
    select(v, {QStringLiteral("flight.dat")});
    QElapsedTimer timer;
    timer.start();
    v->flpaths_Click();
    // The click unticked Tracking, and the run finished without further pacing.
    QVERIFY(!track->isChecked());
    QVERIFY(!v->isDrawing());
    // (198, 50) lies on the last line, from 198 to 199.
    QCOMPARE(at(v, 198, 50), QColor(Qt::black)); // the last line drawn
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

void tst_FlightViewer::unreadableFileIsNamedAndRunGoesOn()
{
    MainFixture f;
    frmflightviewer *v = openTwoDotFiles(f);
    QVERIFY(v);
    // Removed after the list was filled, so flight.dat is still listed but fails to open.
    QVERIFY(QFile::remove(pathsDir(f) + QStringLiteral("flight.dat")));
    select(v, {QStringLiteral("flight.dat"), QStringLiteral("tracks.dat")});
    v->flpaths_Click();
    // The status names the unreadable file, tracks.dat is still drawn and the run ends.
    QVERIFY2(f.status().contains(QStringLiteral("flight.dat")), qPrintable(f.status()));
    QVERIFY(!blank(at(v, 300, 50)));
    QVERIFY(!v->isDrawing());
}

void tst_FlightViewer::closingDuringPacedRun_data()
{
    QTest::addColumn<QString>("how");
    // Each row closes the viewer a different way on the tenth pass of the pump.
    QTest::newRow("close box") << "window";
    QTest::newRow("close box, deleted at once") << "deleted";
    QTest::newRow("File > Close") << "mnuclose";
    QTest::newRow("main window's close box") << "main";
    QTest::newRow("program quits") << "quit";
}

void tst_FlightViewer::closingDuringPacedRun()
{
    QFETCH(QString, how);
    MainFixture f;
    writePaths(f, {{QStringLiteral("flight.dat"), {"0 0 0", "10 10 0", "20 20 0"}}});
    // QPointer turns null when the viewer is destroyed, which the deleted row brings about during
    // the run.
    QPointer<frmflightviewer> v = openViewer(f);
    QVERIFY(v);
    int n = 0;
    v->setEventPump([&] {
        if (++n != 10)
            return;
        if (how == QLatin1String("window") || how == QLatin1String("deleted")) {
            subOf(v)->close();
            // Delivering the deferred deletes now destroys the viewer while its run is still
            // inside the pump.
            if (how == QLatin1String("deleted"))
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else if (how == QLatin1String("mnuclose")) {
            triggerAction(f.main.get(), QStringLiteral("mnuclose"));
        } else if (how == QLatin1String("main")) {
            f.main->close();
        } else {
            // A Quit event sent straight to the application object, not through the event loop.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        }
    });
    select(v, {QStringLiteral("flight.dat")});
    v->flpaths_Click();
    // No pass follows the tenth: the run stops as soon as the pump returns.
    QCOMPARE(n, 10); // stopped at once
    // For quit only the stop is checked.
    if (how == QLatin1String("quit"))
        return;
    QVERIFY(!shared().FlightViewerOpen);
    // Deletion may be deferred, so the viewer's end is awaited.
    QTRY_VERIFY(v.isNull());
}

void tst_FlightViewer::drawingSurvivesRepaint()
{
    MainFixture f;
    writePaths(f, {{QStringLiteral("flight.dat"), {"0 50 0", "300 50 0"}}});
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    // Unpaced, the line from (0, 50) to (300, 50) is drawn when flpaths_Click returns.
    setTracking(v, false);
    select(v, {QStringLiteral("flight.dat")});
    v->flpaths_Click();
    // Minimizing and restoring the sub-window makes the canvas paint itself again.
    subOf(v)->showMinimized();
    subOf(v)->showNormal();
    // grab renders what the canvas paints now; converted to RGB32, it must equal the stored image
    // pixel for pixel.
    const QImage shown = v->picdraw()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, v->picdraw()->image());
    // Canvas (3650, 2950) is path (150, 50), mid-line.
    QVERIFY(!blank(shown.pixelColor(PathCanvas::pixelOf(QPoint(3650, 2950)))));
}

void tst_FlightViewer::tooltip()
{
    MainFixture f;
    frmflightviewer *v = openViewer(f);
    QVERIFY(v);
    PathCanvas *canvas = v->picdraw();
    const auto move = [&](QPoint pixel) {
        // A synthetic move event sent straight to the canvas; the tooltip it sets is read back at
        // once.
        QMouseEvent e(QEvent::MouseMove, QPointF(pixel), canvas->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &e);
        return canvas->toolTip();
    };
    // Pixel (0, 0) is the canvas origin, the path's top left at (-3500, -2900).
    QCOMPARE(move(QPoint(0, 0)), QStringLiteral("X: -3500, Y: -2900"));
    const QPoint p(100, 50);
    // Any other pixel maps back through pixelsToTwips and the same offsets.
    QCOMPARE(move(p), QStringLiteral("X: %1, Y: %2")
                          .arg(pixelsToTwips(p.x()) - 3500)
                          .arg(pixelsToTwips(p.y()) - 2900));
}

// QTEST_MAIN builds the application object the widgets need.
QTEST_MAIN(tst_FlightViewer)
#include "tst_flightviewer.moc"
