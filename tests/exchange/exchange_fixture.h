#pragma once

// A new data folder under the alias "Zudev" with the data module's tables open as
// the main window leaves them, the program's language source, scripted dialogs and
// the Danish locale (a user's own is set per test where it matters).
#include "data/data_folder.h"
#include "data/dm.h"
#include "db/access.h"
#include "db/alias.h"
#include "kit/language.h"
#include "kit/testing/scripted_dialogs.h"
#include "localize/language_source.h"
#include "seeded_data_folder.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>
#include <map>
#include <memory>

class ExchangeTest : public testing_support::SeededDataFolderTest {
protected:
    void SetUp() override {
        SeededDataFolderTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
        kit::setInterfaceLanguage(-1);
        files =
            testing_support::makeFolder(QStringLiteral("files-") + QFileInfo(folder).fileName());
        openDataModule();

        source = std::make_unique<TQLanguageSource>();
        source->beginLoading();
        source->SetLanguages(
            {"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng", "Deutsch=Deutsch.lng"});
        source->SetOriginalName(QStringLiteral("Dansk"));
        source->endLoading();
    }

    void TearDown() override {
        source.reset();
        dm.reset();
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
        kit::setInterfaceLanguage(-1);
        QLocale::setDefault(QLocale::c());
    }

    // The tables closed and opened again, as at the next start.
    void openTables() {
        dm.reset();
        dm = std::make_unique<TDM>();
        for (db::Table* table : dm->tablesInOpeningOrder())
            table->open();
    }

    db::Table& plants() { return *dm->PlanteTable; }

    // A plant numbered by the data module, its fields given as typed text.
    void addPlant(const std::map<QString, QString>& fields) {
        plants().append();
        for (const auto& [field, text] : fields)
            plants().fieldByName(field).setEditText(text);
        plants().post();
    }

    static void addToList(db::Table& list, const QString& field, const QStringList& values) {
        for (const QString& value : values) {
            list.append();
            list.fieldByName(field).setAsString(value);
            list.post();
        }
    }

    // The values of every row of a table as shown, a row per line.
    static QStringList shownRows(const db::Table& table, const QStringList& fields) {
        QStringList rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList values;
            for (const QString& f : fields)
                values << table.rowDisplayText(row, table.fieldByName(f).index());
            rows << values.join(u'|');
        }
        return rows;
    }

    QString writeFile(const QString& name, const QByteArray& bytes) const {
        const QString path = QDir(files).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString files;
    kit::testing::ScriptedDialogsScope dialogs;
    std::unique_ptr<TQLanguageSource> source;
};
