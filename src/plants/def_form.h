#pragma once

#include "kit/close_rule.h"
#include "kit/form.h"

namespace kit {
class DBGrid;
class DBNavigator;
class Panel;
} // namespace kit

class TQCustomLanguageSource;
class TQFormLocalizer;

// The definitions window: the lists of plant families and plant types, each an
// editable grid with a navigator (insert, delete, post) in a panel of fixed width.
// A plant keeps the family and type as text, so nothing here changes a plant.
// Closing saves a row left pending in either list; a refused one keeps the window
// open (see kit::CloseRule::settleRow).
class TDefForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which translates the window.
    explicit TDefForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);

    kit::Panel* Panel1;
    kit::DBGrid* DBGrid1;
    kit::DBNavigator* DBNavigator1;
    kit::Panel* Panel2;
    kit::DBGrid* DBGrid2;
    kit::DBNavigator* DBNavigator2;

    TQFormLocalizer* QFormLocalizer1;

    void FormClose(kit::CloseAction& action);

protected:
    void formClose(kit::CloseAction& action) override { FormClose(action); }

private:
    kit::CloseRule familyRule_;
    kit::CloseRule typeRule_;
};
