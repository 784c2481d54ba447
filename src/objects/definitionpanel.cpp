// The wheel, weapon, misc and cut-scene panels: one family of a name box and
// data boxes.
#include "objects/frmideeditor.h"
#include "objects/pedpanel.h"
#include "shell/formcontrols.h"

#include <QComboBox>
#include <QLineEdit>

namespace tq {

namespace {
// Object names and layout of one panel family; sizes and positions are in twips. The entries of
// dataBoxes past the ones the family uses are nullptr.
struct Family {
    IdeKind kind;
    const char *panel;
    const char *caption;
    int width;
    int height;
    const char *list;
    const char *listCaption;
    const char *nameBox;
    const char *dataBoxes[5];
    int left;
    int controlWidth;
};

constexpr Family kFamilies[] = {
    {IdeKind::Wheel, "frmwheel", "Wheel List", 3360, 2955, "cmbwheellist", "Wheel List:", "txtwheelname",
     {"txtwheel1", "txtwheel2", "txtwheel3", "txtwheel4", "txtwheel5"}, 1080, 2145},
    {IdeKind::Weapon, "frmweapon", "Weapon List", 3120, 2595, "cmbweapons", "Weapon List:", "txtweaponname",
     {"txtweapon1", "txtweapon2", "txtweapon3", "txtweapon4", nullptr}, 1200, 1785},
    {IdeKind::Misc, "frmmisc", "Misc Objects List", 2880, 2595, "cmbmisc", "Misc List:", "txtmiscname",
     {"txtmisc1", "txtmisc2", "txtmisc3", "txtmisc4", nullptr}, 960, 1785},
    {IdeKind::Cutscene, "frmcutscene", "Cut Scene Objects List", 2880, 1515, "cmbcutscene", "Object List:",
     "txtcutscene", {"txtcsdata", nullptr, nullptr, nullptr, nullptr}, 1080, 1665},
};

// A kind missing from the table falls back to the first (wheel) family.
const Family &family(IdeKind kind)
{
    for (const Family &f : kFamilies) {
        if (f.kind == kind)
            return f;
    }
    return kFamilies[0];
}

// numbers(3, 5) gives "3", "4", "5"; it gives an empty list when from is greater than to.
QStringList numbers(int from, int to)
{
    QStringList n;
    for (int i = from; i <= to; ++i)
        n << QString::number(i);
    return n;
}
} // namespace

DefinitionPanel::DefinitionPanel(frmideeditor *editor, IdeKind kind)
    : IdePanel(editor, kind, family(kind).panel, QLatin1String(family(kind).caption), family(kind).width,
               family(kind).height)
{
    const Family &f = family(kind);
    const DefTableInfo &t = defTableInfo(kind);
    // Entry i of the id list is the id t.first + i, written as text.
    addIdList(f.list, QLatin1String(f.listCaption), f.left, f.controlWidth, numbers(t.first, t.last));

    rowCaption(1, QStringLiteral("Name:"));
    m_name = form::textBox(this, f.nameBox, f.left, rowTop(1), f.controlWidth);
    form::setFont(m_name, form::verdana(form::kLabelPoints));
    connect(m_name, &QLineEdit::textChanged, this, &DefinitionPanel::nameChanged);
    // Field 0 is the name, so the data boxes cover fields 1 to fieldCount - 1, and field k's box
    // takes the name dataBoxes[k - 1].
    for (int k = 1; k < t.fieldCount; ++k) {
        rowCaption(k + 1, QStringLiteral("Data%1:").arg(k));
        QLineEdit *box = form::textBox(this, f.dataBoxes[k - 1], f.left, rowTop(k + 1), f.controlWidth);
        form::setFont(box, form::verdana(form::kLabelPoints));
        // Each box stores into its own field k; store does nothing while no entry is chosen.
        connect(box, &QLineEdit::textChanged, this, [this, k](const QString &text) { store(k, text); });
        m_data << box;
    }
}

void DefinitionPanel::showSelected()
{
    const int id = selectedId();
    // Returning here keeps record() from running without a chosen entry, which it requires.
    if (id < 0)
        return;
    // Each box whose text changes stores the same text back: showing changes nothing.
    const Definition r = record();
    m_name->setText(r[0]);
    for (int k = 1; k <= m_data.size(); ++k)
        m_data[k - 1]->setText(r[static_cast<std::size_t>(k)]);
}

void DefinitionPanel::nameChanged(const QString &text)
{
    // Text set while no entry is chosen is neither stored nor labelled, and gives no hint.
    if (selectedId() < 0)
        return;
    store(0, text);
    relabel(text);
    hintLeftOut(text);
}

} // namespace tq
