#pragma once

#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "kit/testing/scripted_dialogs.h"
#include "test_home.h"

#include <gtest/gtest.h>
#include <memory>

// A new data folder with its starting contents under the alias "Zudev", and the
// data module with every table open.
class DmTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::makeFolder(QStringLiteral("data"));
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
        dm = std::make_unique<TDM>();
        for (db::Table* t : dm->tablesInOpeningOrder())
            t->open();
    }

    void TearDown() override { dm.reset(); }

    void reopen() {
        dm = std::make_unique<TDM>();
        for (db::Table* t : dm->tablesInOpeningOrder())
            t->open();
    }

    kit::testing::ScriptedDialogsScope dialogs;
    QString folder;
    std::unique_ptr<TDM> dm;
};
