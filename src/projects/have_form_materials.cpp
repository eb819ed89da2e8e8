// The materials panel of the projects window: opening and closing it, adding,
// saving and deleting the current project's materials, and the project's total.
#include "data/dm.h"
#include "have_form.h"
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/db_text.h"
#include "kit/dialogs.h"
#include "kit/label.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "kit/panel.h"

#include <QLocale>

namespace {

// Button5's caption while the panel is closed ...
const kit::LanguageTexts kOpenMaterials{
    "Forbrug af materialer", "Usage of materials",   "Forbrug af materialer",
    "Forbrug af materialer", "Materialienverbrauch",
};

// ... and while it is open.
const kit::LanguageTexts kCloseMaterials{
    "Luk forbrug af materialer",       "Close materials",
    "Luk forbrug af materialer",       "Luk forbrug af materialer",
    "Materialienverbrauch schliessen",
};

const kit::LanguageTexts kDeleteMaterial{
    "Er du sikker på, at du vil slette ",
    "Are you sure, you want to delete ",
    "Er du sikker på, at du vil slette ",
    "Er du sikker på, at du vil slette ",
    "Sind Sie sicher, dass Sie diesen Materialen löschen möchten ",
};

// A number in the general format: at most 15 significant digits, the locale's
// decimal separator, no thousands separator, no trailing zeros ("36,5", "0").
QString generalNumberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// Keeps a table's bound controls still while it is walked, also when the walk fails.
class FrozenControls {
public:
    explicit FrozenControls(db::Table& table)
        : table_(table) {
        table_.disableControls();
    }
    ~FrozenControls() { table_.enableControls(); }
    FrozenControls(const FrozenControls&) = delete;
    FrozenControls& operator=(const FrozenControls&) = delete;

private:
    db::Table& table_;
};

} // namespace

// The button's caption is the panel's state: the opening text of the active
// language means closed, whichever letter a language file marks as its mnemonic.
void THaveForm::Button5Click() {
    const int language = languageIndex();
    const auto opening = kit::textFor(kOpenMaterials, language);
    if (opening && kit::withoutMnemonics(Button5->caption()) == kit::withoutMnemonics(*opening)) {
        Panel3->show();
        SpeedButton3->hide();
        DBText1->hide();
        Label13->hide();
        Button5->setCaption(*kit::textFor(kCloseMaterials, language));
        // Room for the new caption, from the resizer's font again.
        FormResize();
        ShowProjectTotal();
        return;
    }
    Panel3->hide();
    SpeedButton3->show();
    DBText1->show();
    Label13->show();
    if (opening) {
        Button5->setCaption(*opening);
        FormResize();
    }
    db::Table& materials = *DM->MaterialeTable;
    if (materials.isEditing())
        materials.post();
}

void THaveForm::Button6Click() {
    DBEdit3->setFocus();
    // A new material takes the current project's number and name through the link.
    DM->MaterialeTable->insert();
}

void THaveForm::Button7Click() {
    db::Table& materials = *DM->MaterialeTable;
    if (materials.isEditing())
        materials.post();
    ShowProjectTotal();
}

void THaveForm::Button8Click() {
    db::Table& materials = *DM->MaterialeTable;
    refuseWhenReadOnly(materials, materials.tableName());
    if (const auto before = kit::textFor(kDeleteMaterial, languageIndex())) {
        const QString name = materials.fieldByName(QStringLiteral("Materialer")).asString();
        if (kit::Dialogs::question(*before + name + QStringLiteral(" ?")))
            materials.remove();
    }
    ShowProjectTotal();
}

// What the current project's materials cost in all, shown in Label8. Computed only
// when the panel opens, after "Gem" and after "Slet materiale"; afterwards the last
// material is the current one.
void THaveForm::ShowProjectTotal() {
    db::Table& materials = *DM->MaterialeTable;
    double sum = 0;
    {
        FrozenControls frozen(materials);
        const db::Field& total = materials.fieldByName(QStringLiteral("Ialt"));
        materials.first();
        while (!materials.eof()) {
            sum += total.asFloat();
            materials.next();
        }
    }
    Label8->setCaption(generalNumberText(sum));
}

// The same total for the project that has just become current, read from the
// materials in view without moving through them; a new material not yet saved
// does not count.
void THaveForm::showTotalInView() {
    const db::Table& materials = *DM->MaterialeTable;
    double sum = 0;
    if (materials.isActive()) {
        const int total = materials.fieldByName(QStringLiteral("Ialt")).index();
        for (int row = 0; row < materials.rowCount(); ++row)
            if (!materials.isPendingRow(row) && !materials.rowValueUnreadable(row, total))
                sum += materials.rowValue(row, total).toDouble();
    }
    Label8->setCaption(generalNumberText(sum));
}
