#include "shell/formcontrols.h"

#include "platform/twips.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tq::form {

QFont verdana(double points, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                 int height)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(verdana(kBoxPoints, true));
    place(box, left, top, width, height);
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, bool bold)
{
    auto *l = new QLabel(caption, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setFont(verdana(kLabelPoints, bold));
    place(l, left, top, width, kLabelHeight);
    return l;
}

QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(verdana(kBoxPoints));
    place(box, left, top, width, kBoxHeight);
    return box;
}

QComboBox *dropDownList(QWidget *parent, const char *name, const QStringList &items, int left, int top, int width)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setFont(verdana(kBoxPoints));
    combo->addItems(items);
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
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
}

void ClickCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    bool tristate)
{
    QCheckBox *box = tristate ? new ClickCheckBox(caption, parent) : new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setTristate(tristate);
    box->setFont(verdana(kLabelPoints));
    place(box, left, top, width, 240);
    return box;
}

} // namespace tq::form
