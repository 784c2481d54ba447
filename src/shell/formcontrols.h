#pragma once
#include <QCheckBox>
#include <QString>
#include <QStringList>

class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tq::form {

// The editors were laid out in twips; these place controls the same way and
// give them the fonts of the layout (Verdana, labels smaller than boxes).
// One shared font per size and style.
const QFont &verdana(double points, bool bold = false);
const QFont &courierNew(double points); // falls back to a fixed-pitch family
// Gives `control` `font` unless it inherits that font already. A font change
// lays a control's text out again, so only a control whose font differs pays
// for one.
void setFont(QWidget *control, const QFont &font);
void place(QWidget *control, int left, int top, int width, int height);

inline constexpr double kBoxPoints = 8.25;   // text boxes, lists, frame captions
inline constexpr double kLabelPoints = 6.75; // labels and check boxes
inline constexpr int kBoxHeight = 285;
inline constexpr int kListHeight = 315;
inline constexpr int kLabelHeight = 195;

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                 int height);
QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
              bool bold = false);
QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width);
// A list the user picks from without typing; nothing is selected at first.
QComboBox *dropDownList(QWidget *parent, const char *name, const QStringList &items, int left, int top, int width);
// A list with a box the user may also type into.
QComboBox *dropDownCombo(QWidget *parent, const char *name, const QStringList &items, int left, int top, int width);

// A check box that the user ticks and clears; only code sets the greyed state.
// A click on a greyed box ticks it.
class ClickCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    bool tristate = false);

} // namespace tq::form
