#include "have_form.h"

#include "data/dm.h"
#include "db/data_source.h"
#include "db/engine_error.h"
#include "journal/dagbog_form.h"
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/dialogs.h"
#include "kit/grid_shape.h"
#include "kit/handlers.h"
#include "kit/image.h"
#include "kit/language.h"
#include "kit/window_size.h"
#include "localize/custom_language_source.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "plants/pictures.h"
#include "qr_form2.h"

#include <QShortcut>

namespace {

const kit::LanguageTexts kNoName{
    "Du har ikke givet anlægget et navn!\n\rDin registrering af et nyt anlæg annulleres!",
    "You have not given the project a name!\n\rYour registration will be cancelled!",
    "Du har ikke givet anlægget et navn!\n\rDin registrering af et nyt anlæg annulleres!",
    "Du har ikke givet anlægget et navn!\n\rDin registrering af et nyt anlæg annulleres!",
    "Die Anlage hat noch keinen Namen bekommen!\n\rDie Eintragung der neuen Anlage wird "
    "annuliert!",
};

const kit::LanguageTexts kDeleteProject{
    "Er du sikker på, at du vil slette ",
    "Er du sikker på, at du vil slette ",
    "Er du sikker på, at du vil slette ",
    "Er du sikker på, at du vil slette ",
    "Sind Sie sicher, dass Sie dieser Anlage löschen möchten ",
};

const QString kPlanned = QStringLiteral("Planlagt = 'Ja'");
const QString kFinished = QStringLiteral("DatoSlut > '14-03-1944'");

} // namespace

// A data folder that can only be browsed refuses a write with the engine's own
// message before anything is asked or chosen; `table` names the table file
// concerned, or is empty for a file of the folder.
void THaveForm::refuseWhenReadOnly(const db::Table& data, const QString& table) {
    if (const db::ReadOnlyCause cause = data.readOnlyCause(); cause != db::ReadOnlyCause::None)
        throw db::EngineError(db::ErrorKind::ReadOnly, {.table = table, .cause = cause});
}

const QSize THaveForm::kDesignSize(1032, 770);

THaveForm::THaveForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent)
    , languageSource_(source) {
    setObjectName(QStringLiteral("HaveForm"));
    setCaption(QStringLiteral("Haveanlæg"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    kit::setOuterSize(this, kDesignSize);
    // The smallest size at which every caption still fits at the smallest font.
    kit::setSmallestShare(this, 0.85, 0.86);

    createControls();
    setTabOrder();
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint", "Columns"}, source);
    FormResizer1 = placeFormResizer(this);

    connectHandlers();
    placeTotalBesideItsCaption();
    FormCreate();
}

THaveForm::~THaveForm() = default;

void THaveForm::connectHandlers() {
    kit::connect(Button1, &kit::Button::clicked, this, &THaveForm::Button1Click);
    kit::connect(Button2, &kit::Button::clicked, this, &THaveForm::Button2Click);
    kit::connect(Button3, &kit::Button::clicked, this, &THaveForm::Button3Click);
    kit::connect(Button4, &kit::Button::clicked, this, &THaveForm::Button4Click);
    kit::connect(RadioButton1, &kit::RadioButton::clicked, this, &THaveForm::RadioButton1Click);
    kit::connect(RadioButton2, &kit::RadioButton::clicked, this, &THaveForm::RadioButton2Click);
    kit::connect(RadioButton3, &kit::RadioButton::clicked, this, &THaveForm::RadioButton3Click);
    kit::connect(SpeedButton3, &kit::SpeedButton::clicked, this, &THaveForm::SpeedButton3Click);
    kit::connect(SpeedButton4, &kit::SpeedButton::clicked, this, &THaveForm::SpeedButton4Click);
    kit::connect(Image1, &kit::Image::clicked, this, &THaveForm::Image1Click);
    kit::connect(Button9, &kit::Button::clicked, this, &THaveForm::Button9Click);
    kit::connect(Button5, &kit::Button::clicked, this, &THaveForm::Button5Click);
    kit::connect(Button6, &kit::Button::clicked, this, &THaveForm::Button6Click);
    kit::connect(Button7, &kit::Button::clicked, this, &THaveForm::Button7Click);
    kit::connect(Button8, &kit::Button::clicked, this, &THaveForm::Button8Click);
    kit::connect(DM->HaveSource, &db::DataSource::dataChanged, this,
                 [this] { followCurrentProject(); });
    kit::connect(DM->HaveSource, &db::DataSource::stateChanged, this, [this] {
        followCurrentProject();
        // A saved project may have taken its materials along to its new name.
        if (DM->HaveTable->state() == db::TableState::Browse)
            showTotalInView();
    });
    connectPrintShortcut();
}

// Ctrl+P prints the project list, as "Udskriv" does.
void THaveForm::connectPrintShortcut() {
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    kit::connect(print, &QShortcut::activated, this, &THaveForm::Button9Click);
}

int THaveForm::languageIndex() const {
    return languageSource_ ? languageSource_->ActiveLanguage() : -1;
}

// --- window events ---

void THaveForm::FormCreate() {
    FormResizer1->CaptureLayout();
}

void THaveForm::FormShow() {
    kit::restoreWindowSize(this, *DM->ConfigTable, QStringLiteral("H_Have"),
                           QStringLiteral("W_Have"), kDesignSize);
    gridShape_->restore();
    keepCaptionsWhole();
    const db::Table& projects = *DM->HaveTable;
    shown_ = {plants::regnrText(projects),
              projects.fieldByName(QStringLiteral("Arbejdet")).asString()};
    shownPicture_ = plants::picturePath(plants::PictureKind::Project, projects);
    // A failure of this load is reported; the moves after it then say no more of it.
    pictureFailureReported_ = true;
    plants::loadWithFallback(*Image1, shownPicture_,
                             plants::fallbackPath(plants::PictureKind::Project),
                             projects.fieldByName(QStringLiteral("Arbejdet")).asString());
    pictureFailureReported_ = false;
}

// Another project became current (a move, a filter, a new project, a print): its
// picture and what it has cost are shown, never another project's beside its data.
void THaveForm::followCurrentProject() {
    const db::Table& projects = *DM->HaveTable;
    if (!isVisible() || !projects.isActive())
        return;
    showPictureOfCurrentProject();
    const ShownProject now{plants::regnrText(projects),
                           projects.fieldByName(QStringLiteral("Arbejdet")).asString()};
    if (now == shown_)
        return;
    shown_ = now;
    showTotalInView();
}

// A fallback picture that cannot be read is reported once; moving on to other
// projects without a picture of their own then leaves the picture area empty.
void THaveForm::showPictureOfCurrentProject() {
    const QString path = plants::picturePath(plants::PictureKind::Project, *DM->HaveTable);
    if (path == shownPicture_)
        return;
    shownPicture_ = path;
    try {
        plants::loadWithFallback(*Image1, path, plants::fallbackPath(plants::PictureKind::Project),
                                 DM->HaveTable->fieldByName(QStringLiteral("Arbejdet")).asString());
    } catch (const kit::Error&) {
        if (pictureFailureReported_)
            return;
        pictureFailureReported_ = true;
        throw;
    }
}

// The project is kept when it has a name and dropped (a new one giving its number
// back) when it has none; its pending material goes the same way. A save that fails
// keeps the window open with what the user typed (see kit::CloseRule). The window's
// size is stored only once the project is settled, and never keeps it open.
void THaveForm::FormClose(kit::CloseAction& action) {
    db::Table& projects = *DM->HaveTable;
    db::Table& materials = *DM->MaterialeTable;
    const bool settled = closeRule_.saveRecord(
        [&] {
            projects.updateRecord();
            if (projects.fieldByName(QStringLiteral("Arbejdet")).asString().isEmpty()) {
                kit::inform(kNoName, languageIndex());
                discardPendingChanges();
                return;
            }
            if (projects.isEditing())
                projects.post();
            if (materials.isEditing())
                materials.post();
        },
        [this] { discardPendingChanges(); });
    if (!settled) {
        action = kit::CloseAction::None;
        return;
    }
    gridShape_->store();
    closeRule_.storeSettings(*DM->ConfigTable, [this] {
        kit::storeWindowSize(this, *DM->ConfigTable, QStringLiteral("H_Have"),
                             QStringLiteral("W_Have"));
    });
}

void THaveForm::FormResize() {
    FormResizer1->ResizeControls();
    placeTotalBesideItsCaption();
    keepCaptionsWhole();
}

// Drops the pending project and material. A new project gives its number back by
// removing the counter row that issued it, so the next new project gets it again.
void THaveForm::discardPendingChanges() {
    db::Table& projects = *DM->HaveTable;
    // A material typed for the project being dropped has nothing to belong to.
    DM->MaterialeTable->cancel();
    if (projects.state() != db::TableState::Insert) {
        projects.cancel();
        return;
    }
    const db::Field& regnr = projects.fieldByName(QStringLiteral("Regnr"));
    const bool numbered = !regnr.isNull();
    const int number = regnr.asInteger();
    projects.cancel();
    // Only the row of this very number: when issuing it failed, the counter's current
    // row is an older number that a project still carries.
    db::Table& counter = *DM->HaveRegTable;
    if (numbered && !counter.isEmpty() &&
        counter.fieldByName(QStringLiteral("Regnr")).asInteger() == number)
        counter.remove();
}

// A new project the user has not touched (it holds nothing but its number and the
// planned default) is no project: a filter or the project list would store it, as
// the table saves a pending row before it moves. It is dropped instead and gives
// its number back, as when the window closes.
void THaveForm::dropUntouchedNewProject() {
    db::Table& projects = *DM->HaveTable;
    if (projects.state() != db::TableState::Insert || DM->MaterialeTable->isEditing())
        return;
    projects.updateRecord();
    for (const char* name :
         {"Arbejdet", "Placering", "Kategori", "Datostart", "Datoslut", "Notater", "Pris"}) {
        if (!projects.fieldByName(QLatin1String(name)).asString().isEmpty())
            return;
    }
    if (projects.fieldByName(QStringLiteral("Planlagt")).asString() != QLatin1String("Nej"))
        return;
    discardPendingChanges();
}

// --- project buttons ---

void THaveForm::Button1Click() {
    DM->HaveTable->insert();
    DBEdit1->setFocus();
}

void THaveForm::Button2Click() {
    db::Table& projects = *DM->HaveTable;
    if (projects.isEditing())
        projects.post();
}

void THaveForm::Button3Click() {
    db::Table& projects = *DM->HaveTable;
    refuseWhenReadOnly(projects, projects.tableName());
    const auto before = kit::textFor(kDeleteProject, languageIndex());
    if (!before)
        return;
    const QString name = projects.fieldByName(QStringLiteral("Arbejdet")).asString();
    if (!kit::Dialogs::question(*before + name + QStringLiteral(" ?")))
        return;
    const int regnr = projects.state() == db::TableState::Insert
                          ? 0
                          : projects.fieldByName(QStringLiteral("Regnr")).asInteger();
    // Only the project's own row: its materials, picture and number stay; its
    // journal and tasks go when the user says so.
    projects.remove();
    offerToDeleteJournal(data::Owner::Project, regnr);
}

void THaveForm::SpeedButton4Click() {
    openJournalOf(languageSource_, data::Owner::Project, *DM->HaveTable);
}

void THaveForm::Button4Click() {
    close();
}

// --- filters ---

// A pending change is settled first; the list then starts at the first match.
void THaveForm::applyFilter(const QString& expression) {
    db::Table& projects = *DM->HaveTable;
    dropUntouchedNewProject();
    projects.setFilter(expression);
    projects.first();
}

void THaveForm::RadioButton1Click() {
    applyFilter(kPlanned);
}

void THaveForm::RadioButton2Click() {
    applyFilter(kFinished);
}

void THaveForm::RadioButton3Click() {
    applyFilter(QString());
}

// --- printing ---

// The projects the list shows, each with its materials, under the sub-title of the
// filter chosen in this window (none when the window opened on a kept filter).
// Afterwards the last project printed is current; the picture stays.
void THaveForm::Button9Click() {
    ProjectSelection selection = ProjectSelection::None;
    if (RadioButton1->isChecked())
        selection = ProjectSelection::Planned;
    else if (RadioButton2->isChecked())
        selection = ProjectSelection::Finished;
    else if (RadioButton3->isChecked())
        selection = ProjectSelection::All;
    dropUntouchedNewProject();
    printProjectList(languageIndex(), selection, this);
}

// --- picture ---

// The picture goes into the data folder's Billeder/.
void THaveForm::SpeedButton3Click() {
    refuseWhenReadOnly(*DM->HaveTable, QString());
    if (plants::fetchPicture(*OpenDialog1, plants::PictureKind::Project, *DM->HaveTable, *Image1,
                             languageIndex()))
        shownPicture_ = plants::picturePath(plants::PictureKind::Project, *DM->HaveTable);
}

void THaveForm::Image1Click() {
    plants::openViewer(DM->HaveTable->fieldByName(QStringLiteral("Arbejdet")).asString(),
                       plants::picturePath(plants::PictureKind::Project, *DM->HaveTable),
                       plants::fallbackPath(plants::PictureKind::Project));
}
