#pragma once

#include "kit/close_rule.h"
#include "kit/form.h"
#include "kit/types.h"

#include <QPointer>

namespace kit {
class Button;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class GridShape;
class DBMemo;
class DBText;
class Image;
class Label;
class OpenDialog;
class Panel;
class RadioButton;
class ScrollBox;
class SpeedButton;
} // namespace kit

namespace db {
class Table;
}

class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

// The garden projects window: the projects table's current project in bound
// controls, the editable project list (the only place a project's price is
// entered), the three filters, the project's picture with "Hent billede" and the
// viewer, and the materials panel Panel3 with the current project's materials and
// what the project has cost in all; the picture and the total follow the current
// project. Closing saves the project by the name rule of FormClose; a new project
// without a name gives its number back.
class THaveForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which chooses the messages' language
    // and translates the window.
    explicit THaveForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~THaveForm() override;

    // The window's outer size as designed.
    static const QSize kDesignSize;

    kit::Label* Label4;
    kit::DBEdit* DBEdit1;
    kit::Label* Label10;
    kit::DBEdit* DBEdit5;
    kit::Label* Label2;
    kit::DBDateEdit* DBDateEdit1;
    kit::Label* Label3;
    kit::DBDateEdit* DBDateEdit2;
    kit::DBCheckBox* DBCheckBox1;
    kit::Label* Label1;
    kit::DBEdit* DBEdit4;
    kit::Label* Label5;
    kit::DBMemo* DBMemo1;
    kit::SpeedButton* SpeedButton3;
    kit::SpeedButton* SpeedButton4; // "Dagbog"
    kit::DBText* DBText1;
    kit::Label* Label13;
    kit::ScrollBox* ScrollBox1;
    kit::Image* Image1;
    kit::DBGrid* DBGrid1;
    kit::Panel* Panel2;
    kit::Button* Button1;
    kit::Button* Button2;
    kit::Button* Button3;
    kit::Button* Button9;
    kit::Button* Button4;
    kit::Panel* Panel1;
    kit::RadioButton* RadioButton1;
    kit::RadioButton* RadioButton2;
    kit::RadioButton* RadioButton3;
    kit::Button* Button5;

    // The materials panel.
    kit::Panel* Panel3;
    kit::Button* Button6;
    kit::Button* Button7;
    kit::Button* Button8;
    kit::Label* Label26;
    kit::DBEdit* DBEdit3;
    kit::Label* Label27;
    kit::DBEdit* DBEdit14;
    kit::Label* Label28;
    kit::DBEdit* DBEdit15;
    kit::Label* Label6;
    kit::DBEdit* DBEdit2;
    kit::Label* Label25;
    kit::DBEdit* DBEdit16;
    kit::Label* Label9;
    kit::DBMemo* DBMemo2;
    kit::DBGrid* DBGrid2;
    kit::Label* Label7;
    kit::Label* Label8;

    kit::OpenDialog* OpenDialog1;
    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    // Window events.
    void FormCreate();
    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormResize();

    void Button1Click(); // "Ny registrering"
    void Button2Click(); // "Gem"
    void Button3Click(); // "Slet"
    void Button4Click(); // "Afslut"
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void SpeedButton3Click(); // "Hent billede"
    void SpeedButton4Click(); // "Dagbog"
    void Image1Click();
    void Button9Click(); // "Udskriv"

    // The materials panel.
    void Button5Click(); // opens or closes it
    void Button6Click(); // "Tilføj materiale"
    void Button7Click(); // "Gem"
    void Button8Click(); // "Slet materiale"

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override { FormClose(action); }
    void formResize() override { FormResize(); }

private:
    void createControls();
    void createProjectControls();
    void createButtonPanels();
    void createMaterialsPanel();
    void setTabOrder();
    void placeTotalBesideItsCaption();
    void keepCaptionsWhole();
    void connectHandlers();
    void connectPrintShortcut();
    int languageIndex() const;

    // Throws the engine's read-only error when `data`'s folder can only be browsed.
    static void refuseWhenReadOnly(const db::Table& data, const QString& table);
    void applyFilter(const QString& expression);
    void discardPendingChanges();
    void dropUntouchedNewProject();
    void ShowProjectTotal();
    // The picture and the total shown are those of the current project.
    void followCurrentProject();
    void showTotalInView();
    void showPictureOfCurrentProject();

    QPointer<TQCustomLanguageSource> languageSource_;
    kit::CloseRule closeRule_;
    kit::GridShape* gridShape_ = nullptr; // the grid's order, columns and widths

    // The project whose picture and total are shown.
    struct ShownProject {
        QString regnr;
        QString name;
        bool operator==(const ShownProject&) const = default;
    };
    ShownProject shown_;
    QString shownPicture_;
    bool pictureFailureReported_ = false;
};
