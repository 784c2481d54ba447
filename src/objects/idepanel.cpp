/*
 * Gives every definitions panel its shared behaviour. The constructor places the group box, and
 * addIdList adds the id list, whose choices call the subclass's showSelected. store, record and
 * relabel reach the chosen record through the editor's model by turning the list index i into the
 * id first + i of the panel's table.
 */
#include "objects/idepanel.h"

#include "objects/frmideeditor.h"
#include "shell/formcontrols.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace tq {

IdePanel::IdePanel(frmideeditor *editor, IdeKind kind, const char *name, const QString &caption, int width,
                   int height)
    : QGroupBox(caption, editor)
    , m_editor(editor)
    , m_kind(kind)
    , m_width(width)
    , m_height(height)
{
    setObjectName(QLatin1String(name));
    setFont(form::verdana(form::kBoxPoints, true));
    // Placed 120 twips in from the editor's corner, which matches the 240-twip margin the editor
    // adds when it sizes itself.
    form::place(this, 120, 120, width, height);
}

void IdePanel::addIdList(const char *name, const QString &caption, int left, int width, const QStringList &entries)
{
    rowCaption(0, caption);
    m_list = form::dropDownList(this, name, entries, left, rowTop(0), width);
    form::place(m_list, left, rowTop(0), width, 300);
    form::setFont(m_list, form::verdana(form::kLabelPoints));
    // Index -1, a cleared choice, shows nothing.
    connect(m_list, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            showSelected();
    });
}

void IdePanel::rowCaption(int row, const QString &caption, const char *name)
{
    form::label(this, name, caption, 120, rowTop(row) + 45, 1080);
}

namespace {
// Eats Return and Enter in an editable list's box: the list would take them
// for choosing the entry that equals the typed text.
class ReturnEater : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Only the key press itself is swallowed; a ShortcutOverride for these keys returns
            // false and goes on unfiltered.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return event->type() == QEvent::KeyPress;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void IdePanel::storeOnlyChoices(QComboBox *combo)
{
    if (QLineEdit *box = combo->lineEdit()) {
        // The filter is a child of the box, so it is destroyed with it.
        box->installEventFilter(new ReturnEater(box));
        // When its box loses the focus, the list picks the entry equal to the
        // typed text and reports that as a choice: typing must store nothing.
        QObject::disconnect(box, &QLineEdit::editingFinished, combo, nullptr);
    }
}

int IdePanel::selectedId() const
{
    const int i = m_list ? m_list->currentIndex() : -1;
    const DefTableInfo &t = defTableInfo(m_kind);
    // Index 5 in a table whose first id is 100 gives 105; an index outside the table gives -1.
    return (i >= 0 && i < t.size()) ? t.first + i : -1;
}

void IdePanel::store(int field, const QString &text)
{
    const int id = selectedId();
    if (id >= 0)
        m_editor->model().table(m_kind)[id][static_cast<std::size_t>(field)] = text;
}

Definition &IdePanel::record()
{
    // Does not check the id: callers must have a chosen entry.
    return m_editor->model().table(m_kind)[selectedId()];
}

void IdePanel::relabel(const QString &name)
{
    const int id = selectedId();
    if (id >= 0)
        m_list->setItemText(m_list->currentIndex(), nameLabel(m_kind, id, name));
}

void IdePanel::hintLeftOut(const QString &key)
{
    // Only an empty key shows the hint.
    if (key.isEmpty())
        m_editor->hint(QStringLiteral("If you leave this blank the ") + QLatin1String(defTableInfo(m_kind).word)
                       + QStringLiteral(" will not be included when the file is saved"));
}

} // namespace tq
