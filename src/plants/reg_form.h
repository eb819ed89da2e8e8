#pragma once

#include "kit/close_rule.h"
#include "kit/db_navigator.h"
#include "kit/form.h"
#include "kit/types.h"

#include <QPointer>

namespace kit {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBText;
class GroupBox;
class Image;
class Label;
class OpenDialog;
class ScrollBox;
class SpeedButton;
} // namespace kit

class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

// The plant registration window: every field of the plants table's current plant,
// the catalogue pick list that copies a catalogue entry's two names into the plant,
// the plant's picture with "Hent billede" and the viewer, and deleting the plant.
// It has no navigation of its own. "Luk" and the close box save or drop a new plant
// by the name and quantity rules of FormClose; the two paths differ on purpose.
class TRegForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which chooses the messages' language
    // and translates the window.
    explicit TRegForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TRegForm() override;

    kit::GroupBox* GroupBox1;
    kit::DBLookupComboBox* DBLookupComboBox3;
    kit::SpeedButton* SpeedButton1;
    kit::SpeedButton* SpeedButton3;
    kit::SpeedButton* SpeedButton4; // "Dagbog"
    kit::DBText* DBText1;
    kit::Label* Label13;
    kit::Label* Label1;
    kit::DBEdit* DBEdit1;
    kit::Label* Label14;
    kit::DBEdit* DBEdit12;
    kit::Label* Label2;
    kit::DBEdit* DBEdit2;
    kit::Label* Label24;
    kit::DBLookupComboBox* DBLookupComboBox1;
    kit::Label* Label3;
    kit::DBLookupComboBox* DBLookupComboBox2;
    kit::Label* Label11;
    kit::DBEdit* DBEdit4;
    kit::Label* Label6;
    kit::DBEdit* DBEdit5;
    kit::Label* Label5;
    kit::DBEdit* DBEdit6;
    kit::Label* Label4;
    kit::DBEdit* DBEdit7;
    kit::Label* Label7;
    kit::DBEdit* DBEdit13;
    kit::Label* Label23;
    kit::DBEdit* DBEdit8;
    kit::Label* Label8;
    kit::DBEdit* DBEdit9;
    kit::Label* Label9;
    kit::DBEdit* DBEdit10;
    kit::Label* Label10;
    kit::DBEdit* DBEdit11;
    kit::Label* Label15;
    kit::DBDateEdit* DBDateEdit1;
    kit::Label* Label22;
    kit::DBEdit* DBEdit20;
    kit::Label* Label20;
    kit::DBDateEdit* DBDateEdit2;
    kit::Label* Label16;
    kit::DBDateEdit* DBDateEdit3;
    kit::Label* Label17;
    kit::DBDateEdit* DBDateEdit4;
    kit::Label* Label18;
    kit::DBDateEdit* DBDateEdit5;
    kit::Label* Label21;
    kit::DBEdit* DBEdit19;
    kit::ScrollBox* ScrollBox1;
    kit::Image* Image1;
    kit::Label* Label12;
    kit::DBMemo* DBMemo1;
    kit::DBNavigator* DBNavigator1;
    kit::SpeedButton* SpeedButton2;

    kit::OpenDialog* OpenDialog1;
    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    // Window events.
    void FormCreate();
    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormResize();

    void SpeedButton1Click(); // "Indsæt plante"
    void SpeedButton2Click(); // "Luk"
    void SpeedButton3Click(); // "Hent billede"
    void SpeedButton4Click(); // "Dagbog"
    void Image1Click();
    void DBNavigator1Click(kit::DBNavigator::Button button);

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override { FormClose(action); }
    void formResize() override { FormResize(); }

private:
    void createControls();
    void createFieldControls();
    void createPictureControls();
    void setTabOrder();
    void connectHandlers();
    void loadPicture();
    int languageIndex() const;

    QPointer<TQCustomLanguageSource> languageSource_;
    kit::CloseRule closeRule_;
    int deletingRegnr_ = 0; // the plant the navigator is deleting
};
