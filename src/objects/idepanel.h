#pragma once
#include "objects/model/idetables.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;

namespace tq {

class frmideeditor;

// One of the six overlapping panels of the object definitions editor: the id
// list of its table and the controls of the record chosen in it. Every edit
// goes straight into that record.
class IdePanel : public QGroupBox
{
    Q_OBJECT
public:
    IdePanel(frmideeditor *editor, IdeKind kind, const char *name, const QString &caption, int width, int height);

    IdeKind kind() const { return m_kind; }
    int panelWidth() const { return m_width; }
    int panelHeight() const { return m_height; }
    QComboBox *idList() const { return m_list; }

    // The id of the chosen entry, -1 while none is chosen.
    int selectedId() const;
    // Shows the chosen record again, as choosing its entry does.
    virtual void showSelected() = 0;

protected:
    // The id list at its row, its caption beside it; every choice shows the record.
    void addIdList(const char *name, const QString &caption, int left, int width, const QStringList &entries);
    // A caption at the left of a row (rows are 360 twips apart from 360 down).
    void rowCaption(int row, const QString &caption, const char *name = nullptr);
    static int rowTop(int row) { return 360 + 360 * row; }
    // An editable list whose typed text never chooses an entry: Enter, or
    // leaving the box, on a text equal to an entry would otherwise count as a choice.
    static void storeOnlyChoices(QComboBox *combo);
    // Stores into a field of the chosen record; nothing while none is chosen.
    void store(int field, const QString &text);
    // The chosen record; only while selectedId() >= 0.
    Definition &record();
    // Relabels the chosen entry by a name box's text.
    void relabel(const QString &name);
    // The hint for a key field left empty: such a record is not written.
    void hintLeftOut(const QString &key);

    frmideeditor *m_editor;

private:
    IdeKind m_kind;
    int m_width;
    int m_height;
    QComboBox *m_list = nullptr;
};

} // namespace tq
