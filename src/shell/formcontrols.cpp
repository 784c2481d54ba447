/*
 * Builds the editor controls at positions given in twips, with fonts taken from one cache per
 * family, size and weight. Each builder makes the control, names it, sets its font through setFont
 * and places it. setFont skips a font change the control already has and, for a hidden drop-down
 * whose popup list does not exist yet, swallows the FontChange event that would build that list.
 */
#include "shell/formcontrols.h"

#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <map>
#include <tuple>

namespace tq::form {

namespace {

const QFont &sharedFont(const QString &family, QFont::StyleHint hint, double points, bool bold)
{
    // The style hint is not part of the key, so the first caller for a family sets the hint. Map
    // nodes never move, so the returned references stay valid for the program's life.
    static std::map<std::tuple<QString, double, bool>, QFont> fonts;
    // The QFont is constructed from the family only when the key is new. Existing entries are
    // returned untouched.
    auto [it, added] = fonts.try_emplace({family, points, bold}, family);
    if (added) {
        it->second.setStyleHint(hint);
        it->second.setPointSizeF(points);
        it->second.setBold(bold);
    }
    return it->second;
}

// Swallows the font change of a drop-down list that has not built its popup
// list yet: Qt builds the list just to pass the font on, while a list built
// later takes the box's font anyway.
class QuietFontChange : public QObject
{
public:
    // Returning true drops FontChange events only; all other events pass through.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::FontChange; }
};

bool popupBuilt(const QComboBox *combo)
{
    // The popup list is a child widget that is a top-level window. Before it exists, no child is a
    // window.
    for (const QObject *child : combo->children()) {
        if (child->isWidgetType() && qobject_cast<const QWidget *>(child)->isWindow())
            return true;
    }
    return false;
}

} // namespace

const QFont &verdana(double points, bool bold)
{
    return sharedFont(QStringLiteral("Verdana"), QFont::AnyStyle, points, bold);
}

const QFont &courierNew(double points)
{
    return sharedFont(QStringLiteral("Courier New"), QFont::TypeWriter, points, false);
}

void setFont(QWidget *control, const QFont &font)
{
    // Without WA_SetFont the font is inherited. An inherited font equal to the new one needs no
    // change.
    if (!control->testAttribute(Qt::WA_SetFont) && control->font() == font)
        return;
    auto *combo = qobject_cast<QComboBox *>(control);
    if (combo && !combo->isVisible() && !popupBuilt(combo)) {
        QuietFontChange quiet;
        // The filter lives on the stack, so it is removed again before this function returns.
        combo->installEventFilter(&quiet);
        combo->setFont(font);
        combo->removeEventFilter(&quiet);
        return;
    }
    control->setFont(font);
}

void place(QWidget *control, int left, int top, int width, int height)
{
    // All four values are converted, so position and size round independently.
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                 int height)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    setFont(box, verdana(kBoxPoints, true));
    place(box, left, top, width, height);
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, bool bold)
{
    auto *l = new QLabel(caption, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    setFont(l, verdana(kLabelPoints, bold));
    place(l, left, top, width, kLabelHeight);
    return l;
}

QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    setFont(box, verdana(kBoxPoints));
    place(box, left, top, width, kBoxHeight);
    return box;
}

QComboBox *dropDownList(QWidget *parent, const char *name, const QStringList &items, int left, int top, int width)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    setFont(combo, verdana(kBoxPoints));
    combo->addItems(items);
    // addItems selects the first item when the list was empty; -1 leaves nothing selected.
    combo->setCurrentIndex(-1);
    place(combo, left, top, width, kListHeight);
    return combo;
}

QComboBox *dropDownCombo(QWidget *parent, const char *name, const QStringList &items, int left, int top, int width)
{
    auto *combo = dropDownList(parent, name, items, left, top, width);
    combo->setEditable(true);
    // Typed text is the field's text: no completion, and Enter adds nothing to the list.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Cleared again after the box becomes editable, and the edit text emptied, so the box starts
    // blank.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
}

void ClickCheckBox::nextCheckState()
{
    // Checked goes to Unchecked; unchecked and greyed both go to Checked, so a click never
    // produces the greyed state.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    bool tristate)
{
    // Only tristate boxes need ClickCheckBox; a two-state QCheckBox never reaches the greyed
    // state.
    QCheckBox *box = tristate ? new ClickCheckBox(caption, parent) : new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setTristate(tristate);
    setFont(box, verdana(kLabelPoints));
    // Check boxes are 240 twips high, against 195 for labels.
    place(box, left, top, width, 240);
    return box;
}

} // namespace tq::form
