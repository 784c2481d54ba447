#pragma once
#include "colours/model/carcolsmodel.h"
#include "shell/editorwindow.h"

#include <array>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tq {

// The colour editor: carcols.dat's colour table above, each car's colour pairs
// below. Colour i is item i of the three colour lists; the table changes only
// through Save Colour, Add Colour, the pair buttons and the Options commands.
class frmcarcoleditor : public EditorWindow
{
    Q_OBJECT
public:
    explicit frmcarcoleditor(QWidget *parent = nullptr);
    ~frmcarcoleditor() override;

    void LoadFile() override;
    bool SaveFile(bool RootFolder) override;

    CarcolsModel &model() { return m_model; }
    const CarcolsModel &model() const { return m_model; }

    // The selected colour and car, -1 when none.
    int selectedColour() const;
    int selectedCar() const;

    // Display routines, also run by the commands after they changed the tables.
    void cmbcolours_Click();     // the colour display
    void cmbcarlist_Click();     // the car display
    void cmbcolone_Click();      // the new-pair previews
    void cmbcoltwo_Click();
    void cmbremovecolours_Click(); // the selected-pair previews

    // The colour a picture box is filled with.
    static QColor pictureColour(const QWidget *picture);

public slots:
    // Options > "Car Colours Editor" (carcolcommands.cpp).
    void HEXtoRGB();
    void CopyRGB();
    void MakeDarker();
    void MakeLighter();
    void SetTo();
    void SetColour(const QString &r, const QString &g, const QString &b);
    void RandomCars();
    void RandomRGB();
    void Replace();
    void Reset();
    void AddOriginalPreset(const QString &Colours, const QString &Car);

protected:
    bool &openFlag() override;
    QString saveQuestion() const override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The enabled or disabled button whose Alt key was pressed, or nullptr.
    QPushButton *mnemonicButton(const QKeyEvent *key) const;
    void buildColourFrame();
    void buildCarFrame();
    void fillRadioList();
    // Scroll bar k moved: the preview, its value box, Save Colour.
    void UpdateColourPreview(int k);
    // The three scroll bars were set by a command: all three boxes follow.
    void showSliderValues();
    void txtrgb_Change(int k);
    void txtrgb_Finished(int k);
    // Value box k takes its scroll bar's value as the value before any typing.
    void commitValueBox(int k);
    // The status for a typed text that is no value.
    void refuseTypedValue(int k, const QString &typed);
    // Value box k took a typed value: a refusal of that box still shown is
    // replaced, once, so that no error stands for a value that was taken.
    void typedValueTaken(int k);
    // The R,G,B text Save Colour (`saving`) and Add Colour store: each value
    // whose box still shows what the game reads from the shown colour keeps
    // that value (Save Colour keeps the whole text as read while all three
    // do); the others are the scroll bars'. False, with an error status,
    // while a box shows no value from 0 to 255 and no value read.
    bool editedRgb(QString &rgb, bool saving);
    void enableSaveColour();
    void cmdadd_Click();
    void cmdedit_Click();
    void cmdremovecolour_Click();
    void cmbaddcolour_Click();
    void cmdremove_Click();
    void cmdremoveall_Click();
    // Fills a picture box with colour `slot` of the table, or the button face.
    void fillWithColour(QWidget *picture, int slot);
    void fillPicture(QWidget *picture, const QColor &colour);
    // Appends or renames a colour in the three colour lists.
    void appendColourItem(const QString &text);
    void report(const ColourStatus &status);
    // Every status of the window but a refused value's.
    void showStatus(const QString &kind, const QString &text);
    // Darker or Lighter: asks the amount and changes every colour.
    void shiftColours(bool lighter);
    // Shows the selected colour again when the table changed, and the status.
    void showChangedColours(const ColourStatus &status);

    CarcolsModel m_model;

    QComboBox *m_cmbcolours = nullptr;
    std::array<QScrollBar *, 3> m_rgbslide{};
    std::array<QLineEdit *, 3> m_txtrgb{};
    // What the colour display showed: the values the game reads (and their
    // box texts, "" for a value not read), the name and the radio text.
    GameRgb m_shownRgb;
    std::array<QString, 3> m_shownParts;
    QString m_shownName;
    QString m_shownRadio;
    bool m_valuesMoved = false; // a scroll bar moved since the colour was shown
    // The value boxes before the typing: their texts and scroll-bar values.
    std::array<QString, 3> m_committedText;
    std::array<int, 3> m_committedValue{};
    int m_typingBox = -1; // the box whose typing moves its scroll bar
    int m_refusedBox = -1; // the box whose refused value the status line shows
    QWidget *m_picpreview = nullptr;
    QLineEdit *m_txtcolour = nullptr;
    QComboBox *m_txtradio = nullptr;
    QPushButton *m_cmdedit = nullptr;

    QComboBox *m_cmbcarlist = nullptr;
    QComboBox *m_cmbremovecolours = nullptr;
    QWidget *m_piccolone = nullptr;
    QWidget *m_piccoltwo = nullptr;
    QPushButton *m_cmdremove = nullptr;
    QPushButton *m_cmdremoveall = nullptr;
    QComboBox *m_cmbcolone = nullptr;
    QComboBox *m_cmbcoltwo = nullptr;
    QWidget *m_picone = nullptr;
    QWidget *m_pictwo = nullptr;
};

} // namespace tq
