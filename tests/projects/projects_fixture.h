#pragma once

#include "db/table.h"
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "plants_fixture.h"
#include "projects/have_form.h"
#include "qt_printers.h"
#include "refused_writes.h"

// The projects window as the main window opens it, on the data module and language
// source of the plant register's fixture (a new data folder, a program folder of
// the test's own with the two fallback pictures).
class ProjectsTest : public PlantsTest {
protected:
    void SetUp() override {
        PlantsTest::SetUp();
        // A working folder of the test's own, where the program looks for language files.
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir::setCurrent(testing_support::makeFolder(QStringLiteral("work-") + name));
    }

    void closeWindows() override { have.reset(); }

    db::Table& projects() { return *dm->HaveTable; }
    db::Table& materials() { return *dm->MaterialeTable; }

    THaveForm& open() {
        have = std::make_unique<THaveForm>(source.get());
        have->show();
        QApplication::processEvents();
        return *have;
    }

    // Clicks a button near its left end, where a radio button's mark is.
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    void afslut() { click(have->Button4); }

    static void type(QWidget* edit, const QString& text) { QTest::keyClicks(edit, text); }
    static void erase(kit::DBEdit* edit) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

    struct Project {
        QString name;
        QDate finished = {};
        QString planned = QStringLiteral("Nej");
    };

    // Adds projects numbered by the data module; returns their numbers.
    std::vector<int> addProjects(const std::vector<Project>& list) {
        std::vector<int> numbers;
        for (const Project& p : list) {
            projects().append();
            projects().fieldByName("Arbejdet").setAsString(p.name);
            projects().fieldByName("Datoslut").setAsDate(p.finished);
            projects().fieldByName("Planlagt").setAsString(p.planned);
            projects().post();
            numbers.push_back(projects().fieldByName("Regnr").asInteger());
        }
        return numbers;
    }

    struct Material {
        QString name;
        int quantity;
        double price;
    };

    // Adds materials to the current project through the link.
    void addMaterials(const std::vector<Material>& list) {
        for (const Material& m : list) {
            materials().append();
            materials().fieldByName("Materialer").setAsString(m.name);
            materials().fieldByName("Antal").setAsInteger(m.quantity);
            materials().fieldByName("Pris").setAsFloat(m.price);
            materials().post();
        }
    }

    // Where a project's picture is fetched to: the data folder's Billeder/.
    QString projectPicture(int regnr) const {
        return folder + QStringLiteral("/Billeder/") +
               plants::pictureFileName(plants::PictureKind::Project, QString::number(regnr));
    }

    // Selects the project with this number, with no filter left on the table.
    void goToProject(int regnr) {
        projects().setFilter("");
        ASSERT_TRUE(projects().locate("Regnr", regnr));
    }

    // The rows of a table of the data folder as a later start reads them, each as
    // its fields' texts joined by "|", in index order (all materials, of every project).
    QStringList storedRows(db::Table* TDM::*which, const QStringList& fields) {
        TDM* const program = DM;
        QStringList rows;
        {
            TDM module;
            db::Table& table = *(module.*which);
            table.setMasterSource(nullptr, {});
            table.open();
            for (table.first(); !table.eof(); table.next()) {
                QStringList values;
                for (const QString& f : fields)
                    values << table.fieldByName(f).asString();
                rows << values.join('|');
            }
            table.close();
        }
        DM = program;
        return rows;
    }

    // The highest project number the counter has handed out.
    int lastProjectNumber() {
        db::Table& counter = *dm->HaveRegTable;
        counter.last();
        return counter.isEmpty() ? 0 : counter.fieldByName("Regnr").asInteger();
    }

    // Makes the disk refuse every write to a table file from now on, as a full disk
    // or a file that became read-only does.
    static void refuseWrites(const db::Table& table) {
        testing_support::setWritesRefused(table.filePath(), true);
    }

    static void allowWrites(const db::Table& table) {
        testing_support::setWritesRefused(table.filePath(), false);
    }

    // Writes small language files into the working folder, where the language source
    // finds them. Each file gets [HaveForm] with the lines given for it, as they stand.
    void writeLanguageFiles(const std::map<QString, QStringList>& lines) {
        for (const auto& [file, entries] : lines) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("[HaveForm]\r\n");
            for (const QString& entry : entries)
                out.write(entry.toLatin1() + "\r\n");
        }
    }

    std::unique_ptr<THaveForm> have;
};

inline const QSize kFallbackSize(500, 350); // resources/pictures/Have.jpg

inline const QString kNoProjectNameDansk = QString::fromUtf8(
    "Du har ikke givet anlægget et navn!\n\rDin registrering af et nyt anlæg annulleres!");
