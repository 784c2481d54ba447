#pragma once
#include <QGroupBox>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace tq {

// The flag page of the handling editor: a car's Flags field, a hexadecimal
// number as the game reads it (d1 its last character), as 16 check boxes (four
// to a digit, weights 1, 2, 4, 8) and a label with the text and its digits.
class FlagPage : public QGroupBox
{
    Q_OBJECT
public:
    // `store` receives the field text that the boxes make whenever the player
    // changes one.
    explicit FlagPage(QWidget *parent, std::function<void(const QString &)> store);

    // Shows a Flags text: d1 is its last character, d4 the fourth from the
    // end; a missing character or one that is no hexadecimal digit reads 0.
    // The field is not touched: only a click stores the boxes' value.
    void ShowHandlingFlags(const QString &flags);

    // Puts a caption into the value label, on one line inside the page.
    void showCaption(const QString &caption);

    QCheckBox *chkflag(int index) const { return m_boxes[static_cast<std::size_t>(index - 1)]; }
    QLabel *lblflags() const { return m_label; }

    // The digit values d1 to d4 of a Flags text, as ShowHandlingFlags reads them.
    static std::array<int, 4> readDigits(const QString &flags);
    // The text a click stores: four upper-case digits, d4 first, after the
    // characters of `shown` before its last four when those are not all zeros.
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
