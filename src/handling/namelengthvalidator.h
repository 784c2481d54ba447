#pragma once
#include <QValidator>

class QLineEdit;

namespace tq {

// Limits what the user types into a box to a number of characters, as a
// typing limit only: a longer text that code put into the box stays whole, and
// may still be shortened. Text put in while `fromCode` is set is never cut.
class NameLengthValidator : public QValidator
{
    Q_OBJECT
public:
    NameLengthValidator(QLineEdit *edit, int maxTyped);

    bool fromCode = false;

    State validate(QString &input, int &pos) const override;

private:
    int m_maxTyped;
    qsizetype m_length; // the box's length before the edit being validated
};

} // namespace tq
