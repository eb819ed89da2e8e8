#include "hoved_form.h"

#include "costs/udgift_form.h"
#include "data/data_folder.h"
#include "data/dm.h"
#include "data/material_repairs.h"
#include "db/engine_error.h"
#include "exchange/exchange_menu.h"
#include "kit/buttons.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "kit/panel.h"
#include "kit/pictures_ahead.h"
#include "kit/window_size.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "localize/language_source.h"
#include "os/program_folder.h"
#include "overview/oversigt_form.h"
#include "plants/def_form.h"
#include "plants/navne_form.h"
#include "plants/reg_form.h"
#include "projects/have_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <functional>
#include <stdexcept>

THovedForm* HovedForm = nullptr;

namespace {
// The window's outer size in the design.
constexpr QSize kDesignSize(1032, 770);

const kit::LanguageTexts kSettingsChangedElsewhere = {
    "Indstillingerne blev ændret af et andet program; vinduets størrelse og sproget fra denne "
    "gang er ikke gemt.",
    "The settings were changed by another program; the window size and the language of this "
    "session have not been saved.",
    "Innstillingene ble endret av et annet program; vinduets størrelse og språket fra denne "
    "gangen er ikke lagret.",
    "Inställningarna ändrades av ett annat program; fönstrets storlek och språket från den här "
    "gången har inte sparats.",
    "Die Einstellungen wurden von einem anderen Programm geändert; die Fenstergröße und die "
    "Sprache dieser Sitzung wurden nicht gespeichert.",
};
} // namespace

namespace {

// Takes F1 wherever it is typed in the program, also in a window shown modally.
class HelpKey : public QObject {
public:
    HelpKey(std::function<void()> openHelp, QObject* parent)
        : QObject(parent)
        , openHelp_(std::move(openHelp)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        openHelp_();
        return true;
    }

private:
    std::function<void()> openHelp_;
};

} // namespace

THovedForm::THovedForm(QWidget* parent)
    : kit::MainForm(parent) {
    kit::PicturesAhead pictures(pictureFiles());
    setObjectName(QStringLiteral("HovedForm"));
    setCaption(QStringLiteral("Verdalo"));
    setColor(Qt::white);
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    // The desktop font FormCreate gives the window, already while its controls are
    // made: each label is fitted to its text once, in the font it shows.
    setFont(QApplication::font());

    createControls();
    createMenu();
    // The design size, set once the menu bar is in place so the client area is right.
    kit::setOuterSize(this, kDesignSize);
    kit::setSmallestShare(this, 0.7, 0.75);
    FormResizer1 = placeFormResizer(this);
    createAboutBox();
    createLanguageSource();
    placePictures(pictures);

    connectHandlers();
    FormCreate();
    HovedForm = this;
}

THovedForm::~THovedForm() {
    if (HovedForm == this) {
        HovedForm = nullptr;
        kit::setInterfaceLanguage(-1);
    }
}

void THovedForm::createLanguageSource() {
    QLanguageSource1 = add<TQLanguageSource>({.name = "QLanguageSource1"});
    QLanguageSource1->beginLoading();
    QLanguageSource1->SetLanguages(
        {"English=English.lng", "Norsk=Norsk.lng", "Svensk=Svensk.lng", "Deutsch=Deutsch.lng"});
    QLanguageSource1->SetOriginalName(QStringLiteral("Dansk"));
    QLanguageSource1->SetDefaultFileExt(QStringLiteral("lng"));
    // Beside the program, wherever it is started from.
    QLanguageSource1->SetLanguageFolder(os::programFolder());
    QLanguageSource1->endLoading();
    // The kit's messages and Qt's own dialogs follow the program's language.
    QLanguageSource1->OnLanguageChanged = [this](QObject*) {
        kit::setInterfaceLanguage(QLanguageSource1->ActiveLanguage());
    };
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint", "Warning"}, QLanguageSource1);
}

void THovedForm::connectHandlers() {
    kit::connect(SpeedButton1, &kit::SpeedButton::clicked, this, &THovedForm::SpeedButton1Click);
    kit::connect(SpeedButton2, &kit::SpeedButton::clicked, this, &THovedForm::SpeedButton2Click);
    kit::connect(SpeedButton3, &kit::SpeedButton::clicked, this, &THovedForm::SpeedButton3Click);
    kit::connect(SpeedButton4, &kit::SpeedButton::clicked, this, &THovedForm::SpeedButton4Click);
    kit::connect(SpeedButton5, &kit::SpeedButton::clicked, this, &THovedForm::SpeedButton5Click);
    kit::connect(DBLookupComboBox1, &kit::DBLookupComboBox::clicked, this,
                 &THovedForm::DBLookupComboBox1Click);
    kit::connect(Definitioner1, &kit::MenuItem::clicked, this, &THovedForm::Definitioner1Click);
    kit::connect(Navne1, &kit::MenuItem::clicked, this, &THovedForm::Navne1Click);
    kit::connect(Udgifter1, &kit::MenuItem::clicked, this, &THovedForm::Udgifter1Click);
    kit::connect(Afslut1, &kit::MenuItem::clicked, this, &THovedForm::AfslutClick);
    kit::connect(Afslut, &kit::MenuItem::clicked, this, &THovedForm::AfslutClick);
    kit::connect(Dataplacering1, &kit::MenuItem::clicked, this, &THovedForm::Dataplacering1Click);
    kit::connect(EksporterPlanter1, &kit::MenuItem::clicked, this,
                 &THovedForm::EksporterPlanter1Click);
    kit::connect(EksporterAnlaeg1, &kit::MenuItem::clicked, this,
                 &THovedForm::EksporterAnlaeg1Click);
    kit::connect(ImporterPlanter1, &kit::MenuItem::clicked, this,
                 &THovedForm::ImporterPlanter1Click);
    kit::connect(Help, &kit::MenuItem::clicked, this, [this] { HelpClick(Help); });
    kit::connect(Omskrmstrrelser1, &kit::MenuItem::clicked, this,
                 &THovedForm::Omskrmstrrelser1Click);
    kit::connect(Info, &kit::MenuItem::clicked, this, &THovedForm::InfoClick);
    kit::connect(Sikkerhedskopi1, &kit::MenuItem::clicked, this, &THovedForm::Sikkerhedskopi1Click);
    kit::connect(Gendansikkerhedskopi1, &kit::MenuItem::clicked, this,
                 &THovedForm::Gendansikkerhedskopi1Click);
    connectLanguageHandlers();
    connectShortcuts();
    connectJournalHandlers();
}

// F1 opens the page the "Hjælp" entry points to at that moment, from whichever
// window of the program has the keyboard; Ctrl+Q closes the main window through
// its close step, as "Afslut" does, while it is the active one.
void THovedForm::connectShortcuts() {
    qApp->installEventFilter(
        new HelpKey([this] { kit::runHandler([this] { HelpClick(Help); }); }, this));
    auto* ctrlQ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    kit::connect(ctrlQ, &QShortcut::activated, this, &THovedForm::AfslutClick);
}

// --- window events ---

void THovedForm::FormCreate() {
    setFont(QApplication::font());
    // No glass on this desktop: the bottom band takes the window's own colour.
    BottomPanel->setColor(color());
    FormResizer1->CaptureLayout();
}

void THovedForm::FormShow() {
    linkDataModule();
    DM->ConfigTable->open();
    // A settings table without its row gets one; a failure to write it is shown and
    // the window still opens, at its design size.
    kit::runHandler([] { data::ensureSettingsRow(*DM->ConfigTable); });
    // Messages are in the user's language from here on, also an error while the
    // other tables open; the windows follow the stored language once they are open.
    useStoredLanguageForMessages();
    kit::restoreWindowSize(this, *DM->ConfigTable, QStringLiteral("H_Main"),
                           QStringLiteral("W_Main"), kDesignSize);
    Help->setHint(os::programFolder() + QStringLiteral("Help/Index.html"));
    for (db::Table* table : DM->tablesInOpeningOrder()) {
        if (table != DM->ConfigTable)
            table->open();
    }
    // The journal's tables are read once the window is up: a large journal would keep
    // it from showing meanwhile. The task notice follows them.
    QTimer::singleShot(0, this, [this] {
        kit::runHandler([this] {
            openJournal();
            showDueNotice();
        });
    });
    buildLanguageItems();
    startInStoredLanguage();
    // Materials that earlier versions left where no project shows them get their
    // project again, once; the user is told how many. A large garden's materials are
    // repaired once they have been read after the window shows.
    const auto repair = [this] {
        kit::runHandler([this] {
            if (!DM || !DM->HaveTable->isActive() || !DM->MaterialeTable->isActive())
                return;
            if (const auto notice =
                    data::repairNotice(data::repairMaterials(*DM), activeLanguageIndex()))
                kit::Dialogs::information(*notice);
        });
    };
    data::whenMaterialsAreRead(*DM, this, repair);
}

void THovedForm::FormClose(kit::CloseAction&) {
    // A failure to store the settings is shown, but never keeps the program from ending.
    kit::runHandler([this] { storeSettings(); });
    if (DM)
        DM->closeTables();
    backupAtExit();
}

void THovedForm::FormResize() {
    FormResizer1->ResizeControls();
}

// The journal's tables: a data folder of an earlier version gets them now, leaving
// its other tables as they are. A garden whose journal cannot be opened (a server
// garden without its tables yet) works on without it; the journal's windows and
// the task notice say why when they are used.
void THovedForm::openJournal() {
    try {
        data::ensureJournalTables(QStringLiteral("Zudev"));
        DM->openJournalTables();
    } catch (const db::EngineError&) {
    }
}

// The data module is made after the window; the window's links to it are made
// when the window is shown, before any table opens.
void THovedForm::linkDataModule() {
    if (!DM)
        throw std::logic_error("The data module must exist before the main window is shown.");
    DBLookupComboBox1->setListSource(DM->PlanteSource);
}

void THovedForm::storeSettings() {
    if (!DM || !DM->ConfigTable->isActive())
        return; // the settings could not be read at show, so there is no row to keep
    if (DM->ConfigTable->readOnlyCause() != db::ReadOnlyCause::None)
        return; // data opened only to be looked at stays as it is
    db::Table& config = *DM->ConfigTable;
    config.edit();
    // A show step that failed before it set the stored language leaves it as it is,
    // unless the user chose a language since.
    if (languageStepReached_ || languageChosen_)
        config.fieldByName(QStringLiteral("Sprog")).setAsInteger(activeLanguageIndex());
    const QSize outer = kit::closingWindowSize(this, QStringLiteral("H_Main"));
    config.fieldByName(QStringLiteral("H_Main")).setAsInteger(outer.height());
    config.fieldByName(QStringLiteral("W_Main")).setAsInteger(outer.width());
    try {
        config.post();
    } catch (const db::EngineError& error) {
        if (error.kind() != db::ErrorKind::RowChanged && error.kind() != db::ErrorKind::RowDeleted)
            throw;
        // What the other program stored stays: this program is ending and cannot
        // offer to save again.
        config.cancel();
        kit::Dialogs::warning(kit::textInInterfaceLanguage(kSettingsChangedElsewhere));
    }
}

// The language index stored as Sprog.
int THovedForm::activeLanguageIndex() const {
    return QLanguageSource1->ActiveLanguage();
}

// --- navigation ---

// The keyboard follows the panel: from the button that opens it to the plant list,
// and back from the panel's controls to that button when it closes.
void THovedForm::setChoicePanelOpen(bool open) {
    QWidget* const focused = focusWidget();
    const bool onButton = focused == SpeedButton1;
    const bool inPanel = focused == DBLookupComboBox1 || focused == SpeedButton3;
    SpeedButton1->setHidden(open);
    Label1->setVisible(open);
    DBLookupComboBox1->setVisible(open);
    SpeedButton3->setVisible(open);
    if (open && onButton)
        DBLookupComboBox1->setFocus(Qt::TabFocusReason);
    else if (!open && inPanel)
        SpeedButton1->setFocus(Qt::TabFocusReason);
}

// The plants table stands on the plant to edit: the registration window works on
// it, and afterwards the choice panel has done its part.
void THovedForm::plantChosen() {
    kit::showModal<TRegForm>(QLanguageSource1);
    setChoicePanelOpen(false);
}

void THovedForm::SpeedButton1Click() {
    setChoicePanelOpen(true);
}

void THovedForm::DBLookupComboBox1Click() {
    plantChosen();
}

void THovedForm::SpeedButton3Click() {
    DM->PlanteTable->insert();
    plantChosen();
}

void THovedForm::SpeedButton2Click() {
    setChoicePanelOpen(false);
    kit::showModal<TOversigtForm>(QLanguageSource1);
}

void THovedForm::SpeedButton5Click() {
    setChoicePanelOpen(false);
    kit::showModal<THaveForm>(QLanguageSource1);
}

void THovedForm::SpeedButton4Click() {
    close();
}

void THovedForm::Definitioner1Click() {
    kit::showModal<TDefForm>(QLanguageSource1);
}

void THovedForm::Navne1Click() {
    kit::showModal<TNavneForm>(QLanguageSource1);
}

void THovedForm::Udgifter1Click() {
    kit::showModal<TUdgiftForm>(QLanguageSource1);
}

void THovedForm::AfslutClick() {
    close();
}

void THovedForm::EksporterPlanter1Click() {
    exchange::exportPlantsToFile(*DM);
}

void THovedForm::EksporterAnlaeg1Click() {
    exchange::exportProjectsToFile(*DM);
}

void THovedForm::ImporterPlanter1Click() {
    exchange::importPlantsFromFile(*DM, QLanguageSource1);
}
