#pragma once
#include "handling/model/handlingmodel.h"
#include "shell/editorwindow.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tq {

class FlagPage;
class NameLengthValidator;
class frmcarcomments;
class frmmain;

// The handling editor: handling.cfg one car at a time on six pages of fields.
// Every edit goes straight into the shown car's record of the table; the file
// is written only by SaveFile. The comment window belongs to it.
class frmcarstatseditor : public EditorWindow
{
    Q_OBJECT
public:
    // `main` places the comment window beside the editor; without it the
    // comment window is a window of its own.
    explicit frmcarstatseditor(frmmain *main = nullptr, QWidget *parent = nullptr);
    ~frmcarstatseditor() override;

    void LoadFile() override;
    bool SaveFile(bool RootFolder) override;

    // The car table, LastCar and the comment text (the comment window holds the
    // text being edited; SaveFile takes it from there).
    HandlingModel &model() { return m_model; }
    const HandlingModel &model() const { return m_model; }

    // The slot of the car shown: the selected item of cmbcars, -1 when none.
    int shownSlot() const;
    // Shows the selected car in every control again.
    void cmbcars_Click();
    // Puts each car's text into its item of cmbcars: its name, or while full
    // names are shown the text the item was given, marked where the file
    // lists the name more than once ("BANSHEE (1 of 2)").
    void labelCarList();
    // Shows one of the six pages and sizes the window for it.
    void ShowFrame(QGroupBox *FrameName);
    void ShowHandlingFlags(const QString &flags);

    // The comment window, nullptr until a load made it; commentsWindow()
    // makes a hidden one when there is none.
    frmcarcomments *comments() const;
    frmcarcomments *commentsWindow();
    // Shows the comment window (non-modal), making it when needed.
    void showComments();

    QComboBox *cmbcars() const { return m_cmbcars; }
    QLineEdit *txtidentifier() const { return m_txtidentifier; }
    QLabel *lblrename() const { return m_lblrename; }
    QGroupBox *page(const char *frameName) const;

    // The car list shows full vehicle names; renaming is off meanwhile.
    bool FullNamesShown = false;
    // Set while ShowFrame moves the page selector to the page it showed.
    bool ShowingFrame = false;

public slots:
    // -- Options > Car Stats commands that change the table as a whole, the
    // -- sorted lists, the full names and the error report are added here;
    // -- installHandlingEditor connects the menu items to them.
    // Each keeps list item i and slot i together, shows the selected car again
    // and reports its outcome in the status line (carcommands.cpp).
    void RemoveCar();
    void RestoreOriginalLine();
    void AddNewCar();
    void AllFours();
    void NoFlips();
    void FastCars();
    void MonsterTrucks();
    void NoDamage();
    // Writes error-report.txt and opens it in the text viewer.
    void ErrorReport();
    // The car list shows full vehicle names (renaming off), or identifiers again.
    void NoAbbreviations();
    void Abbreviations();
    // Writes the sorted list of `ListType` ("identifier", "acceleration",
    // "velocity", "mass", "money") to tempfile.txt and opens it.
    void ShowList(const QString &ListType);

protected:
    bool &openFlag() override;
    QString saveQuestion() const override;
    void allowCompanionsToClose() override;
    void closeCompanions() override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void buildEditorFrame();
    void connectFields();
    void cmbeditor_Click();
    void txtidentifier_Change();
    void chkabs_Click();
    // Stores a control's text into a field of the shown car.
    void storeField(int field, const QString &text);
    void showListWord(QComboBox *list, const QString &word);
    // Puts a name into the rename box without the limit on typed characters.
    void setNameText(const QString &text);
    void showAbs(const QString &abs);

    bool m_showingName = false; // the rename box is being set to the shown car's name
    // The shown car's name when it was shown, and whether the player had
    // typed it: typing that name back makes it the name as read again.
    QString m_nameAsShown;
    bool m_nameTypedAsShown = false;
    frmmain *m_main = nullptr;
    HandlingModel m_model;
    QPointer<frmcarcomments> m_comments;

    QLineEdit *m_txtidentifier = nullptr;
    NameLengthValidator *m_nameValidator = nullptr;
    QLabel *m_lblrename = nullptr;
    QComboBox *m_cmbcars = nullptr;
    QComboBox *m_cmbeditor = nullptr;
    QCheckBox *m_chkabs = nullptr;
    FlagPage *m_flags = nullptr;
    QList<QGroupBox *> m_pages;
};

} // namespace tq
