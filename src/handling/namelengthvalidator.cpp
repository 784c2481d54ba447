#include "handling/namelengthvalidator.h"

#include <QLineEdit>

#include <algorithm>

namespace tq {

NameLengthValidator::NameLengthValidator(QLineEdit *edit, int maxTyped)
    : QValidator(edit)
    , m_maxTyped(maxTyped)
    , m_length(edit->text().size())
{
    // The box already holds the edited text when it asks, so keep the length before.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_length = t.size(); });
}

QValidator::State NameLengthValidator::validate(QString &input, int &pos) const
{
    if (fromCode)
        return Acceptable;
    const qsizetype allowed = std::max<qsizetype>(m_maxTyped, m_length);
    if (input.size() > allowed) {
        // Drop what does not fit of the text just typed or pasted.
        const qsizetype excess = input.size() - allowed;
        const qsizetype from = std::max<qsizetype>(0, pos - excess);
        input.remove(from, excess);
        pos = static_cast<int>(from);
    }
    return Acceptable;
}

} // namespace tq
