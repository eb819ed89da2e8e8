// A box whose buttons name the choices: the index of the button taken comes back;
// Escape or the close box takes the last choice.
#include "kit/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Dialogs, ChoicesAreButtonsNamedByTheCaller) {
    // install() hands back the dialogs that were in place, and the end of the test installs them
    // again, so later tests do not meet the real boxes.
    auto previous = kit::Dialogs::install(std::make_unique<kit::QtDialogs>());
    const kit::Message message{.text = "Hvad nu?",
                               .icon = kit::MessageIcon::Question,
                               .choices = {"Se dataene", "Fjern låsen", "Afslut"}};
    struct Case {
        const char* what;
        std::function<void(QMessageBox*)> act;
        int expected;
    };
    const std::vector<Case> cases{
        {"second button", [](QMessageBox* box) { box->buttons()[1]->click(); }, 1},
        {"Enter takes the first", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
         0},
        {"Escape takes the last", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList shown;
        // choose() blocks in the box's own event loop, so the check is queued beforehand and runs
        // once that loop spins. The act then ends the box, which lets choose() return; without it
        // the test would hang.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                shown << b->text();
            c.act(box);
        });
        EXPECT_EQ(kit::Dialogs::choose(message), c.expected);
        // The order in which the box lists its buttons is not part of this check, so both sides
        // are compared sorted.
        shown.sort();
        EXPECT_EQ(shown, QStringList({"Afslut", "Fjern låsen", "Se dataene"}));
    }
    kit::Dialogs::install(std::move(previous));
}

} // namespace

namespace {

// Chooses the kind of file in the save dialog's list of kinds, by keyboard, as a
// user does; returns the dialog's file name afterwards.
QString chooseKind(QFileDialog* dialog, int kind) {
    auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!kinds || !name)
        return QStringLiteral("no list of kinds or name");
    kinds->setFocus();
    while (kinds->currentIndex() < kind)
        QTest::keyClick(kinds, Qt::Key_Down);
    while (kinds->currentIndex() > kind)
        QTest::keyClick(kinds, Qt::Key_Up);
    return name->text();
}

} // namespace

// The kind chosen in the save dialog gives a name typed without a suffix its
// suffix, and changes the suffix of the name shown from another kind's.
TEST(Dialogs, TheKindChosenInTheSaveDialogGivesTheSuffix) {
    auto previous = kit::Dialogs::install(std::make_unique<kit::QtDialogs>());
    QTemporaryDir folder;
    const kit::FileRequest request{.title = "Eksporter planter",
                                   .filter = "Tekst (*.csv);;Regneark (*.xlsx);;Alle filer (*)",
                                   .directory = folder.path(),
                                   .fileName = "Planter.csv",
                                   .defaultSuffix = "csv"};
    struct Case {
        const char* what;
        int kind;       // chosen in the list
        QString typed;  // typed over the name afterwards, or nothing
        QString shown;  // the name the dialog shows after the choice
        QString chosen; // the file name that comes back
    };
    const std::vector<Case> cases{
        {"csv kept", 0, {}, "Planter.csv", "Planter.csv"},
        {"xlsx chosen", 1, {}, "Planter.xlsx", "Planter.xlsx"},
        {"xlsx chosen, name typed bare", 1, "roser", "Planter.xlsx", "roser.xlsx"},
        {"xlsx chosen, csv typed", 1, "roser.csv", "Planter.xlsx", "roser.csv"},
        // The way down the list passes the spreadsheets.
        {"every file, name typed bare", 2, "roser", "Planter.xlsx", "roser.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = chooseKind(dialog, c.kind);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            if (!c.typed.isEmpty())
                name->setText(c.typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString path = kit::Dialogs::saveFile(request);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(QFileInfo(path).fileName(), c.chosen);
    }
    kit::Dialogs::install(std::move(previous));
}
