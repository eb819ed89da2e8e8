/*
 * Runs the catalogue window directly on the shared table DM->NavneTable. Typing in Edit1 sets the
 * field and key of EasyFind1 and searches, while the buttons insert, post and remove rows of that
 * same table. Label4 shows the record count, which is taken again on showing, saving, deleting and
 * a close that goes through. The count text and the delete question are picked by the language
 * index at the moment they are needed.
 */
#include "navne_form.h"

#include "data/dm.h"
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/dialogs.h"
#include "kit/edit.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/language.h"
#include "localize/custom_language_source.h"
#include "localize/form_localizer.h"
#include "overview/easy_find.h"

namespace {

// "%1" stands for the number of entries.
const kit::LanguageTexts kCount{
    "I alt %1 planter", "Total %1 plants",      "I alt %1 planter",
    "I alt %1 planter", "In alles %1 Pflanzen",
};

// Followed by the entry's Danish name and " ?".
const kit::LanguageTexts kDeleteQuestion{
    "Er du sikker på, at du vil slette ",
    "Are you sure, you want to delete ",
    "Er du sikker på, at du vil slette ",
    "Er du sikker på, at du vil slette ",
    "Sind Sie sicher, dass Sie dieser Pflanzen löschen möchten ",
};

// Where the window's top-left corner stands on the screen each time it is shown.
constexpr QPoint kShownAt(172, 172);

} // namespace

TNavneForm::TNavneForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent)
    , languageSource_(source) {
    setObjectName(QStringLiteral("NavneForm"));
    setCaption(QStringLiteral("Plantenavne"));

    // Must come first: the tab order, the handlers and the focus call below use the control
    // pointers that this assigns.
    createControls();
    setTabOrder();
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint", "Columns"}, source);
    connectHandlers();
    Edit1->setFocus();
}

TNavneForm::~TNavneForm() = default;

void TNavneForm::connectHandlers() {
    kit::connect(Edit1, &kit::Edit::changed, this, &TNavneForm::Edit1Change);
    kit::connect(Edit1, &kit::Edit::keyDown, this, &TNavneForm::Edit1KeyDown);
    kit::connect(RadioButton1, &kit::RadioButton::clicked, this, &TNavneForm::RadioButton1Click);
    kit::connect(RadioButton2, &kit::RadioButton::clicked, this, &TNavneForm::RadioButton2Click);
    kit::connect(Button2, &kit::Button::clicked, this, &TNavneForm::Button2Click);
    kit::connect(Button4, &kit::Button::clicked, this, &TNavneForm::Button4Click);
    kit::connect(Button3, &kit::Button::clicked, this, &TNavneForm::Button3Click);
    kit::connect(Button1, &kit::Button::clicked, this, &TNavneForm::Button1Click);
}

int TNavneForm::languageIndex() const {
    // The QPointer turns null once the source is destroyed, so a lost source, like none at all,
    // gives Danish (-1) and not an unknown index.
    return languageSource_ ? languageSource_->ActiveLanguage() : -1;
}

// The number of catalogue entries in the active language; an unknown language
// leaves the text as it was.
void TNavneForm::showCount() {
    // With 12 entries and index 0 the label reads "Total 12 plants".
    if (const auto text = kit::textFor(kCount, languageIndex()))
        Label4->setCaption(text->arg(DM->NavneTable->recordCount()));
}

void TNavneForm::FormShow() {
    move(kShownAt);
    showCount();
}

// --- search ---

void TNavneForm::searchBy(const QString& fieldName) {
    // Find() takes no arguments and works from the field and key set just before it. FindNext() on
    // Enter relies on the same settings.
    EasyFind1->setSearchField(fieldName);
    EasyFind1->setSearchKey(Edit1->text());
    EasyFind1->Find();
}

void TNavneForm::Edit1Change() {
    if (RadioButton1->isChecked())
        searchBy(QStringLiteral("Navn"));
    else if (RadioButton2->isChecked())
        searchBy(QStringLiteral("Latin"));
}

void TNavneForm::Edit1KeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0; // Enter belongs to the search, not to the window
        EasyFind1->FindNext();
    }
}

// The other name is searched from now on; the search edit starts empty.
void TNavneForm::searchAgain() {
    Edit1->clear();
    Edit1->setFocus();
}

// The click handlers need not pass on a field, because Edit1Change reads the checked button at
// each change of the text.
void TNavneForm::RadioButton1Click() {
    searchAgain();
}

void TNavneForm::RadioButton2Click() {
    searchAgain();
}

// --- buttons ---

void TNavneForm::Button2Click() {
    DBEdit1->setFocus();
    // The count stays as it is until the new row is saved by Button4Click or on closing.
    DM->NavneTable->insert();
}

void TNavneForm::Button4Click() {
    db::Table& names = *DM->NavneTable;
    if (names.isEditing())
        names.post();
    showCount();
}

void TNavneForm::Button3Click() {
    const auto question = kit::textFor(kDeleteQuestion, languageIndex());
    // Without a question in the active language nothing is deleted, so no entry goes unconfirmed.
    if (!question)
        return;
    db::Table& names = *DM->NavneTable;
    names.requireWritable(); // refused before the user is asked
    const QString name = names.fieldByName(QStringLiteral("Navn")).asString();
    // For an entry "Rose" in English this asks "Are you sure, you want to delete Rose ?".
    if (kit::Dialogs::question(*question + name + QStringLiteral(" ?")))
        names.remove();
    showCount();
}

void TNavneForm::Button1Click() {
    close();
}

void TNavneForm::FormClose(kit::CloseAction& action) {
    // Settling may save a pending new row, so the count is taken afterwards, and only when the
    // window may close.
    if (!closeRule_.settleRow(*DM->NavneTable))
        action = kit::CloseAction::None;
    else
        showCount();
}
