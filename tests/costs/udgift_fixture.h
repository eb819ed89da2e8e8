#pragma once

#include "costs/cost_controls.h"
#include "costs/udgift_form.h"
#include "garden_files.h"
#include "kit/buttons.h"
#include "kit/language.h"
#include "kit/testing/scripted_dialogs.h"
#include "localize/language_source.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <functional>

// A garden with dated and undated plants, projects and materials, the data module
// open on it, the program's language source, and the cost overview as the main
// window opens it; amounts in the Danish form.
class UdgiftTest : public costs_testing::GardenFolderTest {
protected:
    void SetUp() override {
        GardenFolderTest::SetUp();
        previousLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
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
        kit::setInterfaceLanguage(-1);
        QLocale::setDefault(previousLocale_);
    }

    // Two plants in 2019, one in 2021 and one undated; a project finished in 2019
    // with two materials, one with neither date with one.
    void plantGarden() {
        plant({{"1, 'Hunderose', 'Rosenfamilien', 'Planteskolen', '2019-04-12', 25.5",
                "2, 'Tulipan', 'Liliefamilien', NULL, '2019-10-01', 10",
                "3, 'Æblerose', 'Rosenfamilien', 'Havecenter Nord', '2021-05-30', 40.25",
                "4, 'Birk', NULL, 'Skoven', NULL, 300"},
               {"1, 'Terrasse', NULL, '2019-08-15', 5000", "2, 'Drivhus', NULL, NULL, 1000"},
               {"1, 'Terrasse', 'Fliser', 40, 12.5, 'Byggemarkedet'",
                "1, 'Terrasse', 'Sand', 3, 89.95, 'Grusgraven'",
                "2, 'Drivhus', 'Glas', 10, 150, 'Glarmesteren'"}});
        openDataModule();
    }

    TUdgiftForm& open() {
        form = std::make_unique<TUdgiftForm>(source.get());
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // The cells of the cost table, line by line, joined by "|".
    QStringList lines() const {
        QStringList out;
        const costs::CostGrid& grid = *form->StringGrid1;
        for (int row = 0; row < grid.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.columnCount(); ++column)
                cells << grid.item(row, column)->text();
            out << cells.join(u'|');
        }
        return plainSpaces(out);
    }
    // The locale writes a no-break space before "kr."; the tests write a plain one.
    static QStringList plainSpaces(QStringList texts) {
        for (QString& text : texts)
            text.replace(QChar(0xA0), u' ');
        return texts;
    }

    QStringList headings() const {
        QStringList out;
        for (int column = 0; column < form->StringGrid1->columnCount(); ++column)
            out << form->StringGrid1->horizontalHeaderItem(column)->text();
        return out;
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

    kit::testing::ScriptedDialogsScope dialogs;
    std::unique_ptr<TQLanguageSource> source;
    std::unique_ptr<TUdgiftForm> form;

private:
    QLocale previousLocale_;
};
