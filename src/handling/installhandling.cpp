/*
 * Hooks the handling editor into the main window: it registers a factory that makes the editor
 * window and connects the Options > Car Stats menu items to it. Every handler first asks the main
 * window for the open handling editor and does nothing when there is none. Most items call an
 * editor slot directly, and the comment commands work on the editor's comment window. The two
 * toggle items keep their state only in their captions, which the factory resets for each new
 * window.
 */
#include "handling/installhandling.h"

#include "handling/frmcarcomments.h"
#include "handling/frmcarstatseditor.h"
#include "handling/model/handlingfile.h"
#include "platform/dialogs.h"
#include "platform/model/numbers.h"
#include "platform/twips.h"
#include "shell/frmmain.h"
#include "shell/model/miscfunctions.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tq {

namespace {
// The open handling editor, or nullptr (also while it still reads its file).
frmcarstatseditor *openEditor(const frmmain &main)
{
    return main.commandTargetAs<frmcarstatseditor>(EditorKind::CarStats);
}

void mnuaddcarauthor_Click(frmcarstatseditor *editor)
{
    const QString author = dialogs().input(QStringLiteral("Enter name of author:"), QStringLiteral("Author"), QString());
    // An empty name adds nothing.
    if (author.isEmpty())
        return;
    // A line the save would refuse is refused now, by the save's own rule.
    const QString line = QStringLiteral("; Author: ") + author;
    qsizetype at = 0;
    if (const QString why = handlingCommentsProblem(line, at); !why.isEmpty()) {
        ShowStatus(QStringLiteral("error"),
                   QStringLiteral("The author line %1 was not added: %2%3")
                       .arg(QuoteText(line), at > 1 ? QStringLiteral("its line %1 ").arg(at) : QStringLiteral("it "), why));
        return;
    }
    frmcarcomments *c = editor->commentsWindow();
    // The author line goes above the comments already there, joined by CR LF. commentsWindow()
    // makes a hidden window when there is none, so this works even while the comment window is not
    // shown.
    c->setCommentText(line + QStringLiteral("\r\n") + c->commentText());
}

void mnushowhidecomments_Click(frmcarstatseditor *editor, QAction *item)
{
    if (item->text() == QStringLiteral("Hide Comments")) {
        if (frmcarcomments *c = editor->comments()) {
            // Inside the MDI area the comment window lives in a QMdiSubWindow, and hiding that
            // sub-window hides the frame too; outside it, the window itself is hidden.
            auto *sub = qobject_cast<QMdiSubWindow *>(c->parentWidget());
            (sub ? static_cast<QWidget *>(sub) : c)->hide();
        }
        // The caption flips even when no comment window has been made yet.
        item->setText(QStringLiteral("Show Comments"));
    } else {
        editor->showComments();
        item->setText(QStringLiteral("Hide Comments"));
    }
}

// The caption alone says which names the list shows next.
void mnufullnames_Click(frmcarstatseditor *editor, QAction *item)
{
    if (item->text() == QStringLiteral("Show Full Car Names")) {
        editor->NoAbbreviations();
        item->setText(QStringLiteral("Show Identifiers"));
    } else {
        editor->Abbreviations();
        item->setText(QStringLiteral("Show Full Car Names"));
    }
}

void mnujumpstats_Click(frmcarstatseditor *editor)
{
    editor->showComments();
    QPlainTextEdit *box = editor->commentsWindow()->txtcomments();
    // The lower the box, the further down the stats list it jumps.
    long long n = num::roundHalfEven(pixelsToTwips(box->height()) / 226.0) - 4;
    n = std::clamp<long long>(n, -65, 25);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(0);
    box->setTextCursor(cursor);
    // The clamp keeps the character code 65 + n between 0 and 90; n = 0 gives 'A' and n = 25 gives
    // 'Z'.
    const QString marker = QStringLiteral("; (") + QChar(static_cast<char16_t>(65 + n)) + u')';
    // Just after the ";" of the marker, or the start when it is missing.
    cursor.setPosition(static_cast<int>(box->toPlainText().indexOf(marker) + 1));
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}
} // namespace

void installHandlingEditor(frmmain &main)
{
    frmmain *m = &main;
    // The factory runs for each new editor window, and passing m places the comment window beside
    // the editor.
    main.registerEditor(EditorKind::CarStats, [m] {
        // A new window shows identifiers and its comments: the two toggles
        // must offer the other state, whatever an earlier window left them at.
        m->item("mnufullnames")->setText(QStringLiteral("Show Full Car Names"));
        m->item("mnushowhidecomments")->setText(QStringLiteral("Hide Comments"));
        return new frmcarstatseditor(m);
    });

    // Options > Car Stats > Comments.
    QObject::connect(main.item("mnuaddcarauthor"), &QAction::triggered, m, [m] {
        if (frmcarstatseditor *e = openEditor(*m))
            mnuaddcarauthor_Click(e);
    });
    QObject::connect(main.item("mnuclscarcomments"), &QAction::triggered, m, [m] {
        // Clearing works even with no comment window, because commentsWindow() makes a hidden one
        // first.
        if (frmcarstatseditor *e = openEditor(*m))
            e->commentsWindow()->txtcomments()->clear();
    });
    QAction *showHide = main.item("mnushowhidecomments");
    // The action itself is captured so that the handler can read and flip its caption.
    QObject::connect(showHide, &QAction::triggered, m, [m, showHide] {
        if (frmcarstatseditor *e = openEditor(*m))
            mnushowhidecomments_Click(e, showHide);
    });
    QObject::connect(main.item("mnujumpstats"), &QAction::triggered, m, [m] {
        if (frmcarstatseditor *e = openEditor(*m))
            mnujumpstats_Click(e);
    });

    // Options > Car Stats: the sorted lists, the presets, the car commands,
    // the full-names toggle and the error report.
    const auto connectItem = [m](const char *name, void (frmcarstatseditor::*command)()) {
        // `command` is a pointer to a parameterless editor slot, called on whichever editor is
        // open when the item fires.
        QObject::connect(m->item(name), &QAction::triggered, m, [m, command] {
            if (frmcarstatseditor *e = openEditor(*m))
                (e->*command)();
        });
    };
    const auto connectList = [m](const char *name, const char *ListType) {
        // ListType always points to a string literal from the calls below, so it stays valid
        // inside the lambda; it becomes the word ShowList takes.
        QObject::connect(m->item(name), &QAction::triggered, m, [m, ListType] {
            if (frmcarstatseditor *e = openEditor(*m))
                e->ShowList(QLatin1String(ListType));
        });
    };
    connectList("mnulistvehicleacc", "acceleration");
    connectList("mnulistvehicleidentifier", "identifier");
    connectList("mnulistvehiclemoney", "money");
    connectList("mnulistvehiclemass", "mass");
    connectList("mnulistvehiclevelocity", "velocity");
    connectItem("mnuallfours", &frmcarstatseditor::AllFours);
    connectItem("mnuallmonsters", &frmcarstatseditor::MonsterTrucks);
    connectItem("mnunoflips", &frmcarstatseditor::NoFlips);
    connectItem("mnuallnodamage", &frmcarstatseditor::NoDamage);
    connectItem("mnufastvehicles", &frmcarstatseditor::FastCars);
    connectItem("mnurestorecar", &frmcarstatseditor::RestoreOriginalLine);
    connectItem("mnuremovecar", &frmcarstatseditor::RemoveCar);
    connectItem("mnuaddcar", &frmcarstatseditor::AddNewCar);
    connectItem("mnuerrorreport", &frmcarstatseditor::ErrorReport);
    QAction *fullNames = main.item("mnufullnames");
    QObject::connect(fullNames, &QAction::triggered, m, [m, fullNames] {
        if (frmcarstatseditor *e = openEditor(*m))
            mnufullnames_Click(e, fullNames);
    });
}

} // namespace tq
