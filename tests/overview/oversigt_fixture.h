#pragma once

#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "kit/buttons.h"
#include "kit/date_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/edit.h"
#include "kit/label.h"
#include "kit/testing/scripted_dialogs.h"
#include "localize/language_source.h"
#include "overview/oversigt_form.h"
#include "qt_printers.h"
#include "test_home.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// One plant of a fixture garden.
struct Plant {
    QString name;
    QString latin = {};
    QString family = {};
    QString type = {};
    QDate planted = {};
};

// A new data folder under the alias "Zudev" with the data module's tables open as
// the main window leaves them, the program's language source, and the overview
// window shown as the main window shows it.
class OversigtTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder = testing_support::makeFolder(QStringLiteral("data-") + name);
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
        dm = std::make_unique<TDM>();
        for (db::Table* table : dm->tablesInOpeningOrder())
            table->open();

        source = std::make_unique<TQLanguageSource>();
        source->beginLoading();
        source->SetLanguages(
            {"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng", "Deutsch=Deutsch.lng"});
        source->SetOriginalName(QStringLiteral("Dansk"));
        source->endLoading();
    }

    void TearDown() override {
        form.reset();
        source.reset();
        dm.reset();
    }

    db::Table& plants() { return *dm->PlanteTable; }

    // Adds plants numbered by the data module, in the order given.
    void addPlants(const std::vector<Plant>& garden) {
        for (const Plant& p : garden) {
            plants().append();
            plants().fieldByName("Plantenavn").setAsString(p.name);
            plants().fieldByName("Latin").setAsString(p.latin);
            plants().fieldByName("Familie").setAsString(p.family);
            plants().fieldByName("Plantetype").setAsString(p.type);
            if (p.planted.isValid())
                plants().fieldByName("Plantet").setAsDate(p.planted);
            plants().fieldByName("Antal").setAsFloat(1);
            plants().post();
        }
        plants().first();
    }

    // Adds rows to a one-field lookup list (families or types).
    static void addToList(db::Table& list, const QString& field, const QStringList& values) {
        for (const QString& value : values) {
            list.append();
            list.fieldByName(field).setAsString(value);
            list.post();
        }
    }

    TOversigtForm& open() {
        form = std::make_unique<TOversigtForm>(source.get());
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // The names of the plants the table shows, in its order.
    QStringList shownNames() {
        QStringList names;
        const db::Bookmark at = plants().bookmark();
        for (plants().first(); !plants().eof(); plants().next())
            names << plants().fieldByName("Plantenavn").asString();
        if (plants().bookmarkValid(at))
            plants().gotoBookmark(at);
        return names;
    }

    QString current() { return plants().fieldByName("Plantenavn").asString(); }
    QString count() const { return form->Label6->caption(); }

    // Opens a drop-down list, moves to the entry that reads `text` and takes it
    // with Enter.
    static void choose(kit::DBLookupComboBox* box, const QString& text) {
        box->showPopup();
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        QAbstractItemView* view = box->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        // The list closes after its own little delay; until then it has the mouse.
        EXPECT_TRUE(QTest::qWaitFor([view] { return !view->window()->isVisible(); }));
        activate(box->window());
    }

    // The offscreen desktop does not give a window back its activation after a
    // list closed, as a window manager does.
    static void activate(QWidget* window) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QApplication::processEvents();
    }

    // Clicks into a control, as a user moves the focus there.
    static void clickInto(QWidget* control) {
        activate(control->window());
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
        QApplication::processEvents();
    }

    // Types a date into a date edit as a user does: the digits from its first
    // place, over whatever it held.
    static void typeDate(kit::DateEdit* edit, const QDate& date) {
        clickInto(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, date.toString(kit::DateEdit::dateFormat()).remove(nonDigits()));
    }
    static void eraseDate(kit::DateEdit* edit) {
        clickInto(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    static const QRegularExpression& nonDigits() {
        static const QRegularExpression pattern(QStringLiteral("\\D"));
        return pattern;
    }

    // Runs `act` on the modal window the next event loop shows (call before the
    // action that opens it).
    static void onModal(std::function<void(QWidget*)> act) {
        QTimer::singleShot(0, [act = std::move(act)] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            act(modal);
        });
    }

    QString folder;
    kit::testing::ScriptedDialogsScope dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TQLanguageSource> source;
    std::unique_ptr<TOversigtForm> form;
};
