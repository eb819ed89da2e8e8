#pragma once

#include "data/journal.h"
#include "kit/form.h"

#include <QPointer>

namespace kit {
class Button;
class CheckBox;
class ComboBox;
class DateEdit;
class DBGrid;
class Edit;
class GroupBox;
class Label;
} // namespace kit

class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

// The journal of one plant, one project or the whole garden: its dated entries (kind,
// text, a harvest's amount and unit) with a line to add one, and its tasks with a
// line to plan one and "Udført" for the chosen task. The shared journal tables are
// shown filtered to the owner.
class TDagbogForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which translates the window.
    TDagbogForm(TQCustomLanguageSource* source, const data::OwnerRef& owner,
                QWidget* parent = nullptr);
    ~TDagbogForm() override;

    static const QSize kDesignSize; // of the client area

    kit::Label* Label1; // whose journal it is
    kit::DBGrid* DBGrid1;
    kit::GroupBox* GroupBox1;
    kit::Label* Label2;
    kit::DateEdit* DateEdit1;
    kit::Label* Label3;
    kit::ComboBox* ComboBox1;
    kit::Label* Label5;
    kit::Edit* Edit2;
    kit::Label* Label6;
    kit::Edit* Edit3;
    kit::Label* Label4;
    kit::Edit* Edit1;
    kit::Button* Button1;
    kit::Button* Button2;

    kit::Label* Label14;
    kit::DBGrid* DBGrid2;
    kit::GroupBox* GroupBox2;
    kit::Label* Label7;
    kit::Edit* Edit4;
    kit::Label* Label8;
    kit::ComboBox* ComboBox2;
    kit::Label* Label9;
    kit::ComboBox* ComboBox3;
    kit::Label* Label10;
    kit::Edit* Edit5;
    kit::Label* Label11;
    kit::DateEdit* DateEdit2;
    kit::Label* Label12;
    kit::ComboBox* ComboBox4;
    kit::Label* Label13;
    kit::ComboBox* ComboBox5;
    kit::CheckBox* CheckBox1;
    kit::Button* Button3;
    kit::Button* Button4;
    kit::Button* Button5;
    kit::Button* Button6;
    kit::Button* Button7; // "Udskriv"
    kit::Button* Button8; // "Eksporter"

    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    void FormShow();
    void FormResize();
    void Button1Click(); // "Tilføj": a new entry
    void Button2Click(); // "Slet notering"
    void Button3Click(); // "Tilføj opgave"
    void Button4Click(); // "Udført"
    void Button5Click(); // "Slet opgave"
    void Button7Click();
    void Button8Click();
    void ComboBox3Change();

    const data::OwnerRef& owner() const { return owner_; }

protected:
    void formShow() override { FormShow(); }
    void formResize() override { FormResize(); }

private:
    void createControls();
    void createTaskControls();
    void fillChoices();
    void connectHandlers();

    data::OwnerRef owner_;
};

// Shows the journal window of an owner, once the journal's tables are open; their
// error when they cannot be.
void showJournal(TQCustomLanguageSource* source, const data::OwnerRef& owner);

// Opens the journal of a plant or project as its window shows it: refused with a
// message while the row is new and not stored, so no number handed back later ever
// carries entries.
void openJournalOf(TQCustomLanguageSource* source, data::Owner owner, db::Table& table);

// After a plant or project numbered `regnr` was deleted: when it has journal entries
// or tasks, asks whether they go too ("Slet også dagbog og opgaver?"). No keeps them
// under the number, found again should the number be given again.
void offerToDeleteJournal(data::Owner owner, int regnr);
