// A box whose buttons name the choices: the index of the button taken comes back;
// Escape or the close box takes the last choice.
#include "kit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
