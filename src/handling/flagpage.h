#pragma once
#include <QGroupBox>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace tq {

// The flag page of the handling editor: a car's Flags field, a hexadecimal
// number as the game reads it (d1 its lowest digit), as 16 check boxes (four
// to a digit, weights 1, 2, 4, 8) and a label with the text and its digits.
class FlagPage : public QGroupBox
{
    Q_OBJECT
public:
    // `store` receives the field text that the boxes make whenever the player
    // changes one.
    explicit FlagPage(QWidget *parent, std::function<void(const QString &)> store);

    // Shows a Flags text as the number the game reads from it (%x): d1 is its
    // lowest hexadecimal digit, d4 the fourth.
    // The field is not touched: only a click stores the boxes' value.
    void ShowHandlingFlags(const QString &flags);

    // Puts a caption into the value label, on one line inside the page.
    void showCaption(const QString &caption);

    QCheckBox *chkflag(int index) const { return m_boxes[static_cast<std::size_t>(index - 1)]; }
    QLabel *lblflags() const { return m_label; }

    // The digit values d1 to d4 of a Flags text, as ShowHandlingFlags reads them.
    static std::array<int, 4> readDigits(const QString &flags);
    // The text a click stores: the number `shown` reads as, its four lowest
    // digits replaced, in upper-case hexadecimal of at least four digits.
    static QString flagsText(const QString &shown, const std::array<int, 4> &digits);

private:
    void ShowFlagDigit(int value, int first);
    void chkflag_Click();
    void showLabel(const QString &text, const std::array<int, 4> &digits);

    std::array<QCheckBox *, 16> m_boxes{};
    QLabel *m_label = nullptr;
    std::function<void(const QString &)> m_store;
    QString m_shown;        // the text the boxes stand for
    bool m_showing = false; // the boxes are being set from a text
};

} // namespace tq
