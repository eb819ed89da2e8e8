/*
 * Edits the current row of the shared plants table in a window. The constructor builds the
 * controls, connects the handlers and captures the layout that later resizing works from. Showing
 * the window restores its stored size and loads the picture; closing it stores the size, checks
 * name and quantity and posts what is pending. The buttons work on that same table row, so the
 * order of steps around a save, a cancel or a deletion decides which plant they touch.
 */
#include "reg_form.h"

#include "data/dm.h"
#include "journal/dagbog_form.h"
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_navigator.h"
#include "kit/handlers.h"
#include "kit/image.h"
#include "kit/language.h"
#include "kit/window_size.h"
#include "localize/custom_language_source.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "pictures.h"

namespace {

// Covers the client area only, so FormShow adds kit::frameAllowance() before using it as the size
// to restore.
constexpr QSize kDesignClientSize(1016, 734);

// Used by both FormClose and SpeedButton2Click. The texts are chosen by the number from
// languageIndex(), so their order must stay the same in each LanguageTexts.
const kit::LanguageTexts kNoName{
    "Du har ikke givet planten et navn!\n\rDin registrering af en ny plante annulleres!",
    "You have not given the plant a name!\n\rYour registration of a new plant is cancelled!",
    "Du har ikke givet planten et navn!\n\rDin registrering af en ny plante annulleres!",
    "Du har ikke givet planten et navn!\n\rDin registrering af en ny plante annulleres!",
    "Die Anlage hat noch keinen Namen bekommen!\n\rDie Eintragung der neuen Pflanze wird "
    "annuliert!",
};

const kit::LanguageTexts kNoQuantity{
    "Antal mangler!\n\rDin registrering af en ny plante annulleres!",
    "Quantity is missing!\n\rYour registration of a new plant is cancelled!",
    "Antal mangler!\n\rDin registrering af en ny plante annulleres!",
    "Antal mangler!\n\rDin registrering af en ny plante annulleres!",
    "Kein anzahl!\n\rDie Eintragung der neuen Pflanze wird annuliert!",
};

const kit::LanguageTexts kPickFirst{
    "Vælg først en plante i listen.",
    "First choose a plant in the list.",
    "Velg først en plante i listen.",
    "Välj först en växt i listan.",
    "Wählen Sie zuerst eine Pflanze in der Liste.",
};

} // namespace

TRegForm::TRegForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent)
    , languageSource_(source) {
    setObjectName(QStringLiteral("RegForm"));
    setCaption(QStringLiteral("Registrering af planter"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    setClientSize(kDesignClientSize.width(), kDesignClientSize.height());
    // The smallest size at which every caption still fits at the smallest font.
    kit::setSmallestShare(this, 0.76, 0.86);

    // Must come first: the control pointers have no initial value, and setTabOrder and
    // connectHandlers both use them.
    createControls();
    setTabOrder();
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint"}, source);
    FormResizer1 = placeFormResizer(this);

    connectHandlers();
    FormCreate();
}

TRegForm::~TRegForm() = default;

void TRegForm::connectHandlers() {
    kit::connect(SpeedButton1, &kit::SpeedButton::clicked, this, &TRegForm::SpeedButton1Click);
    kit::connect(SpeedButton2, &kit::SpeedButton::clicked, this, &TRegForm::SpeedButton2Click);
    kit::connect(SpeedButton3, &kit::SpeedButton::clicked, this, &TRegForm::SpeedButton3Click);
    kit::connect(Image1, &kit::Image::clicked, this, &TRegForm::Image1Click);
    kit::connect(SpeedButton4, &kit::SpeedButton::clicked, this, &TRegForm::SpeedButton4Click);
    kit::connect(DBNavigator1, &kit::DBNavigator::clicked, this, &TRegForm::DBNavigator1Click);
    // Notes the plant's number while its row is still current; when DBNavigator1Click runs,
    // another plant has taken its place. A new plant not yet posted is noted as 0.
    QObject::connect(DBNavigator1, &kit::DBNavigator::deleting, this, [this] {
        const db::Table& plants = *DM->PlanteTable;
        deletingRegnr_ = plants.state() == db::TableState::Insert
                             ? 0
                             : plants.fieldByName(QStringLiteral("Regnr")).asInteger();
    });
}

int TRegForm::languageIndex() const {
    // The QPointer turns null if the language source is destroyed before the window, and the
    // answer is then -1 instead of a dangling read.
    return languageSource_ ? languageSource_->ActiveLanguage() : -1;
}

// --- window events ---

void TRegForm::FormCreate() {
    FormResizer1->CaptureLayout();
}

void TRegForm::FormShow() {
    kit::restoreWindowSize(this, *DM->ConfigTable, QStringLiteral("H_Reg"), QStringLiteral("W_Reg"),
                           kDesignClientSize + kit::frameAllowance());
    loadPicture();
    DBEdit1->setFocus();
}

void TRegForm::loadPicture() {
    plants::loadWithFallback(*Image1,
                             plants::picturePath(plants::PictureKind::Plant, *DM->PlanteTable),
                             plants::fallbackPath(plants::PictureKind::Plant),
                             DM->PlanteTable->fieldByName(QStringLiteral("Plantenavn")).asString());
}

void TRegForm::FormClose(kit::CloseAction& action) {
    // Runs ahead of the checks below, so the early returns and a refused save do not skip it. The
    // two column names must match those in FormShow.
    closeRule_.storeSettings(*DM->ConfigTable, [this] {
        kit::storeWindowSize(this, *DM->ConfigTable, QStringLiteral("H_Reg"),
                             QStringLiteral("W_Reg"));
    });

    // The name and quantity checks hold only while the plants table, as filtered,
    // is empty: in practice the very first plant.
    db::Table& plants = *DM->PlanteTable;
    // With 3 plants in the filtered table, an empty name passes both checks and goes on to
    // saveRecord. With none, the row is cancelled and the return leaves action as it was, so the
    // close goes ahead.
    if (DBEdit1->text().isEmpty() && plants.recordCount() == 0) {
        kit::inform(kNoName, languageIndex());
        plants.cancel();
        return;
    }
    if (DBEdit12->text().isEmpty() && plants.recordCount() == 0) {
        kit::inform(kNoQuantity, languageIndex());
        plants.cancel();
        return;
    }
    // A save that does not succeed sets None, which keeps the window open. With nothing pending,
    // saveRecord is not called at all.
    if (plants.isEditing() && !closeRule_.saveRecord(plants, [&] { plants.post(); }))
        action = kit::CloseAction::None;
}

void TRegForm::FormResize() {
    FormResizer1->ResizeControls();
}

// --- buttons ---

// Copies the entry picked in this window's list (its Danish and Latin name), not
// whatever entry the catalogue table was left on by another window.
void TRegForm::SpeedButton1Click() {
    db::Table& plants = *DM->PlanteTable;
    plants.requireWritable(); // a plant that cannot change is refused before the pick
    // The list's key is the pair "Navn;Latin", so the value arrives as two items: 0 is the Danish
    // name, 1 the Latin one.
    const QVariantList picked = DBLookupComboBox3->keyValue().toList();
    if (DBLookupComboBox3->currentIndex() < 0 || picked.size() != 2) {
        kit::inform(kPickFirst, languageIndex());
        return;
    }
    // A new plant is already being edited and is left in its state; only a row at rest is switched
    // to edit. Nothing is posted here, so the copied names stay pending until the window closes.
    if (!plants.isEditing())
        plants.edit();
    plants.fieldByName(QStringLiteral("Plantenavn")).setAsString(picked.at(0).toString());
    plants.fieldByName(QStringLiteral("Latin")).setAsString(picked.at(1).toString());
}

void TRegForm::SpeedButton2Click() {
    db::Table& plants = *DM->PlanteTable;
    // A changed stored plant is saved before close(), so a failed save returns with the window
    // still open.
    if (!DBEdit1->text().isEmpty()) {
        // A new plant is posted by the close step.
        if (plants.state() == db::TableState::Edit &&
            !closeRule_.saveRecord(plants, [&] { plants.post(); }))
            return;
    } else {
        kit::inform(kNoName, languageIndex());
        if (plants.state() == db::TableState::Insert) {
            plants.cancel();
            // The counter row that gave the new plant its number: removing it hands
            // the same number to the next new plant.
            DM->RegTable->remove();
        }
    }
    // Leads on to FormClose, which posts a new plant that has a name.
    close();
}

void TRegForm::SpeedButton3Click() {
    plants::fetchPicture(*OpenDialog1, plants::PictureKind::Plant, *DM->PlanteTable, *Image1,
                         languageIndex());
}

// After a deletion the window shows the plant that became current, with its own
// picture: one plant's picture beside another plant's data would be wrong.
void TRegForm::DBNavigator1Click(kit::DBNavigator::Button button) {
    if (button != kit::DBNavigator::Delete)
        return;
    loadPicture();
    // Asked after the picture has changed, so the window behind the question already matches the
    // current plant. The exchange sets the number back to 0, so it is used for one deletion only.
    offerToDeleteJournal(data::Owner::Plant, std::exchange(deletingRegnr_, 0));
}

void TRegForm::SpeedButton4Click() {
    openJournalOf(languageSource_, data::Owner::Plant, *DM->PlanteTable);
}

void TRegForm::Image1Click() {
    // Takes the same path and fallback as loadPicture, both worked out afresh from the current
    // row.
    plants::openViewer(DM->PlanteTable->fieldByName(QStringLiteral("Plantenavn")).asString(),
                       plants::picturePath(plants::PictureKind::Plant, *DM->PlanteTable),
                       plants::fallbackPath(plants::PictureKind::Plant));
}
