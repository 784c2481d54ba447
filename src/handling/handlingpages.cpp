/*
 * Builds the controls of five of the editor's field pages, each a hidden group box at the shared
 * page position with one row per field: a caption on the left, a text box, drop-down or check box
 * in the control column, and sometimes a unit caption on the right. Every control is placed from a
 * row index through rowTop, so a page's rows follow each other at a fixed pitch. The build
 * functions only create and name the controls and return the page; the window binds and shows it.
 */
#include "handling/handlingpages.h"

#include "shell/formcontrols.h"
#include "handling/model/handlingrecord.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tq {

namespace {
using namespace form;

// Every page has rows of a label on the left and its control on the right.
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 2460;
constexpr int kBoxLeft = 2640;
constexpr int kBoxWidth = 1560;
// The unit column starts to the right of a standard box: 2640 + 1560 = 4200, and a 60-twip gap
// gives 4260.
constexpr int kUnitLeft = 4260;
constexpr int kUnitWidth = 480;
constexpr int kFirstRow = 360;
constexpr int kRowPitch = 360;
// This is the right edge of the control column inside a page: 4845 - 120 = 4725. boxesRow fills up
// to this edge.
constexpr int kRowRight = kPageWidth - 120;

// Row 0 starts at 360 and each later row starts 360 twips lower, so row 6 stands at 360 + 6 * 360
// = 2520.
int rowTop(int row) { return kFirstRow + row * kRowPitch; }

QGroupBox *page(QWidget *parent, const char *name, const QString &caption, int height)
{
    QGroupBox *box = frame(parent, name, caption, kPageLeft, kPageTop, kPageWidth, height);
    // The page is created hidden and appears only when the editor shows it.
    box->hide();
    return box;
}

void rowLabel(QGroupBox *page, const QString &caption, int row)
{
    // A caption sits 60 twips below the top of the control in its row.
    label(page, nullptr, caption, kLabelLeft, rowTop(row) + 60, kLabelWidth);
}

void unitLabel(QGroupBox *page, const QString &caption, int row)
{
    label(page, nullptr, caption, kUnitLeft, rowTop(row) + 60, kUnitWidth);
}

void textRow(QGroupBox *page, int row, const QString &caption, const char *name, const QString &unit = {})
{
    rowLabel(page, caption, row);
    textBox(page, name, kBoxLeft, rowTop(row), kBoxWidth);
    // A unit caption is made only when a unit is given, so a row without one leaves that column
    // empty.
    if (!unit.isEmpty())
        unitLabel(page, unit, row);
}

// Narrow boxes side by side in the control column.
void boxesRow(QGroupBox *page, int row, const QString &caption, std::initializer_list<const char *> names)
{
    rowLabel(page, caption, row);
    const int count = static_cast<int>(names.size());
    const int gap = 60;
    // The boxes share the span from kBoxLeft to kRowRight, less the gaps. With three boxes, (4725
    // - 2640 - 2 * 60) / 3 = 655, so the boxes start at 2640, 3355 and 4070 and the last ends at
    // 4725. With two boxes, integer division gives 1012 each.
    const int width = (kRowRight - kBoxLeft - gap * (count - 1)) / count;
    int left = kBoxLeft;
    for (const char *name : names) {
        textBox(page, name, left, rowTop(row), width);
        left += width + gap;
    }
}

void listRow(QGroupBox *page, int row, const QString &caption, const char *name, int field)
{
    rowLabel(page, caption, row);
    // The drop-down offers the words that handlingCodeWords gives for that record field.
    dropDownList(page, name, handlingCodeWords(field), kBoxLeft, rowTop(row), kBoxWidth);
}
} // namespace

QGroupBox *buildEnginePage(QWidget *parent)
{
    // Each frame name given here, such as "frameengine", is the name by which the editor's page()
    // takes a const char* frame name.
    QGroupBox *p = page(parent, "frameengine", QStringLiteral("Engine Editor"), 3705);
    textRow(p, 0, QStringLiteral("Percent Submerged:"), "txtsubmerged", QStringLiteral("%"));
    textRow(p, 1, QStringLiteral("Steering Lock:"), "txtsteeringlock");
    textRow(p, 2, QStringLiteral("Monetary Value:"), "txtmoney", QStringLiteral("$"));
    textRow(p, 3, QStringLiteral("Collision Damage Multiplier:"), "txtcolmultiplier");
    listRow(p, 4, QStringLiteral("Drive Type:"), "cmbdrivetype", HandlingRecord::DriveType);
    listRow(p, 5, QStringLiteral("Engine Type:"), "cmbenginetype", HandlingRecord::EngineType);
    // Gears is a combo offering 1 to 5, placed by hand in row 6 because none of the row helpers
    // makes a combo.
    rowLabel(p, QStringLiteral("Gears:"), 6);
    dropDownCombo(p, "cmbgears", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                  QStringLiteral("5")},
                  kBoxLeft, rowTop(6), kBoxWidth);
    textRow(p, 7, QStringLiteral("Velocity:"), "txtvelocity", QStringLiteral("Km/h"));
    textRow(p, 8, QStringLiteral("Engine Acceleration:"), "txtacceleration");
    return p;
}

QGroupBox *buildDesignPage(QWidget *parent)
{
    QGroupBox *p = page(parent, "framedesign", QStringLiteral("Design Editor"), 2625);
    listRow(p, 0, QStringLiteral("Rear Lights:"), "cmbrearlights", HandlingRecord::RearLights);
    listRow(p, 1, QStringLiteral("Front Lights:"), "cmbfrontlights", HandlingRecord::FrontLights);
    textRow(p, 2, QStringLiteral("Mass:"), "txtmass", QStringLiteral("Kg"));
    boxesRow(p, 3, QStringLiteral("Dimensions [ x | y | z ]:"), {"txtdimx", "txtdimy", "txtdimz"});
    boxesRow(p, 4, QStringLiteral("Center Of Mass [ x | y | z ]:"), {"txtmassx", "txtmassy", "txtmassz"});
    textRow(p, 5, QStringLiteral("Seat Offset Position:"), "txtseatoffset");
    return p;
}

QGroupBox *buildSuspensionPage(QWidget *parent)
{
    QGroupBox *p = page(parent, "framesuspension", QStringLiteral("Suspension Editor"), 1905);
    textRow(p, 0, QStringLiteral("Suspension Force Level:"), "txtsuspforce");
    textRow(p, 1, QStringLiteral("Suspension Damp Level:"), "txtsuspdamp");
    boxesRow(p, 2, QStringLiteral("Suspension [ upper | lower ]:"), {"txtsuspupper", "txtsusplower"});
    textRow(p, 3, QStringLiteral("Suspension Bias:"), "txtsuspbias");
    return p;
}

QGroupBox *buildBrakesPage(QWidget *parent)
{
    QGroupBox *p = page(parent, "framebrakes", QStringLiteral("Brakes Editor"), 1545);
    textRow(p, 0, QStringLiteral("Brake Bias:"), "txtbrakebias");
    rowLabel(p, QStringLiteral("ABS Brakes:"), 1);
    // The ABS check box is placed by hand in row 1, between the two text rows, and sits 20 twips
    // below its row top.
    checkBox(p, "chkabs", QStringLiteral("Enabled"), kBoxLeft, rowTop(1) + 20, kBoxWidth, true);
    textRow(p, 2, QStringLiteral("Brake Deceleration:"), "txtdeceleration");
    return p;
}

QGroupBox *buildTractionPage(QWidget *parent)
{
    QGroupBox *p = page(parent, "frametraction", QStringLiteral("Traction Editor"), 1545);
    textRow(p, 0, QStringLiteral("Traction Multiplier:"), "txtmultiplier");
    textRow(p, 1, QStringLiteral("Traction Loss:"), "txtloss");
    textRow(p, 2, QStringLiteral("Traction Bias:"), "txtbias");
    return p;
}

} // namespace tq
