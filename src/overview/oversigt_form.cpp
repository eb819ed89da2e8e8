#include "oversigt_form.h"

#include "data/dm.h"
#include "easy_find.h"
#include "journal/planter_dagbog_form.h"
#include "kit/buttons.h"
#include "kit/date_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/edit.h"
#include "kit/grid_shape.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/language.h"
#include "kit/panel.h"
#include "kit/window_size.h"
#include "localize/custom_language_source.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "name_filter.h"
#include "plants/reg_form.h"
#include "qr_form.h"
#include "selection_filters.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace {

// "%1" stands for the number of plants selected. Only the show step follows the
// language, and only German has a text of its own; every other step writes the
// Danish text.
const kit::LanguageTexts kCount{
    "I alt %1 planter", "I alt %1 planter",     "I alt %1 planter",
    "I alt %1 planter", "In alles %1 Pflanzen",
};
constexpr int kDansk = -1;

} // namespace

const QSize TOversigtForm::kDesignSize(1032, 770);

TOversigtForm::TOversigtForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent)
    , languageSource_(source) {
    setObjectName(QStringLiteral("OversigtForm"));
    setCaption(QStringLiteral("Oversigt"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);

    createControls();
    // The smallest size at which every caption still fits at the smallest font.
    kit::setSmallestShare(this, 0.31, 0.85);
    setTabOrder();
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint", "Columns"}, source);
    FormResizer1 = placeFormResizer(this);

    connectHandlers();
    Edit1->setFocus();
    FormCreate();
}

TOversigtForm::~TOversigtForm() = default;

void TOversigtForm::connectHandlers() {
    kit::connect(Edit1, &kit::Edit::changed, this, &TOversigtForm::Edit1Change);
    kit::connect(Edit2, &kit::Edit::changed, this, &TOversigtForm::Edit2Change);
    kit::connect(Edit1, &kit::Edit::entered, this, &TOversigtForm::Edit1Enter);
    kit::connect(Edit2, &kit::Edit::entered, this, &TOversigtForm::Edit2Enter);
    kit::connect(Edit1, &kit::Edit::keyDown, this, &TOversigtForm::Edit1KeyDown);
    kit::connect(Edit2, &kit::Edit::keyDown, this, &TOversigtForm::Edit2KeyDown);
    kit::connect(CheckBox1, &kit::CheckBox::clicked, this, &TOversigtForm::CheckBox1Click);
    kit::connect(DBLookupComboBox1, &kit::DBLookupComboBox::clicked, this,
                 &TOversigtForm::DBLookupComboBox1Click);
    kit::connect(DBLookupComboBox2, &kit::DBLookupComboBox::clicked, this,
                 &TOversigtForm::DBLookupComboBox2Click);
    kit::connect(DateEdit1, &kit::DateEdit::exited, this, &TOversigtForm::DateEdit1Exit);
    kit::connect(DateEdit2, &kit::DateEdit::changed, this, &TOversigtForm::DateEdit2Change);
    kit::connect(RadioButton1, &kit::RadioButton::clicked, this, &TOversigtForm::RadioButton1Click);
    kit::connect(DBGrid1, &kit::DBGrid::dblClick, this, &TOversigtForm::DBGrid1DblClick);
    kit::connect(Button2, &kit::Button::clicked, this, &TOversigtForm::Button2Click);
    kit::connect(Button1, &kit::Button::clicked, this, &TOversigtForm::Button1Click);
    kit::connect(Button3, &kit::Button::clicked, this, &TOversigtForm::Button3Click);
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
    connectShortcuts();
}

void TOversigtForm::connectShortcuts() {
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    kit::connect(print, &QShortcut::activated, this, &TOversigtForm::Button2Click);
    // As a click into the search: entering it switches a selection off.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this,
            [this] { Edit1->setFocus(Qt::ShortcutFocusReason); });
}

// Once the grid has painted its first plants, the names the two searches look
// through are made between the window's events. Enter on a row of the grid does
// what a double-click on it does.
bool TOversigtForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1->viewport() && event->type() == QEvent::Paint && buildAheadOnPaint_) {
        buildAheadOnPaint_ = false;
        EasyFind1->buildAhead({QStringLiteral("Plantenavn"), QStringLiteral("Latin")});
    }
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (DBGrid1->currentIndex().isValid())
                kit::runHandler([this] { DBGrid1DblClick(); });
            return true;
        }
    }
    return kit::Form::eventFilter(watched, event);
}

int TOversigtForm::languageIndex() const {
    return languageSource_ ? languageSource_->ActiveLanguage() : -1;
}

// The number of plants the selection lets through; an unknown language leaves the
// text as it was.
void TOversigtForm::showCount(int languageIndex) {
    const auto text = kit::textFor(kCount, languageIndex);
    if (!text)
        return;
    Label6->setCaption(text->arg(DM->PlanteTable->recordCount()));
    // A count longer than any before may need a wider panel.
    if (Label6->sizeHint().width() > Label6->width())
        FormResize();
}

// --- window events ---

void TOversigtForm::FormCreate() {
    FormResizer1->CaptureLayout();
}

void TOversigtForm::FormShow() {
    kit::restoreWindowSize(this, *DM->ConfigTable, QStringLiteral("H_Oversigt"),
                           QStringLiteral("W_Oversigt"), kDesignSize);
    gridShape_->restore();
    RadioButton1->setChecked(true);
    RadioButton1Click();
    DM->PlanteTable->setFiltered(false);
    showCount(languageIndex());
    buildAheadOnPaint_ = true;
}

// The filter of the plants table is left as it is: the selection outlives the window.
void TOversigtForm::FormClose(kit::CloseAction&) {
    gridShape_->store();
    closeRule_.storeSettings(*DM->ConfigTable, [this] {
        kit::storeWindowSize(this, *DM->ConfigTable, QStringLiteral("H_Oversigt"),
                             QStringLiteral("W_Oversigt"));
    });
}

void TOversigtForm::FormResize() {
    FormResizer1->ResizeControls();
    keepTextsWhole();
}

// The resizer scales fonts by the window's height and places by its width, so a
// tall window has large fonts in a panel of the design's width, and fonts stop
// shrinking at 8 points in a narrow one: texts, the longer German ones first,
// would be cut off. The panel therefore widens with everything in it as far as
// its texts need, and the grid and the notes give up that room (keeping at least
// half the window). The count keeps the panel's width, centred with room for more
// digits, and "Vis alle" keeps room for its caption.
void TOversigtForm::keepTextsWhole() {
    const int panelWidth = Panel1->width();
    double stretch = 1.0;
    const auto need = [&stretch](int text, int room) {
        if (room > 0)
            stretch = std::max(stretch, double(text) / room);
    };
    need(CheckBox1->sizeHint().width(), GroupBox1->width() - 2 * CheckBox1->x());
    const std::pair<kit::GroupBox*, std::vector<kit::Label*>> boxes[] = {
        {GroupBox1, {Label1, Label2}},
        {GroupBox2, {Label4, Label3, Label5}},
    };
    for (const auto& [box, labels] : boxes) {
        need(box->minimumSizeHint().width(), box->width());
        // A label keeps the box's margin on its right as on its left.
        for (kit::Label* label : labels)
            need(label->sizeHint().width(), box->width() - 2 * label->x());
    }
    need(RadioButton1->sizeHint().width(), GroupBox2->width() - RadioButton1->x() - Label4->x());
    for (kit::Button* button : {Button1, Button2, Button3})
        need(button->sizeHint().width(), button->width());
    need(Label6->sizeHint().width(), panelWidth - 2 * Label6->x());
    stretch = std::min(stretch, std::max(1.0, width() / 2.0 / std::max(1, panelWidth)));

    if (stretch > 1.0) {
        const auto widen = [stretch](QWidget* control) {
            control->setGeometry(qRound(control->x() * stretch), control->y(),
                                 qRound(control->width() * stretch), control->height());
        };
        for (const auto& [box, labels] : boxes) {
            widen(box);
            for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Labels keep the width of their text.
                if (std::find(labels.begin(), labels.end(), control) != labels.end())
                    control->move(qRound(control->x() * stretch), control->y());
                else if (control != RadioButton1)
                    widen(control);
            }
        }
        RadioButton1->move(qRound(RadioButton1->x() * stretch), RadioButton1->y());
        widen(Button1);
        widen(Button2);
        widen(Button3);
        Panel1->resize(qRound(panelWidth * stretch), Panel1->height());
        const int moved = Panel1->width() - panelWidth;
        for (QWidget* control : {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(DBMemo1)})
            control->setGeometry(control->x() + moved, control->y(), control->width() - moved,
                                 control->height());
    }
    Label6->setGeometry(Label6->x(), Label6->y(), Panel1->width() - 2 * Label6->x(),
                        Label6->height());
    const int needed = RadioButton1->sizeHint().width();
    if (RadioButton1->width() < needed)
        RadioButton1->resize(needed, RadioButton1->height());
}

// --- searching ---

// While the grid shows its own order, the search goes through the plants in that
// order; the component still searches, so that Enter goes on after the order is
// given up.
void TOversigtForm::search(const QString& fieldName, const QString& key) {
    EasyFind1->setSearchField(fieldName);
    EasyFind1->setSearchKey(key);
    if (DBGrid1->sortField().isEmpty()) {
        EasyFind1->Find();
        shownOrderSearch_.searched(*EasyFind1);
        return;
    }
    db::Table& plants = *DM->PlanteTable;
    plants.disableControls();
    try {
        EasyFind1->Find();
        shownOrderSearch_.Find(*EasyFind1, [this] { return DBGrid1->shownRows(); });
    } catch (...) {
        plants.enableControls();
        throw;
    }
    plants.enableControls();
}

void TOversigtForm::Edit1Change() {
    lastSearched_ = Edit1;
    if (CheckBox1->isChecked())
        filterBySearch(Edit1);
    search(QStringLiteral("Plantenavn"), Edit1->text());
}

void TOversigtForm::Edit2Change() {
    lastSearched_ = Edit2;
    if (CheckBox1->isChecked())
        filterBySearch(Edit2);
    search(QStringLiteral("Latin"), Edit2->text());
}

// The search that follows moves to the first plant of the narrowed list, so that
// Enter steps through the matches from there.
void TOversigtForm::filterBySearch(kit::Edit* edit) {
    kit::Edit* other = edit == Edit1 ? Edit2 : Edit1;
    if (!other->text().isEmpty()) {
        const QSignalBlocker quiet(other);
        other->clear();
    }
    const QString key = edit->text();
    if (key.isEmpty()) {
        searchFilter_.clear();
        DM->PlanteTable->setFiltered(false);
    } else {
        const QString expression = overview::nameFilter(
            edit == Edit1 ? QStringLiteral("Plantenavn") : QStringLiteral("Latin"), key);
        DM->PlanteTable->setFilter(expression);
        searchFilter_ = expression;
    }
    showCount(kDansk);
}

bool TOversigtForm::searchFilterInForce() const {
    return !searchFilter_.isEmpty() && DM->PlanteTable->filtered() &&
           DM->PlanteTable->filter() == searchFilter_;
}

// On, the search edit last typed in narrows the list at once; off, every plant is
// shown again with the search's plant current, as without "Filtrer".
void TOversigtForm::CheckBox1Click() {
    kit::Edit* edit = lastSearched_ ? lastSearched_ : Edit1;
    if (CheckBox1->isChecked()) {
        if (edit->text().isEmpty())
            return;
        leaveSelectionForSearch();
        filterBySearch(edit);
        search(edit == Edit1 ? QStringLiteral("Plantenavn") : QStringLiteral("Latin"),
               edit->text());
    } else if (searchFilterInForce()) {
        const db::Bookmark at = DM->PlanteTable->bookmark();
        searchFilter_.clear();
        DM->PlanteTable->setFiltered(false);
        if (DM->PlanteTable->bookmarkValid(at))
            DM->PlanteTable->gotoBookmark(at);
        showCount(kDansk);
    }
}

// A search covers all plants: entering a search edit switches the selection off,
// and the selection controls and the count follow, so that what the window shows,
// its count and the printed list agree.
void TOversigtForm::Edit1Enter() {
    leaveSelectionForSearch();
    narrowOnEntering(Edit1);
}

void TOversigtForm::Edit2Enter() {
    leaveSelectionForSearch();
    narrowOnEntering(Edit2);
}

// With "Filtrer", a search edit that still holds the text a selection replaced
// narrows the list by it again as it is entered, so that the list is what the
// edit shows.
void TOversigtForm::narrowOnEntering(kit::Edit* edit) {
    if (!CheckBox1->isChecked() || edit->text().isEmpty() || searchFilterInForce())
        return;
    lastSearched_ = edit;
    filterBySearch(edit);
}

// With no selection in force or shown there is nothing to clear; the count then
// keeps its text (the first focus of a new window enters the plant-name search
// right after the show step wrote the count in the active language). A list a
// search narrowed stays narrowed until the other search edit is typed in.
void TOversigtForm::leaveSelectionForSearch() {
    const bool selectionShown = (DM->PlanteTable->filtered() && !searchFilterInForce()) ||
                                !DBLookupComboBox1->currentText().isEmpty() ||
                                !DBLookupComboBox2->currentText().isEmpty() ||
                                !DateEdit1->isEmpty() || !DateEdit2->isEmpty();
    if (!selectionShown)
        return;
    RadioButton1->setChecked(true);
    showAllPlants();
}

// Enter continues the last search from the plant after the current one.
void TOversigtForm::findNextOnEnter(int& key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0; // Enter belongs to the search, not to the window
        if (DBGrid1->sortField().isEmpty())
            EasyFind1->FindNext();
        else
            shownOrderSearch_.FindNext(*EasyFind1, [this] { return DBGrid1->shownRows(); });
    }
}

void TOversigtForm::Edit1KeyDown(int& key, Qt::KeyboardModifiers) {
    findNextOnEnter(key);
}

void TOversigtForm::Edit2KeyDown(int& key, Qt::KeyboardModifiers) {
    findNextOnEnter(key);
}

// --- selections ---

void TOversigtForm::DBLookupComboBox1Click() {
    RadioButton1->setChecked(false);
    DBLookupComboBox2->setKeyValue({});
    DM->PlanteTable->setFilter(overview::familyFilter(DBLookupComboBox1->currentText()));
    showCount(kDansk);
}

void TOversigtForm::DBLookupComboBox2Click() {
    RadioButton1->setChecked(false);
    DBLookupComboBox1->setKeyValue({});
    DM->PlanteTable->setFilter(overview::typeFilter(DBLookupComboBox2->currentText()));
    showCount(kDansk);
}

// Leaving the start date copies it into the end date; a change there selects the
// plants planted on that one day.
void TOversigtForm::DateEdit1Exit() {
    DateEdit2->setText(DateEdit1->displayText());
}

void TOversigtForm::DateEdit2Change() {
    DM->PlanteTable->setFilter(overview::periodFilter(DateEdit1->date(), DateEdit2->date()));
    RadioButton1->setChecked(false);
    DBLookupComboBox1->setKeyValue({});
    DBLookupComboBox2->setKeyValue({});
    showCount(kDansk);
}

// With "Filtrer" the search texts go as well: they no longer narrow the list, and
// Enter has no search to continue, as after emptying a search edit.
void TOversigtForm::RadioButton1Click() {
    if (CheckBox1->isChecked()) {
        for (kit::Edit* edit : {Edit1, Edit2}) {
            const QSignalBlocker quiet(edit);
            edit->clear();
        }
        EasyFind1->setSearchKey(QString());
    }
    showAllPlants();
}

// Both lists and both dates emptied, the filter off. Emptying the end date here is
// no choice of a period.
void TOversigtForm::showAllPlants() {
    DBLookupComboBox1->setKeyValue({});
    DBLookupComboBox2->setKeyValue({});
    DateEdit1->clear();
    {
        const QSignalBlocker quiet(DateEdit2);
        DateEdit2->clear();
    }
    DM->PlanteTable->setFiltered(false);
    showCount(kDansk);
}

// --- the plants ---

// The registration window works on the plants table's current plant, which is
// the row double-clicked; the grid then shows the plant as saved or cancelled.
void TOversigtForm::DBGrid1DblClick() {
    kit::showModal<TRegForm>(languageSource_.data());
}

// The plant list of what the window shows, in the order shown, under a sub-title
// from the selection controls as they stand: the dates as the edits show them. A
// pending change is settled first, as the list's first move would, so the order
// taken is the order of the rows printed.
void TOversigtForm::Button2Click() {
    if (!DBGrid1->sortField().isEmpty())
        DM->PlanteTable->checkBrowseMode();
    const bool byName = searchFilterInForce() && lastSearched_;
    printPlantList({.nameKey = byName && lastSearched_ == Edit1 ? Edit1->text() : QString(),
                    .latinKey = byName && lastSearched_ == Edit2 ? Edit2->text() : QString(),
                    .family = DBLookupComboBox1->currentText(),
                    .type = DBLookupComboBox2->currentText(),
                    .startText = DateEdit1->displayText(),
                    .endText = DateEdit2->displayText(),
                    .startHoldsDate = DateEdit1->date().isValid(),
                    .endHoldsDate = DateEdit2->date().isValid()},
                   DBGrid1->shownRows(), this);
}

// The plants the list shows as it stands, the selection or the "Filtrer" search in
// force, a pending change settled first.
void TOversigtForm::Button3Click() {
    showPlantsJournal(languageSource_.data(), this);
}

void TOversigtForm::Button1Click() {
    close();
}
