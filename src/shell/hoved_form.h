#pragma once

#include "kit/form.h"
#include "kit/types.h"

namespace kit {
class DBLookupComboBox;
class Image;
class Label;
class MainMenu;
class MenuItem;
class Panel;
class ShadowLabel;
class SpeedButton;
} // namespace kit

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

    kit::MainMenu* MainMenu1;
    kit::MenuItem* Funktioner;
    kit::MenuItem* Definitioner1;
    kit::MenuItem* Navne1;
    kit::MenuItem* Dataplacering1;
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
    void AfslutClick();

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override { FormClose(action); }
    void formResize() override { FormResize(); }

private:
    void createControls();
    void createMenu();
    void createLanguageSource();
    void connectHandlers();

    void setChoicePanelOpen(bool open);
    void plantChosen();
    void linkDataModule();
    void storeSettings();
    int activeLanguageIndex() const;
};

// The one main window of the program, set while it exists.
extern THovedForm* HovedForm;
