/*
 * Runs the journal window of one owner and the functions through which other windows open it or
 * clear up after a deleted owner. The constructor builds the controls and connects them; each
 * showing then fills the choice lists, sets the defaults and filters the shared journal tables to
 * the owner. The add buttons check the input, build a record with that owner and hand it to the
 * data functions, then move the table to the new row. Deleting and marking done work on the
 * table's current row, so the selection in a grid decides what they touch.
 */
#include "dagbog_form.h"

#include "data/dm.h"
#include "db/table.h"
#include "journal_lists.h"
#include "journal_texts.h"
#include "kit/buttons.h"
#include "kit/combo_box.h"
#include "kit/date_edit.h"
#include "kit/db_grid.h"
#include "kit/dialogs.h"
#include "kit/edit.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/window_size.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"

#include <QDateTime>
#include <QLocale>

using journal::texts::text;
namespace texts = journal::texts;

// The right column ends at 966 (496 + 470), which leaves the same margin of 10 as on the left.
const QSize TDagbogForm::kDesignSize(976, 640);

TDagbogForm::TDagbogForm(TQCustomLanguageSource* source, const data::OwnerRef& owner,
                         QWidget* parent)
    : kit::Form(parent)
    , owner_(owner) {
    setObjectName(QStringLiteral("DagbogForm"));
    setCaption(QStringLiteral("Dagbog"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    setClientSize(kDesignSize.width(), kDesignSize.height());

    // The controls come before everything that uses their pointers: connectHandlers() reads them
    // at once. The layout is captured last, when each control stands at its design position.
    createControls();
    kit::setSmallestShare(this, 0.8, 0.8);
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint", "Columns"}, source);
    FormResizer1 = placeFormResizer(this);
    connectHandlers();
    FormResizer1->CaptureLayout();
}

TDagbogForm::~TDagbogForm() = default;

void TDagbogForm::connectHandlers() {
    kit::connect(Button1, &kit::Button::clicked, this, &TDagbogForm::Button1Click);
    kit::connect(Button2, &kit::Button::clicked, this, &TDagbogForm::Button2Click);
    kit::connect(Button3, &kit::Button::clicked, this, &TDagbogForm::Button3Click);
    kit::connect(Button4, &kit::Button::clicked, this, &TDagbogForm::Button4Click);
    kit::connect(Button5, &kit::Button::clicked, this, &TDagbogForm::Button5Click);
    kit::connect(Button6, &kit::Button::clicked, this, [this] { close(); });
    kit::connect(Button7, &kit::Button::clicked, this, &TDagbogForm::Button7Click);
    kit::connect(Button8, &kit::Button::clicked, this, &TDagbogForm::Button8Click);
    kit::connect(ComboBox3, &kit::ComboBox::changed, this, &TDagbogForm::ComboBox3Change);
}

// The kind, repeat and month lists in the interface language; the stored codes stay.
void TDagbogForm::fillChoices() {
    const int language = kit::interfaceLanguage();
    // Each item carries the kind's code as its value, and that code is what the add buttons store,
    // so an entry does not depend on the language it was made in. The lists are cleared first
    // because FormShow() fills them at each showing.
    for (kit::ComboBox* box : {ComboBox1, ComboBox2}) {
        box->clear();
        for (const data::JournalKind& kind : data::journalKinds())
            box->addItem(data::journalKindName(QString::fromLatin1(kind.code), language),
                         QString::fromLatin1(kind.code));
    }
    ComboBox1->setValue(QString::fromLatin1(data::kNoteKind));
    ComboBox2->setValue(QString::fromLatin1(data::kNoteKind));
    ComboBox3->clear();
    // The item's value is its index, 0 to 4, which the handlers cast to data::Repeat. The texts in
    // kRepeatChoices must therefore stand in the order of that enum's values.
    for (int r = 0; r < 5; ++r)
        ComboBox3->addItem(text(texts::kRepeatChoices[r]), r);
    for (kit::ComboBox* box : {ComboBox4, ComboBox5}) {
        box->clear();
        for (int month = 1; month <= 12; ++month)
            box->addItem(data::monthName(month, language), month);
    }
}

void TDagbogForm::FormShow() {
    Label1->setCaption(DM->ownerName(data::ownerCode(owner_.owner), owner_.regnr));
    // The lists must be filled before values are chosen in them below.
    fillChoices();
    const QDate today = data::localDay(QDateTime::currentDateTime());
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    ComboBox4->setValue(today.month());
    ComboBox5->setValue(today.month());
    ComboBox3->setValue(int(data::Repeat::Weeks));
    Edit5->setText(QStringLiteral("1"));
    // Called directly, so that the fields match the weekly default whether or not setting the
    // value reported a change.
    ComboBox3Change();
    // The tables are shared, so a filter left by another owner's window is replaced here at each
    // showing.
    for (db::Table* table : DM->journalTables()) {
        table->checkBrowseMode();
        table->setFilter(data::ownerFilter(owner_));
    }
    // Only after the filter is set does this land on the last entry of this owner.
    DM->DagbogTable->last();
    Edit1->setFocus();
}

void TDagbogForm::FormResize() {
    FormResizer1->ResizeControls();
}

// Months for a yearly task, "Hver" for the others.
void TDagbogForm::ComboBox3Change() {
    const auto repeat = data::Repeat(ComboBox3->value().toInt());
    const bool yearly = repeat == data::Repeat::Yearly;
    const bool counted = repeat != data::Repeat::Once && !yearly;
    // Weeks, for example, enables the interval and the checkbox and disables both months; Once
    // disables all four.
    Edit5->setEnabled(counted);
    CheckBox1->setEnabled(counted);
    ComboBox4->setEnabled(yearly);
    ComboBox5->setEnabled(yearly);
}

void TDagbogForm::Button1Click() {
    const QDate date = DateEdit1->date();
    if (!date.isValid()) {
        kit::Dialogs::warning(text(texts::kNoDate));
        DateEdit1->setFocus();
        return;
    }
    // An empty field leaves the amount unset, which is not the same as an entered 0.
    std::optional<double> amount;
    if (!Edit2->text().trimmed().isEmpty()) {
        bool ok = false;
        // Read in the user's locale: with Danish settings "2,5" gives 2.5.
        const double value = QLocale().toDouble(Edit2->text().trimmed(), &ok);
        if (!ok) {
            kit::Dialogs::warning(text(texts::kBadAmount));
            Edit2->setFocus();
            return;
        }
        amount = value;
    }
    data::NewEntry entry;
    entry.owner = owner_;
    entry.date = date;
    entry.kind = ComboBox1->value().toString();
    entry.text = Edit1->text().trimmed();
    entry.amount = amount;
    entry.unit = Edit3->text().trimmed();
    const int nr = data::addJournalEntry(*DM->DagbogTable, entry);
    data::goToNumber(*DM->DagbogTable, nr);
    // The date and kind stay as they are, so several entries for one day can be typed in a row.
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit1->setFocus();
}

void TDagbogForm::Button2Click() {
    db::Table& journal = *DM->DagbogTable;
    if (journal.isEmpty()) {
        kit::Dialogs::information(text(texts::kPickEntry));
        return;
    }
    // Comes before the question, so the user is not asked to confirm a deletion that cannot be
    // made.
    journal.requireWritable();
    if (kit::Dialogs::question(text(texts::kDeleteEntry)))
        journal.remove();
}

void TDagbogForm::Button3Click() {
    const QString what = Edit4->text().trimmed();
    if (what.isEmpty()) {
        kit::Dialogs::warning(text(texts::kNoTaskText));
        Edit4->setFocus();
        return;
    }
    const QDate start = DateEdit2->date();
    if (!start.isValid()) {
        kit::Dialogs::warning(text(texts::kNoDate));
        DateEdit2->setFocus();
        return;
    }
    data::RepeatRule rule;
    rule.kind = data::Repeat(ComboBox3->value().toInt());
    // Only these three kinds read the interval. For Once and Yearly the field is disabled, and
    // whatever it still holds must not stop the task from being added.
    if (rule.kind == data::Repeat::Days || rule.kind == data::Repeat::Weeks ||
        rule.kind == data::Repeat::Months) {
        bool ok = false;
        rule.every = Edit5->text().trimmed().toInt(&ok);
        // An empty field or letters fail the conversion, while "0" and "-1" convert and are
        // stopped by the lower limit.
        if (!ok || rule.every < 1 || rule.every > 999) {
            kit::Dialogs::warning(text(texts::kBadEvery));
            Edit5->setFocus();
            return;
        }
        rule.afterDone = CheckBox1->isChecked();
    }
    if (rule.kind == data::Repeat::Yearly) {
        // The months are the item values 1 to 12, not list positions.
        rule.fromMonth = ComboBox4->value().toInt();
        rule.toMonth = ComboBox5->value().toInt();
    }
    data::NewTask task;
    task.owner = owner_;
    task.text = what;
    task.kind = ComboBox2->value().toString();
    task.rule = rule;
    task.start = start;
    const int nr = data::addTask(*DM->OpgaverTable, task);
    data::goToNumber(*DM->OpgaverTable, nr);
    Edit4->clear();
    Edit4->setFocus();
}

void TDagbogForm::Button4Click() {
    db::Table& tasks = *DM->OpgaverTable;
    if (tasks.isEmpty()) {
        kit::Dialogs::information(text(texts::kPickTask));
        return;
    }
    // Read before the change, because the number is what finds the same task again afterwards.
    const int nr = tasks.fieldByName(QStringLiteral("Nr")).asInteger();
    data::markTaskDone(*DM, nr, data::localDay(QDateTime::currentDateTime()));
    data::goToNumber(tasks, nr);
}

void TDagbogForm::Button5Click() {
    db::Table& tasks = *DM->OpgaverTable;
    if (tasks.isEmpty()) {
        kit::Dialogs::information(text(texts::kPickTask));
        return;
    }
    tasks.requireWritable();
    if (kit::Dialogs::question(text(texts::kDeleteTask)))
        tasks.remove();
}

void TDagbogForm::Button7Click() {
    // The label holds the owner's name since FormShow(), and the table is already filtered to that
    // owner.
    journal::printList(journal::journalList(*DM->DagbogTable, Label1->text()), this);
}

void TDagbogForm::Button8Click() {
    journal::exportListAs(journal::journalList(*DM->DagbogTable, Label1->text()),
                          text(texts::kJournalFileName));
}

void openJournalOf(TQCustomLanguageSource* source, data::Owner owner, db::Table& table) {
    // Insert state is tested as well as emptiness, since a row being added has no stored number to
    // tie entries to.
    if (table.state() == db::TableState::Insert || table.isEmpty()) {
        kit::Dialogs::information(text(texts::kNotStoredYet));
        return;
    }
    const int regnr = table.fieldByName(QStringLiteral("Regnr")).asInteger();
    showJournal(source, data::OwnerRef{owner, regnr});
}

void showJournal(TQCustomLanguageSource* source, const data::OwnerRef& owner) {
    // Opened here if the start could not: their error is shown instead of the window.
    DM->openJournalTables();
    kit::showModal<TDagbogForm>(source, owner);
}

void offerToDeleteJournal(data::Owner owner, int regnr) {
    // DM is tested first because the next test dereferences it. Without an open journal or with
    // number 0 nothing is asked.
    if (!DM || !DM->journalOpen() || regnr == 0)
        return;
    const data::OwnerRef ref{owner, regnr};
    // An owner without entries and tasks is left without a question.
    if (data::countOwned(*DM, ref) == 0)
        return;
    if (kit::Dialogs::question(text(texts::kAlsoJournal)))
        data::deleteOwned(*DM, ref);
}
