#pragma once

#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "kit/testing/scripted_dialogs.h"
#include "localize/language_source.h"
#include "os/program_folder.h"
#include "plants/pictures.h"
#include "test_home.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A new data folder with its starting contents under the alias "Zudev", the data
// module with every table open as the main window leaves them, the program's
// language source, and a program folder whose Billeder/ holds only the two
// fallback pictures (the test program runs from a folder of its own). Fetched
// pictures go to the data folder's Billeder/.
class PlantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder = testing_support::makeFolder(QStringLiteral("data-") + name);
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);

        QDir pictures(plants::programPictureFolder());
        pictures.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pictures.path()));
        for (const char* fallback : {"Plante.jpg", "Have.jpg"}) {
            ASSERT_TRUE(
                QFile::copy(testing_support::sourceDir() + "/resources/pictures/" + fallback,
                            pictures.filePath(fallback)));
        }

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
        // Windows go before the data module and the language source they use.
        closeWindows();
        source.reset();
        dm.reset();
    }

    virtual void closeWindows() {}

    db::Table& plants() { return *dm->PlanteTable; }

    // Adds plants numbered by the data module; returns their numbers.
    std::vector<int> addPlants(const QStringList& names) {
        std::vector<int> numbers;
        for (const QString& name : names) {
            plants().append();
            plants().fieldByName("Plantenavn").setAsString(name);
            plants().fieldByName("Antal").setAsFloat(1);
            plants().post();
            numbers.push_back(plants().fieldByName("Regnr").asInteger());
        }
        return numbers;
    }

    // The highest number the counter has handed out.
    int lastIssued() {
        db::Table& counter = *dm->RegTable;
        counter.last();
        return counter.isEmpty() ? 0 : counter.fieldByName("Regnr").asInteger();
    }

    // A rows count of the plants table as a later start reads it.
    int storedPlantCount() {
        TDM* const program = DM;
        int count = 0;
        {
            TDM module;
            module.PlanteTable->open();
            count = module.PlanteTable->recordCount();
            module.PlanteTable->close();
        }
        DM = program;
        return count;
    }

    // A JPEG picture of one colour (its folder is made when missing).
    static QString writePicture(const QString& path, QSize size, QColor colour) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "JPEG", 95)) << path.toStdString();
        return path;
    }
    // A picture for the file dialog to offer, in a folder of its own.
    static QString chosenPicture(const QString& name, QSize size, QColor colour) {
        return writePicture(testing_support::makeFolder("chosen-" + name) + "/" + name, size,
                            colour);
    }
    // Where a plant's picture is fetched to: the data folder's Billeder/.
    QString plantPicture(int regnr) const {
        return folder + QStringLiteral("/Billeder/") +
               plants::pictureFileName(plants::PictureKind::Plant, QString::number(regnr));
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

    // Opens a drop-down list and clicks the entry that reads `text`.
    static void choose(QComboBox* box, const QString& text) {
        box->showPopup();
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        QAbstractItemView* view = box->view();
        view->scrollTo(view->model()->index(index, 0));
        const QRect entry = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    }

    QString folder;
    kit::testing::ScriptedDialogsScope dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TQLanguageSource> source;
};
