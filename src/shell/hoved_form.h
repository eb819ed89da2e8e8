#pragma once

#include "db/server_address.h"
#include "kit/form.h"
#include "kit/types.h"

namespace kit {
class DBLookupComboBox;
class Image;
class Label;
class MainMenu;
class MenuItem;
class Panel;
class PicturesAhead;
class ShadowLabel;
class SpeedButton;
} // namespace kit

class QTimer;
class TAboutBox;
class TFormResizer;
class TQFormLocalizer;
class TQLanguageSource;

// The main window: the program's hub with its title, the four large navigation
// buttons, the choice panel for picking a plant to edit (Label1,
// DBLookupComboBox1, SpeedButton3 in place of SpeedButton1 while open) and the
// menu bar. Showing it opens the tables and restores its remembered size; closing
// it stores the size and ends the program.
class THovedForm : public kit::MainForm {
    Q_OBJECT
public:
    explicit THovedForm(QWidget* parent = nullptr);
    ~THovedForm() override;

    kit::Image* Image3;
    kit::Image* Image1;
    kit::ShadowLabel* RxLabel1;
    kit::SpeedButton* SpeedButton2;
    kit::SpeedButton* SpeedButton1;
    kit::SpeedButton* SpeedButton5;
    kit::SpeedButton* SpeedButton4;
    kit::Label* Label1;
    kit::DBLookupComboBox* DBLookupComboBox1;
    kit::SpeedButton* SpeedButton3;
    kit::Label* Sproget;
    kit::Image* Image2;
    kit::Panel* BottomPanel;
    kit::Label* Label2; // in the bottom band: the tasks due, a click opens the task list

    kit::MainMenu* MainMenu1;
    kit::MenuItem* Funktioner;
    kit::MenuItem* Definitioner1;
    kit::MenuItem* Navne1;
    kit::MenuItem* Dataplacering1;
    kit::MenuItem* Sikkerhedskopi1;
    kit::MenuItem* Gendansikkerhedskopi1;
    kit::MenuItem* Udgifter1;
    kit::MenuItem* EksporterPlanter1;
    kit::MenuItem* EksporterAnlaeg1;
    kit::MenuItem* ImporterPlanter1;
    kit::MenuItem* N2;
    kit::MenuItem* Opgaver1;
    kit::MenuItem* Dagbog1;
    kit::MenuItem* Kalender1;
    kit::MenuItem* N1;
    kit::MenuItem* Afslut1;
    kit::MenuItem* Sprog1;
    kit::MenuItem* Dansk;
    kit::MenuItem* English;
    kit::MenuItem* Norsk;
    kit::MenuItem* Svensk;
    kit::MenuItem* Deutsch;
    kit::MenuItem* Emnerihjlp1;
    kit::MenuItem* Help;
    kit::MenuItem* Omskrmstrrelser1;
    kit::MenuItem* Info;
    kit::MenuItem* Afslut;

    TAboutBox* AboutBox1;
    TFormResizer* FormResizer1;
    // The program's one language source; every window's localizer is bound to it.
    TQLanguageSource* QLanguageSource1;
    TQFormLocalizer* QFormLocalizer1;

    // Window events.
    void FormCreate();
    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormResize();

    // Navigation.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void DBLookupComboBox1Click();
    void Definitioner1Click();
    void Navne1Click();
    void Udgifter1Click();

    // The garden journal (hoved_form_journal.cpp).
    void Opgaver1Click();  // the task list, also Ctrl+T and a click on the notice
    void Dagbog1Click();   // the journal of the whole garden
    void Kalender1Click(); // the month calendar
    // Shows in the bottom band what is due today; again at every local midnight.
    void showDueNotice();
    // The same once the events waiting now are handled: the window shows first, and
    // the tasks are read while the tables read the rest of their rows.
    void scheduleDueNotice();
    void AfslutClick();

    // Exchange with spreadsheet programs.
    void EksporterPlanter1Click();
    void EksporterAnlaeg1Click();
    void ImporterPlanter1Click();

    // Language menu: the built radio entries, then the fixed plain ones.
    void LanguageItemClick(kit::MenuItem* sender);
    void DanskClick();
    void EnglishClick();
    void NorskClick();
    void SvenskClick();
    void DeutschClick();

    // Help and information.
    void HelpClick(QObject* sender);
    void Dataplacering1Click();
    void Omskrmstrrelser1Click();
    void InfoClick();

    // Backups (hoved_form_backup.cpp).
    void Sikkerhedskopi1Click();
    void Gendansikkerhedskopi1Click();

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override { FormClose(action); }
    void formResize() override { FormResize(); }
    // Back from another window, the notice shows what is due now.
    void formActivate() override { scheduleDueNotice(); }

private:
    void createControls();
    static QStringList pictureFiles();
    void placePictures(kit::PicturesAhead& pictures);
    void createMenu();
    void createLanguageSource();
    void createAboutBox();
    void connectHandlers();
    void connectLanguageHandlers();
    // F1 for the help page, Ctrl+Q to end the program.
    void connectShortcuts();

    // The language steps of the show step.
    QString languageItemCaption(int languageIndex) const;
    void buildLanguageItems();
    // Kit and engine messages in the stored language, before the windows follow.
    void useStoredLanguageForMessages();
    void startInStoredLanguage();
    // Sets the language label, caption, mark and help page by the active language.
    void showActiveLanguage();
    // The language label and the caption.
    void showLanguageLabel(int languageIndex);
    // The "Hjælp" entry opens the help page of the language.
    void pointHelpAt(int languageIndex);
    void chooseFixedLanguage(int languageIndex);
    void activateLanguage(int languageIndex);
    void storeLanguageChoice(int languageIndex);

    void setChoicePanelOpen(bool open);
    void plantChosen();
    void linkDataModule();
    void openJournal();
    void createJournalControls();
    void connectJournalHandlers();
    void scheduleMidnight();
    QTimer* midnightTimer_ = nullptr;
    bool noticeScheduled_ = false;
    void storeSettings();
    void backupAtExit();
    int activeLanguageIndex() const;

    // Whether the show step came as far as setting the stored language, or the user
    // chose a language since; until then the stored language is kept at close.
    bool languageStepReached_ = false;
    bool languageChosen_ = false;
};

// The data folder of an alias; the engine's error when the alias or its folder
// is missing.
QString GetAliasDataPath(const QString& alias);
// The data-location notice of a garden on a server, in a language: the server, port,
// database and user (never a password) and how its data are backed up.
QString serverLocationText(const db::ServerAddress& address, int languageIndex);

// The one main window of the program, set while it exists.
extern THovedForm* HovedForm;
