#pragma once

#include "kit/close_rule.h"
#include "kit/form.h"

#include <QPointer>

namespace kit {
class Button;
class DBEdit;
class DBGrid;
class Edit;
class Label;
class Panel;
class RadioButton;
} // namespace kit

class TEasyFind;
class TQCustomLanguageSource;
class TQFormLocalizer;

// The plant-name catalogue: pairs of a Danish and a Latin name that the
// registration window offers for copying into a plant. The user finds an entry by
// typing part of either name (Enter steps to the next match), adds, corrects and
// deletes entries, and sees how many there are. Closing saves a change not saved
// with "Gem": a pending entry would otherwise surface in windows that cannot show
// it. A refused one keeps the window open (see kit::CloseRule::settleRow).
class TNavneForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which chooses the count text and the
    // delete question and translates the window.
    explicit TNavneForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TNavneForm() override;

    kit::Panel* Panel1;
    kit::Label* Label3;
    kit::Edit* Edit1;
    kit::RadioButton* RadioButton1;
    kit::RadioButton* RadioButton2;
    kit::Button* Button2;
    kit::Button* Button4;
    kit::Button* Button3;
    kit::Label* Label4;
    kit::Button* Button1;
    kit::Label* Label1;
    kit::DBEdit* DBEdit1;
    kit::Label* Label2;
    kit::DBEdit* DBEdit2;
    kit::DBGrid* DBGrid1;

    TEasyFind* EasyFind1;
    TQFormLocalizer* QFormLocalizer1;

    void FormShow();
    void Edit1Change();
    void Edit1KeyDown(int& key, Qt::KeyboardModifiers shift);
    void RadioButton1Click();
    void RadioButton2Click();
    void Button2Click(); // "Registrer ny plante"
    void Button4Click(); // "Gem"
    void Button3Click(); // "Slet plante"
    void Button1Click(); // "Luk plantenavne"
    void FormClose(kit::CloseAction& action);

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override { FormClose(action); }

private:
    void createControls();
    void setTabOrder();
    void connectHandlers();
    int languageIndex() const;
    void showCount();
    void searchBy(const QString& fieldName);
    void searchAgain();

    QPointer<TQCustomLanguageSource> languageSource_;
    kit::CloseRule closeRule_;
};
