#pragma once
#include <QGroupBox>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace tq {

// The flag page of the handling editor: the four hexadecimal digits of a car's
// Flags field as 16 check boxes (four to a digit, weights 1, 2, 4, 8) and a
// label with the text and its digits.
class FlagPage : public QGroupBox
{
    Q_OBJECT
public:
    // `store` receives the field text that the boxes make whenever one
    // changes state.
    explicit FlagPage(QWidget *parent, std::function<void(const QString &)> store);

    // Shows a Flags text: its first four characters as digits (anything that is
    // no hexadecimal digit, or missing, reads 0). Every box that changes state
    // on the way runs chkflag_Click, so the field ends in normal form unless
    // no box changed.
    void ShowHandlingFlags(const QString &flags);

    QCheckBox *chkflag(int index) const { return m_boxes[static_cast<std::size_t>(index - 1)]; }
    QLabel *lblflags() const { return m_label; }

    // The digit values of a Flags text, as ShowHandlingFlags reads them.
    static std::array<int, 4> readDigits(const QString &flags);

private:
    void ShowFlagDigit(int value, int first);
    void chkflag_Click();
    void showLabel(const QString &text, const std::array<int, 4> &digits);

    std::array<QCheckBox *, 16> m_boxes{};
    QLabel *m_label = nullptr;
    std::function<void(const QString &)> m_store;
};

} // namespace tq
