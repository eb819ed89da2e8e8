#pragma once

#include "journal_lists.h"
#include "kit/control.h"
#include "kit/form.h"

#include <QTableWidget>
#include <vector>

namespace db {
class Table;
}
namespace kit {
class Button;
class Label;
} // namespace kit

class TFormResizer;
class TQCustomLanguageSource;
class TQFormLocalizer;

namespace journal {

// A plant as a list of plants shows it: its number and its name.
struct ShownPlant {
    int regnr = 0;
    QString name;
};

// The plants a table's view lets through (its filter in force), in its order.
std::vector<ShownPlant> shownPlants(const db::Table& plants);

// The journal entries of the given plants, newest first (by date, then the later
// entry first), each with its plant named: date, plant, kind, text, amount with its
// unit. The title is "Dagbog", the sub-title says whose entries they are.
ShownList plantsJournalList(const db::Table& journal, const std::vector<ShownPlant>& plants);

// A read-only list of rows as a ShownList holds them.
class ListGrid : public QTableWidget, public kit::Control<ListGrid> {
    Q_OBJECT
    KIT_CONTROL_PROPERTIES

public:
    explicit ListGrid(QWidget* parent = nullptr);
    // The headings, the rows and the columns' widths in design pixels.
    void showList(const ShownList& list, const std::vector<int>& widths);
};

} // namespace journal

// The journal of the plants the overview shows: every entry of those plants, newest
// first, with its plant named; printed and exported as the journal of one plant is.
class TPlanterDagbogForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which translates the window.
    TPlanterDagbogForm(TQCustomLanguageSource* source, std::vector<journal::ShownPlant> plants,
                       QWidget* parent = nullptr);
    ~TPlanterDagbogForm() override;

    static const QSize kDesignSize; // of the client area

    kit::Label* Label1; // how many plants and entries
    journal::ListGrid* ListGrid1;
    kit::Button* Button1; // "Udskriv"
    kit::Button* Button2; // "Eksporter"
    kit::Button* Button3; // "Luk"

    TQFormLocalizer* QFormLocalizer1;
    TFormResizer* FormResizer1;

    void FormShow();
    void FormResize();
    void Button1Click();
    void Button2Click();

    const journal::ShownList& list() const { return list_; }

protected:
    void formShow() override { FormShow(); }
    void formResize() override { FormResize(); }

private:
    void createControls();

    std::vector<journal::ShownPlant> plants_;
    journal::ShownList list_;
};

// Shows the journal of the plants the plants table's view lets through, once the
// journal's tables are open; their error when they cannot be.
void showPlantsJournal(TQCustomLanguageSource* source, QWidget* parent);
