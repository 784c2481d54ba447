/*
 * Builds the three hidden pages of the weapon editor (ammo, animation and flags) as group boxes of
 * labelled rows at fixed coordinates. Each row puts its caption at kLabelLeft and its controls
 * across the column from kControlLeft to 120 short of the page's right edge, with rows kRowPitch
 * apart. kWeaponControls pairs the name of each text and combo control built here with the field
 * it shows and its kind. The flag boxes take their names and captions from kWeaponFlagBits
 * instead.
 */
#include "weapons/weaponpages.h"

#include "shell/formcontrols.h"
#include "shell/showstatus.h"
#include "weapons/model/weaponflags.h"
#include "weapons/model/weaponrecord.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tq {

namespace {
using namespace form;
using F = WeaponRecord::Field;
using K = WeaponControlKind;

// A row: its label at the left, its controls from kControlLeft to the right edge.
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1800;
constexpr int kControlLeft = 1980;
// The right margin of 120 matches kLabelLeft.
constexpr int kControlWidth = kWeaponPageWidth - 120 - kControlLeft;
constexpr int kFirstRow = 300;
constexpr int kRowPitch = 360;
constexpr int kGap = 60;

int rowTop(int row)
{
    // Row 0 starts at 300 and row 3 at 1380.
    return kFirstRow + row * kRowPitch;
}

QGroupBox *page(QWidget *parent, const char *name, const QString &caption, int height)
{
    QGroupBox *box = frame(parent, name, caption, kWeaponPageLeft, kWeaponPageTop, kWeaponPageWidth, height);
    box->hide();
    return box;
}

void rowCaption(QGroupBox *p, int row, const QString &caption)
{
    // The caption sits 60 below the top of the row's controls.
    label(p, nullptr, caption, kLabelLeft, rowTop(row) + 60, kLabelWidth);
}

// A row of a label and one control filling the control column.
QWidget *row(QGroupBox *p, int r, const QString &caption, const char *name, const QStringList *items = nullptr)
{
    rowCaption(p, r, caption);
    if (items)
        return dropDownCombo(p, name, *items, kControlLeft, rowTop(r), kControlWidth);
    return textBox(p, name, kControlLeft, rowTop(r), kControlWidth);
}

// Two boxes with "Start -> End" between them.
void startEndRow(QGroupBox *p, int r, const QString &caption, const char *start, const char *end)
{
    rowCaption(p, r, caption);
    constexpr int middle = 840;
    // Two boxes, the middle label and two gaps fill kControlWidth. Integer division can leave one
    // unit unused.
    constexpr int box = (kControlWidth - middle - 2 * kGap) / 2;
    textBox(p, start, kControlLeft, rowTop(r), box);
    QLabel *l = label(p, nullptr, QStringLiteral("Start -> End"), kControlLeft + box + kGap, rowTop(r) + 60, middle);
    l->setAlignment(Qt::AlignCenter);
    textBox(p, end, kControlLeft + box + middle + 2 * kGap, rowTop(r), box);
}
} // namespace

// Name and Flags have no entry, so 20 of the 22 fields are listed.
const std::array<WeaponControl, 20> kWeaponControls{{
    {"cmbfiretype", F::FireType, K::Combo},
    {"txtrange", F::Range, K::Text},
    {"cmbrate", F::FiringRate, K::Combo},
    {"txtreloadtime", F::ReloadTime, K::Text},
    {"txtammosize", F::ClipSize, K::Text},
    {"txtdamage", F::Damage, K::Text},
    {"txtspeed", F::Speed, K::Text},
    {"txtradius", F::Radius, K::Text},
    {"txtlifespan", F::LifeSpan, K::Text},
    {"txtspread", F::Spread, K::Text},
    {"txtvector1", F::FireOffsetX, K::Text},
    {"txtvector2", F::FireOffsetY, K::Text},
    {"txtvector3", F::FireOffsetZ, K::Text},
    {"cmbanim1", F::Animation1, K::Combo},
    {"cmbanim2", F::Animation2, K::Combo},
    {"txtanimstart", F::AnimLoopStart, K::Text},
    {"txtanimfinish", F::AnimLoopEnd, K::Text},
    {"txtfire1", F::FirePointStart, K::Text},
    {"txtfire2", F::FirePointEnd, K::Text},
    {"cmbmodelid", F::ModelId, K::Combo},
}};

QGroupBox *buildAmmoPage(QWidget *parent)
{
    QGroupBox *p = page(parent, "frameammo", QStringLiteral("Ammo Editor"), kAmmoPageHeight);
    const QStringList fireTypes{QStringLiteral("AREA_EFFECT"), QStringLiteral("INSTANT_HIT"), QStringLiteral("MELEE"),
                                QStringLiteral("PROJECTILE")};
    // The rates are added by the window's load handler.
    const QStringList noItems;
    row(p, 0, QStringLiteral("Fire Type:"), "cmbfiretype", &fireTypes);
    row(p, 1, QStringLiteral("Clip Size:"), "txtammosize");
    row(p, 2, QStringLiteral("Reload Time:"), "txtreloadtime");
    row(p, 3, QStringLiteral("Damage:"), "txtdamage");
    row(p, 4, QStringLiteral("Speed:"), "txtspeed");
    row(p, 5, QStringLiteral("Radius:"), "txtradius");
    row(p, 6, QStringLiteral("Life Span:"), "txtlifespan");
    row(p, 7, QStringLiteral("Firing Rate:"), "cmbrate", &noItems);
    row(p, 8, QStringLiteral("Spread:"), "txtspread");
    row(p, 9, QStringLiteral("Range:"), "txtrange");
    return p;
}

QGroupBox *buildAnimPage(QWidget *parent)
{
    QGroupBox *p = page(parent, "frameanim", QStringLiteral("Animation Editor"), kAnimPageHeight);
    rowCaption(p, 0, QStringLiteral("Fire Offset Vector:"));
    // Three equal boxes with two gaps between them fill the control column.
    constexpr int box = (kControlWidth - 2 * kGap) / 3;
    int left = kControlLeft;
    for (const char *name : {"txtvector1", "txtvector2", "txtvector3"}) {
        textBox(p, name, left, rowTop(0), box);
        left += box + kGap;
    }
    // Both animation lists are sorted without regard to case, as listed.
    const QStringList anim1{QStringLiteral("bomber"),           QStringLiteral("FIGHTppunch"),
                            QStringLiteral("WEAPON_AK_body"),   QStringLiteral("WEAPON_bat_h"),
                            QStringLiteral("WEAPON_hgun_body"), QStringLiteral("WEAPON_pump"),
                            QStringLiteral("WEAPON_sniper"),    QStringLiteral("WEAPON_start_throw")};
    const QStringList anim2{QStringLiteral("KICK_floor"), QStringLiteral("null"), QStringLiteral("RBLOCK_Cshoot"),
                            QStringLiteral("WEAPON_bat_v"), QStringLiteral("WEAPON_throw")};
    row(p, 1, QStringLiteral("Animation #1:"), "cmbanim1", &anim1);
    row(p, 2, QStringLiteral("Animation #2:"), "cmbanim2", &anim2);
    startEndRow(p, 3, QStringLiteral("Animation Loop:"), "txtanimstart", "txtanimfinish");
    startEndRow(p, 4, QStringLiteral("Fire Point In Anim:"), "txtfire1", "txtfire2");
    const QStringList noItems;
    // A row given items is built by dropDownCombo, so the cast holds.
    auto *models = static_cast<QComboBox *>(row(p, 5, QStringLiteral("Model ID:"), "cmbmodelid", &noItems));
    FillNumberCombo(models, 170, 184);
    // Clearing the index and the edit text leaves the box with nothing chosen.
    models->setCurrentIndex(-1);
    models->setEditText(QString());
    return p;
}

QGroupBox *buildFlagPage(QWidget *parent)
{
    QGroupBox *p = page(parent, "frameflag", QStringLiteral("Flag Editor"), kFlagPageHeight);
    // Low bits down the left column, high bits down the right. The boxes are
    // made in that order, lowest bit first, so that Tab goes down the left
    // column and then down the right one.
    constexpr int columnLeft[2] = {240, 1800};
    // The right column runs to 60 short of the page's right edge.
    constexpr int columnWidth[2] = {1500, kWeaponPageWidth - 60 - 1800};
    constexpr int firstBox = 360;
    constexpr int boxPitch = 330;
    for (auto b = kWeaponFlagBits.rbegin(); b != kWeaponFlagBits.rend(); ++b) {
        int index = 0;
        // This finds the bit's position, for example 512 → 9. Each bit in the table is a single
        // power of two up to 1024, so the loop ends.
        while ((1 << index) != b->bit)
            ++index;
        // Bits 1 to 32 (positions 0 to 5) fill left rows 0 to 5, and bits 64 to 1024 (positions 6
        // to 10) fill right rows 0 to 4.
        const int column = index < 6 ? 0 : 1;
        const int r = column == 0 ? index : index - 6;
        checkBox(p, b->box, QLatin1String(b->caption), columnLeft[column], firstBox + r * boxPitch,
                 columnWidth[column]);
    }
    return p;
}

} // namespace tq
