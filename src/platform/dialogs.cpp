/*
 * Provides the real DialogService on Qt's QMessageBox and QInputDialog, each parented to the
 * active window and run modally. Also provides dialogs(), which hands out a replacement installed
 * with setDialogs or else the real one. message maps the MsgIcon and MsgButtons enums onto Qt's
 * icons and buttons, then maps the button pressed back to an Answer. input widens its line edit so
 * the proposed text shows in full.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace tq {

namespace {
class WidgetDialogs final : public DialogService
{
public:
    Answer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                   Answer defaultButton) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        // MsgIcon::None leaves the box without an icon.
        case MsgIcon::None: break;
        }
        QMessageBox::StandardButtons set;
        switch (buttons) {
        case MsgButtons::Ok: set = QMessageBox::Ok; break;
        case MsgButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
        case MsgButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
        case MsgButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        }
        box.setStandardButtons(set);
        box.setDefaultButton(toButton(defaultButton));
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        // Any other result, such as Cancel or a box closed without a button, becomes Ok on an
        // Ok-only box and Cancel otherwise.
        default: return buttons == MsgButtons::Ok ? Answer::Ok : Answer::Cancel;
        }
    }

    QString input(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setInputMode(QInputDialog::TextInput);
        box.setTextValue(defaultText);
        // The width is fitted only when the dialog has a line edit child.
        if (auto *edit = box.findChild<QLineEdit *>())
            fitToText(box, edit, defaultText);
        // An accepted empty text also comes back as "", the same as a cancel.
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }

private:
    // The box wide enough to show the whole proposed text (a folder, say)
    // rather than its tail, as far as the screen allows.
    static void fitToText(QInputDialog &box, QLineEdit *edit, const QString &text)
    {
        const QFontMetrics metrics(edit->font());
        // A line edit's hint is 17 "x" wide plus its frame and margins.
        const int frame = edit->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
        // One average character is added as spare room past the text.
        const int wanted = metrics.horizontalAdvance(text) + frame + metrics.averageCharWidth();
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        const QScreen *screen = box.screen();
        // Room is 90% of the available screen width less the layout's side margins; with no screen
        // there is no cap.
        const int room = screen ? screen->availableGeometry().width() * 9 / 10 - margins.left() - margins.right()
                                : wanted;
        // The edit is never made narrower than its own size hint.
        edit->setMinimumWidth(std::max(edit->sizeHint().width(), std::min(wanted, room)));
    }

    static QMessageBox::StandardButton toButton(Answer a)
    {
        switch (a) {
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Ok: break;
        }
        // Ok, and any value not listed, maps to QMessageBox::Ok.
        return QMessageBox::Ok;
    }
};

DialogService *&current()
{
    // Null means no replacement is installed.
    static DialogService *service = nullptr;
    return service;
}
} // namespace

DialogService &dialogs()
{
    // Built on the first call and kept until exit.
    static WidgetDialogs real;
    return current() ? *current() : real;
}

void setDialogs(DialogService *service)
{
    current() = service;
}

} // namespace tq
