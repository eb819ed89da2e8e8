/*
 * Builds a complete window in memory, together with the language files that translate it, so that
 * a localizer can work on real components. The small grid, column and frame types publish their
 * texts as Qt properties, some of them reachable only through nested objects, as the grid's titles
 * are through Columns, an item, Title and Caption. The fixture writes the files into a new working
 * directory, sets up one source that names them, and then hands out windows whose localizers are
 * bound to that source. The form's texts() gathers the visible texts in a fixed order for
 * comparison.
 */
#pragma once

// A small real window for the localizer tests: labels, buttons, a status bar with
// panels, a menu item, a grid's column set and a frame that owns a component of
// its own, all with Danish design texts; plus language files in a fresh working
// directory.

#include "kit/buttons.h"
#include "kit/collection.h"
#include "kit/component_owner.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/status_bar.h"
#include "localize/form_localizer.h"
#include "localize/language_source.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class TestColumnTitle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    using QObject::QObject;
    QString caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }

private:
    QString caption_;
};

// Title can be read but not replaced by name, so a caption changes by fetching the title object
// and setting Caption on it. The title is a child of its column and the column a child of its
// collection, so deleting the collection frees them all.
class TestColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* Title READ title)
public:
    TestColumn(QObject* parent, const QString& title)
        : QObject(parent)
        , title_(new TestColumnTitle(this)) {
        title_->setCaption(title);
    }
    QObject* title() const { return title_; }

private:
    TestColumnTitle* title_;
};

// A grid's columns as the kit publishes them: items with a Title and its Caption.
class TestColumns : public kit::Collection {
    Q_OBJECT
public:
    using kit::Collection::Collection;
    int count() const override { return int(columns_.size()); }
    // An index outside the list gives null here, because QList::value returns a default value
    // instead of asserting.
    QObject* item(int index) const override { return columns_.value(index); }
    void add(const QString& title) { columns_ << new TestColumn(this, title); }
    // The index must lie within 0 to count() - 1, since the item is dereferenced at once. The
    // caption is fetched by property name, the way a lookup by name would reach it.
    QString title(int index) const {
        return columns_.value(index)->title()->property("Caption").toString();
    }

private:
    QList<TestColumn*> columns_;
};

class TestGrid : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* Columns READ columns)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)
public:
    explicit TestGrid(QObject* parent)
        : QObject(parent)
        , columns_(new TestColumns(this)) {}
    QObject* columns() const { return columns_; }
    // The same object as columns(), but with its own type, so that callers can use add() and
    // title() without a cast.
    TestColumns* columnSet() const { return columns_; }
    QString hint() const { return hint_; }
    void setHint(const QString& hint) { hint_ = hint; }

private:
    TestColumns* columns_;
    QString hint_;
};

// A component that owns components of its own.
class TestFrame : public QWidget, public kit::ComponentOwner {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    explicit TestFrame(QWidget* parent)
        : QWidget(parent)
        , kit::ComponentOwner(this) {}
    QWidget* clientWidget() override { return this; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }

private:
    QString caption_;
};

class PlanteForm : public kit::Form {
    Q_OBJECT
public:
    PlanteForm() {
        // The name equals the section heading in the English and Norsk files; the Deutsch file
        // spells it in lower case.
        setObjectName(QStringLiteral("PlanteForm"));
        setCaption(QStringLiteral("Planter"));
        Label1 = add<kit::Label>({.name = "Label1", .at = {8, 8}, .text = "Plantenavn"});
        Label2 = add<kit::Label>({.name = "Label2", .at = {8, 30}, .text = "Latinsk navn"});
        Button1 = add<kit::Button>({.name = "Button1", .at = {8, 60, 75, 25}, .text = "Luk"});
        // Button2 is given a hint in the design and Button1 is not, yet the English file has a
        // Button1.Hint entry, so a text left unset here also has a translation.
        Button2 = add<kit::Button>(
            {.name = "Button2", .at = {90, 60, 75, 25}, .text = "Gem", .hint = "Gemmer planten"});
        StatusBar1 = add<kit::StatusBar>({.name = "StatusBar1"});
        StatusBar1->panels()->add(QStringLiteral("Klar"));
        StatusBar1->panels()->add(QStringLiteral("Antal"));
        Filer1 =
            add<kit::MenuItem>({.name = "Filer1", .text = "Filer", .hint = "Filer og udskrift"});
        DBGrid1 = add<TestGrid>({.name = "DBGrid1"});
        // Two of the three titles contain a blank, so in a comma list they need quotes, while
        // "Regnr." does not.
        for (const char* title : {"Regnr.", "Plantenavn", "Omplantning 1"})
            DBGrid1->columnSet()->add(QString::fromUtf8(title));
        Frame1 = add<TestFrame>({.name = "Frame1", .at = {8, 100, 200, 50}});
        Frame1->setCaption(QStringLiteral("Ramme"));
        // Added through the frame and not through the form, so this label belongs to the nested
        // owner.
        Label5 = Frame1->add<kit::Label>({.name = "Label5", .text = "I rammen"});
    }

    kit::Label* Label1;
    kit::Label* Label2;
    kit::Button* Button1;
    kit::Button* Button2;
    kit::StatusBar* StatusBar1;
    kit::MenuItem* Filer1;
    TestGrid* DBGrid1;
    TestFrame* Frame1;
    kit::Label* Label5;

    // Every text the tests look at, in one line each.
    QStringList texts() const {
        // The order is what a comparison relies on: 0 is the form's caption, 3 and 4 are Button1's
        // caption and hint, 7 and 8 the panels, 11 to 13 the grid titles, and 15 the label inside
        // the frame. A new text in the middle shifts all later positions.
        return {caption(),
                Label1->caption(),
                Label2->caption(),
                Button1->caption(),
                Button1->hint(),
                Button2->caption(),
                Button2->hint(),
                StatusBar1->panels()->panel(0)->text(),
                StatusBar1->panels()->panel(1)->text(),
                Filer1->caption(),
                Filer1->hint(),
                DBGrid1->columnSet()->title(0),
                DBGrid1->columnSet()->title(1),
                DBGrid1->columnSet()->title(2),
                Frame1->caption(),
                Label5->caption()};
    }
};

// Runs in its own working directory with English, Norsk and Deutsch files
// (Svensk.lng is missing), and a source set up as on the main window.
class LocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before the directory changes, so that TearDown can go back to it. The file names
        // below are relative and depend on the new current directory.
        previous_ = QDir::currentPath();
        dir_ = testing_support::makeFolder("localizer");
        QDir::setCurrent(dir_);
        // The Columns value is quoted twice over: undoing the outer quotes and the doubled ones
        // gives No.,"Plant name","Replanting 1", which is a list of three titles. The second
        // panel, the frame and its label have no entry.
        write("English.lng", "[PlanteForm]\r\n"
                             "Caption=\"Plants\"\r\n"
                             "Label1.Caption=\"Plant name\"\r\n"
                             "Label2.Caption=\"Latin name\"\r\n"
                             "Button1.Caption=\"Close\"\r\n"
                             "Button1.Hint=\"Closes the window\"\r\n"
                             "Button2.Caption=\"Save\"\r\n"
                             "Button2.Hint=\"Saves the plant\"\r\n"
                             "StatusBar1.Panels[0].Text=\"Ready\"\r\n"
                             "Filer1.Caption=\"File\"\r\n"
                             "Filer1.Hint=\"Files and printing\"\r\n"
                             "DBGrid1.Columns=\"No.,\"\"Plant name\"\",\"\"Replanting 1\"\"\"\r\n");
        // Deliberately partial: Button2.Caption is present but empty, many entries are absent, and
        // Columns has one title for a grid of three.
        write("Norsk.lng", "[PlanteForm]\r\n"
                           "Caption=\"Planter\"\r\n"
                           "Label1.Caption=\"Plantenavn (norsk)\"\r\n"
                           "Button2.Caption=\"\"\r\n"
                           "DBGrid1.Columns=\"Nr.\"\r\n");
        // Section and key are in lower case and the caption has no quotes, unlike in the other
        // files. The general section carries settings, not texts of a window.
        write("Deutsch.lng", "[planteform]\r\n"
                             "caption=Pflanzen\r\n"
                             "[General Settings]\r\n"
                             "BiDiMode=\"1\"\r\n"
                             "FontCharSet=\"EASTEUROPE_CHARSET\"\r\n");
        source = std::make_unique<TQLanguageSource>();
        source->setObjectName(QStringLiteral("QLanguageSource1"));
        source->beginLoading();
        source->SetLanguages(
            {"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng", "Deutsch=Deutsch.lng"});
        source->SetOriginalName(QStringLiteral("Dansk"));
        source->endLoading();
    }
    void TearDown() override {
        source.reset();
        QDir::setCurrent(previous_);
    }

    static void write(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        // A failed ASSERT_TRUE leaves only this helper; SetUp goes on with the next call, though
        // the test is marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& name) {
        QFile file(name);
        // A file that cannot be opened and an empty file both give an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A window as the program creates one: its localizer placed and bound while the
    // window loads.
    std::unique_ptr<PlanteForm> openWindow(TQFormLocalizer** localizer = nullptr,
                                           const QStringList& propNames = {"Caption", "Hint",
                                                                           "Columns"}) {
        auto form = std::make_unique<PlanteForm>();
        auto* placed = form->add<TQFormLocalizer>({.name = "QFormLocalizer1"});
        // The names and the source are both set between beginLoading and endLoading, after the
        // form's constructor has added all its components.
        placed->beginLoading();
        placed->SetPropNames(propNames);
        placed->SetSource(source.get());
        placed->endLoading();
        // The pointer handed out is borrowed; the localizer was added to the form, so use it only
        // while the returned form lives.
        if (localizer)
            *localizer = placed;
        return form;
    }

    QString previous_;
    QString dir_;
    std::unique_ptr<TQLanguageSource> source;
};
