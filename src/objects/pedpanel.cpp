/*
 * Builds the pedestrian panel: an id list of the 90 ped ids, three text boxes, two lists and seven
 * check boxes for the vehicle mask, each storing its field into the chosen record through
 * IdePanel's store. cmbpeds_Click fills every control from the record. The text boxes' change
 * handlers then store the same text back, while m_showing keeps the check boxes from writing the
 * mask. A box that the user ticks or clears changes only its own bit of the mask's value and
 * rewrites the mask as upper-case hexadecimal.
 */
#include "objects/pedpanel.h"

#include "objects/frmideeditor.h"
#include "shell/formcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tq {

namespace {
using P = PedDef;

constexpr int kLeft = 1200;
constexpr int kWidth = 2265;

// A mask check box: its object name, caption and position (every box is 1100 wide).
struct ClassBox {
    const char *name;
    const char *caption;
    int left;
    int top;
};
// Bit k of the mask is box k.
constexpr ClassBox kBoxes[7] = {
    {"chkpedpoor", "Poor", 1200, 2520},       {"chkpedrich", "Rich", 2400, 2520},
    {"chkpedexecutive", "Executive", 1200, 2760}, {"chkpedworker", "Worker", 2400, 2760},
    {"chkpedspecial", "Special", 1200, 3000}, {"chkpedbig", "Big", 2400, 3000},
    {"chkpedtaxi", "Taxi", 1200, 3240},
};

// The ids start at 0, so an entry's index in the list is the ped id itself: "00" to "89".
QStringList pedIds()
{
    QStringList ids;
    for (int id = 0; id <= 89; ++id)
        ids << definitionNumber(IdeKind::Ped, id);
    return ids;
}
} // namespace

PedPanel::PedPanel(frmideeditor *editor)
    : IdePanel(editor, IdeKind::Ped, "frmped", QStringLiteral("Pedestrian List"), 3600, 3585)
{
    using namespace form;
    const QFont small = verdana(kLabelPoints);
    addIdList("cmbpeds", QStringLiteral("Ped List:"), kLeft, kWidth, pedIds());
    const auto box = [&](int row, const char *name, const QString &caption) {
        rowCaption(row, caption);
        QLineEdit *b = textBox(this, name, kLeft, rowTop(row), kWidth);
        form::setFont(b, small);
        return b;
    };
    m_txtpedmodel = box(1, "txtpedmodel", QStringLiteral("Model ID:"));
    m_txtpedname = box(2, "txtpedname", QStringLiteral("Model Name:"));
    m_txtpedtxd = box(3, "txtpedtxd", QStringLiteral("TXD Name:"));
    const auto combo = [&](int row, const char *name, const QString &caption, const QStringList &entries) {
        rowCaption(row, caption);
        QComboBox *c = dropDownCombo(this, name, entries, kLeft, rowTop(row), kWidth);
        storeOnlyChoices(c);
        place(c, kLeft, rowTop(row), kWidth, 300);
        form::setFont(c, small);
        return c;
    };
    // This list starts with no entries; the public cmbpedtypes() accessor gives the editor access
    // to it.
    m_cmbpedtypes = combo(4, "cmbpedtypes", QStringLiteral("Ped Type:"), {});
    m_cmbpedanim = combo(5, "cmbpedanim", QStringLiteral("Animation:"),
                         QStringLiteral("busywoman fatwoman gang1 gang2 man oldfatwoman oldman oldwoman player "
                                        "sexywoman shopping shuffle woman")
                             .split(u' '));
    rowCaption(6, QStringLiteral("Cars:"));
    // Each lambda captures its own bit, so box k always changes bit k.
    for (int bit = 0; bit < 7; ++bit) {
        const ClassBox &b = kBoxes[bit];
        m_boxes[static_cast<std::size_t>(bit)] = checkBox(this, b.name, QLatin1String(b.caption), b.left, b.top, 1100);
        connect(m_boxes[static_cast<std::size_t>(bit)], &QCheckBox::toggled, this,
                [this, bit](bool ticked) { UpdatePedCars(bit, ticked); });
    }

    // textChanged also fires for setText in cmbpeds_Click, so showing a record stores each box's
    // text unchanged.
    connect(m_txtpedmodel, &QLineEdit::textChanged, this, [this](const QString &t) { store(P::ModelId, t); });
    connect(m_txtpedname, &QLineEdit::textChanged, this, &PedPanel::txtpedname_Change);
    connect(m_txtpedtxd, &QLineEdit::textChanged, this, [this](const QString &t) { store(P::TxdName, t); });
    // Only an entry chosen from the list is stored, never typed text.
    connect(m_cmbpedtypes, &QComboBox::activated, this,
            [this](int i) { store(P::PedType, m_cmbpedtypes->itemText(i)); });
    connect(m_cmbpedanim, &QComboBox::activated, this,
            [this](int i) { store(P::Animation, m_cmbpedanim->itemText(i)); });
}

void PedPanel::cmbpeds_Click()
{
    if (selectedId() < 0)
        return;
    const Definition r = record();
    m_txtpedmodel->setText(r[P::ModelId]);
    m_txtpedname->setText(r[P::ModelName]);
    m_txtpedtxd->setText(r[P::TxdName]);
    // setEditText only shows the text: activated fires only on a user's choice, so a type or
    // animation not in the list is kept as read.
    m_cmbpedtypes->setEditText(r[P::PedType]);
    m_cmbpedanim->setEditText(r[P::Animation]);

    // Each box shows its own bit of the value the game reads ("0x3f", "+3f"
    // and "3F" are one). Showing stores nothing: the mask keeps its text.
    const quint32 value = maskValue(r[P::VehicleMask]);
    // Every toggled signal during this loop reaches UpdatePedCars, which returns while m_showing
    // is set.
    m_showing = true;
    for (int bit = 6; bit >= 0; --bit)
        m_boxes[static_cast<std::size_t>(bit)]->setChecked(((value >> bit) & 1) != 0);
    m_showing = false;
}

void PedPanel::UpdatePedCars(int bit, bool ticked)
{
    if (m_showing || selectedId() < 0)
        return;
    // Only the box's own bit changes; the bits no box shows survive.
    QString &mask = record()[P::VehicleMask];
    // For example, mask "+3f" reads as 63, and clearing Executive (bit 2) gives 63 & ~4 = 59,
    // stored as "3B". An empty mask reads as 0, so ticking Poor stores "1". With "0x80", ticking
    // Poor gives "81".
    const quint32 value = maskValue(mask);
    const quint32 b = quint32(1) << bit;
    const quint32 now = ticked ? (value | b) : (value & ~b);
    // A tick that leaves the value as it was keeps the mask's original text, such as "+3f".
    if (now != value)
        mask = hexMask(now);
}

void PedPanel::txtpedname_Change(const QString &text)
{
    if (selectedId() < 0)
        return;
    // The model name is the ped table's label field, so the id list entry is relabelled with it.
    store(P::ModelName, text);
    relabel(text);
    hintLeftOut(text);
}

} // namespace tq
