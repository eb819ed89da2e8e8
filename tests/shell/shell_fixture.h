#pragma once

#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "kit/testing/scripted_dialogs.h"
#include "localize/language_source.h"
#include "shell/hoved_form.h"
#include "test_home.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A new data folder with its starting contents under the alias "Zudev", and the
// program's start-up order: the main window, then the data module with its tables
// closed. show() shows the window as the program does.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder = testing_support::makeFolder(QStringLiteral("data-") + name);
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
        // The main window reads its language files here: empty ones, which translate
        // nothing, unless a test writes its own.
        languageFolder = testing_support::makeFolder(QStringLiteral("languages-") + name);
        for (const char* file : {"English.lng", "Norsk.lng", "Svensk.lng", "Deutsch.lng"})
            writeLanguageFile(file, {});
    }

    // Writes a language file where the main window reads them.
    void writeLanguageFile(const QString& name, const QByteArray& bytes) {
        QFile file(languageFolder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void TearDown() override {
        form.reset();
        dm.reset();
    }

    void create() {
        form = std::make_unique<THovedForm>();
        form->QLanguageSource1->SetLanguageFolder(languageFolder);
        dm = std::make_unique<TDM>();
    }

    void show() {
        if (!form)
            create();
        form->show();
        QApplication::processEvents();
    }

    // Works on one table of the data folder through a data module of its own,
    // leaving the program's data module in place.
    template <class Work> void withTable(db::Table* TDM::*which, Work work) {
        TDM* const program = DM;
        {
            TDM module;
            db::Table* table = module.*which;
            table->open();
            work(*table);
            table->close();
        }
        DM = program;
    }

    void storeSize(int height, int width) {
        withTable(&TDM::ConfigTable, [&](db::Table& t) {
            t.edit();
            t.fieldByName("H_Main").setAsInteger(height);
            t.fieldByName("W_Main").setAsInteger(width);
            t.post();
        });
    }

    struct Settings {
        int rows = 0;
        int height = 0;
        int width = 0;
        int language = 0;
    };

    // The settings row as the next start reads it.
    Settings storedSettings() {
        Settings s;
        withTable(&TDM::ConfigTable, [&](db::Table& t) {
            s.rows = t.recordCount();
            s.height = t.fieldByName("H_Main").asInteger();
            s.width = t.fieldByName("W_Main").asInteger();
            s.language = t.fieldByName("Sprog").asInteger();
        });
        return s;
    }

    // Adds plants (name, family) numbered by the data module.
    void addPlants(const std::vector<std::pair<QString, QString>>& plants) {
        TDM* const program = DM;
        {
            TDM module;
            for (db::Table* t : module.tablesInOpeningOrder())
                t->open();
            for (const auto& [name, family] : plants) {
                module.PlanteTable->append();
                module.PlanteTable->fieldByName("Plantenavn").setAsString(name);
                module.PlanteTable->fieldByName("Familie").setAsString(family);
                module.PlanteTable->post();
            }
            module.closeTables();
        }
        DM = program;
    }

    QString folder;
    QString languageFolder;
    kit::testing::ScriptedDialogsScope dialogs;
    std::unique_ptr<THovedForm> form;
    std::unique_ptr<TDM> dm;
};
