/*
 * Lets the user match each column of a foreign file to a plant field and gives the result back as
 * field names by column position. A caller fills the window through setFile, which offers the
 * importable fields in the grid and preselects the guessed ones, and can then read the choices
 * through mapping. The choices live in the grid alone; the form keeps no copy of them. Continuing
 * accepts the window only when some column is matched to the plant name, while the cancel button
 * and Escape both reject it.
 */
#include "kolonne_form.h"

#include "column_grid.h"
#include "kit/buttons.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/language.h"
#include "localize/form_localizer.h"
#include "plant_import.h"

#include <QKeyEvent>

namespace {

const kit::LanguageTexts kLeftOut = {"(springes over)", "(skipped)", "(hoppes over)",
                                     "(hoppas över)", "(übersprungen)"};
const kit::LanguageTexts kFieldRow = {"Felt", "Field", "Felt", "Fält", "Feld"};
const kit::LanguageTexts kNameNeeded = {
    "Vælg den kolonne, der holder plantens navn.", "Choose the column that holds the plant name.",
    "Velg kolonnen som inneholder plantens navn.", "Välj kolumnen som innehåller växtens namn.",
    "Wählen Sie die Spalte, die den Pflanzennamen enthält."};

} // namespace

TKolonneForm::TKolonneForm(TQCustomLanguageSource* source, QWidget* parent)
    : kit::Form(parent) {
    setObjectName(QStringLiteral("KolonneForm"));
    setCaption(QStringLiteral("Importer planter"));
    setPosition(kit::Position::ScreenCenter);
    setBorderIcons(kit::SystemMenu);
    setClientSize(700, 420);
    // Room for the text in three lines, a row of the preview and the buttons.
    setMinimumSize(520, 320);

    Label1 = add<kit::Label>({.name = "Label1", .at = {10, 8, 680, 44}});
    Label1->setAutoSize(false);
    Label1->setWordWrap(true);
    Label1->setGeometry(10, 8, 680, 44); // as placed: fitting it to no text shrank it
    Label1->setCaption(QStringLiteral(
        "Filen er ikke skrevet af Verdalo. Vælg for hver kolonne i filen det felt, den skal læses "
        "ind i. Nedenfor ses filens første rækker."));
    StringGrid1 = add<exchange::ColumnGrid>({.name = "StringGrid1", .at = {10, 56, 680, 309}});
    // Beside the buttons, in two lines where the window is narrow.
    Label2 = add<kit::Label>({.name = "Label2", .at = {10, 387, 460, 32}});
    Label2->setAutoSize(false);
    Label2->setWordWrap(true);
    Label2->setGeometry(10, 387, 460, 32);
    Button1 = add<kit::Button>({.name = "Button1", .at = {480, 380, 100, 28}, .text = "Fortsæt"});
    Button1->setDefault(true);
    Button2 = add<kit::Button>({.name = "Button2", .at = {590, 380, 100, 28}, .text = "Annuller"});

    // The grid takes what the window gains; the text and the buttons keep their edges.
    Label1->setAnchors(kit::AnchorLeft | kit::AnchorTop | kit::AnchorRight);
    StringGrid1->setAnchors(kit::AnchorLeft | kit::AnchorTop | kit::AnchorRight |
                            kit::AnchorBottom);
    Label2->setAnchors(kit::AnchorLeft | kit::AnchorRight | kit::AnchorBottom);
    Button1->setAnchors(kit::AnchorRight | kit::AnchorBottom);
    Button2->setAnchors(kit::AnchorRight | kit::AnchorBottom);
    QFormLocalizer1 = placeFormLocalizer(this, {"Caption", "Hint"}, source);

    kit::connect(Button1, &kit::Button::clicked, this, &TKolonneForm::Button1Click);
    kit::connect(Button2, &kit::Button::clicked, this, &TKolonneForm::Button2Click);
}

TKolonneForm::~TKolonneForm() = default;

void TKolonneForm::setFile(const QStringList& header,
                           const std::vector<std::pair<int, QStringList>>& rows,
                           const QStringList& guessed, const QString& encoding) {
    Label2->setCaption(encoding);
    const int language = kit::interfaceLanguage();
    // The first choice carries an empty field name, the value a ColumnMapping uses for a column
    // left out, so the grid's answer can go to the check as it stands.
    std::vector<exchange::ColumnGrid::Choice> choices{
        {QString(), kit::textInInterfaceLanguage(kLeftOut)}};
    // The field's own name is the value and its title is only what the user sees, so the mapping
    // does not depend on the interface language.
    for (const QString& field : exchange::importableFields())
        choices.push_back({field, exchange::fieldTitle(field, language)});
    StringGrid1->setColumns(header, rows, choices, kit::textInInterfaceLanguage(kFieldRow));
    // Comes after setColumns because the guessed names refer, by position, to the columns and
    // choices given there.
    StringGrid1->setMapping(guessed);
    if (!header.isEmpty())
        StringGrid1->setFocus();
}

QStringList TKolonneForm::mapping() const {
    return StringGrid1->mapping();
}

void TKolonneForm::Button1Click() {
    // Tests the field name, not its translated title. With {"Familie", ""} the warning is shown
    // and the window stays open; with {"Familie", "Plantenavn"} it is accepted.
    if (!mapping().contains(QStringLiteral("Plantenavn"))) {
        kit::warn(kNameNeeded, kit::interfaceLanguage());
        return;
    }
    accept();
}

void TKolonneForm::Button2Click() {
    reject();
}

void TKolonneForm::keyPressEvent(QKeyEvent* event) {
    // Unlike the program's other windows, this one only asks and changes nothing:
    // Escape is "Annuller".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Returning here keeps the key from the base class, so Escape is answered once. Escape
        // with a modifier key held goes to the base class like other keys.
        Button2Click();
        return;
    }
    kit::Form::keyPressEvent(event);
}
