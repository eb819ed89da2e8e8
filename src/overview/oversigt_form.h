#pragma once

#include "kit/close_rule.h"
#include "kit/form.h"
#include "kit/types.h"
#include "shown_order_search.h"

#include <QPointer>

namespace kit {
class Button;
class CheckBox;
class DateEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class Edit;
class GridShape;
class GroupBox;
class Label;
class Panel;
class RadioButton;
} // namespace kit

class TEasyFind;
class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

// The plant overview: every plant with all its fields in a grid, the current
// plant's notes below it, and a panel to search by plant or Latin name as the
// user types (Enter steps to the next match; with "Filtrer" the list narrows to
// the matching plants instead), to select one family, one plant
// type or a planting period, and to count the plants selected. A double-click
// or Enter on a row opens the registration window on that plant. Ctrl+P prints
// the list and Ctrl+F goes to the plant-name search. "Dagbog" opens the journal
// entries of the plants selected, newest first.
//
// The selection is the filter of the shared plants table, so it stays in force
// after the window closes (the main window's plant list shows only the selected
// plants) until the overview's next show step clears it.
class TOversigtForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which chooses the count text's
    // language on show and translates the window.
    explicit TOversigtForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TOversigtForm() override;

    // The window's outer size as designed.
    static const QSize kDesignSize;

    kit::Panel* Panel1;
    kit::GroupBox* GroupBox1;
    kit::Label* Label1;
    kit::Edit* Edit1;
    kit::Label* Label2;
    kit::Edit* Edit2;
    kit::CheckBox* CheckBox1; // "Filtrer": the searches narrow the list
    kit::GroupBox* GroupBox2;
    kit::Label* Label4;
    kit::DBLookupComboBox* DBLookupComboBox1;
    kit::Label* Label3;
    kit::DBLookupComboBox* DBLookupComboBox2;
    kit::Label* Label5;
    kit::DateEdit* DateEdit1;
    kit::DateEdit* DateEdit2;
    kit::RadioButton* RadioButton1;
    kit::Label* Label6;
    kit::Button* Button2;
    kit::Button* Button1;
    kit::Button* Button3; // "Dagbog": the journal of the plants shown
    kit::DBGrid* DBGrid1;
    kit::DBMemo* DBMemo1;

    TEasyFind* EasyFind1;
    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    // The order, columns and widths the user gives the grid, kept for the next opening.
    kit::GridShape* gridShape() const { return gridShape_; }

    // Window events.
    void FormCreate();
    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormResize();

    // Searching.
    void Edit1Change();
    void Edit2Change();
    void Edit1Enter();
    void Edit2Enter();
    void Edit1KeyDown(int& key, Qt::KeyboardModifiers shift);
    void Edit2KeyDown(int& key, Qt::KeyboardModifiers shift);
    void CheckBox1Click();

    // Selections.
    void DBLookupComboBox1Click(); // a family chosen
    void DBLookupComboBox2Click(); // a plant type chosen
    void DateEdit1Exit();
    void DateEdit2Change();
    void RadioButton1Click(); // "Vis alle"

    void DBGrid1DblClick();
    void Button2Click(); // "Udskriv"
    void Button1Click(); // "Luk oversigt"
    void Button3Click(); // "Dagbog"

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override { FormClose(action); }
    void formResize() override { FormResize(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createSearchControls();
    void createSelectionControls();
    void createPlantControls();
    void setTabOrder();
    void connectHandlers();
    void connectShortcuts();

    int languageIndex() const;
    void showCount(int languageIndex);
    void search(const QString& fieldName, const QString& key);
    // With "Filtrer": the list narrowed to the plants whose field holds the key, all
    // plants for an empty key; the other search edit is emptied.
    void filterBySearch(kit::Edit* edit);
    void narrowOnEntering(kit::Edit* edit);
    // Whether the filter in force is the one a search edit set.
    bool searchFilterInForce() const;
    void findNextOnEnter(int& key);
    void showAllPlants();
    void leaveSelectionForSearch();
    void keepTextsWhole();

    QPointer<TQCustomLanguageSource> languageSource_;
    kit::GridShape* gridShape_ = nullptr;
    overview::ShownOrderSearch shownOrderSearch_;
    kit::CloseRule closeRule_;
    // The search edit last typed in, and the filter its text set with "Filtrer".
    kit::Edit* lastSearched_ = nullptr;
    QString searchFilter_;
    bool buildAheadOnPaint_ = false;
};
