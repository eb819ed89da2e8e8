/*
 * Builds the projects, overview and plant-name windows from fixed tables of positions, Danish
 * texts and field names. Each function fills a StandIn, binds its controls to the sources of the
 * global data module DM, and ends with finish(), which adds the localizer for the given language
 * source. DM is dereferenced while a window is being built, so a TDM has to exist before one is
 * created. standInWindows() only pairs section names with these functions; a window comes into
 * being when its function is called.
 */
#include "stand_in_windows.h"

#include "stand_in_builder.h"

namespace bench {

namespace {

using kit::DBDateEdit;
using kit::DBEdit;
using kit::DBMemo;

// The properties handed to each window's localizer. All three windows contain a grid, hence
// Columns beside Caption and Hint.
const QStringList kWithColumns{"Caption", "Hint", "Columns"};

// The materials panel of the projects window.
void materialsPanel(StandIn& w) {
    // The edits, the memo and the grid share this one source, so they all follow the same current
    // record.
    db::DataSource* materials = DM->MaterialeSource;
    auto* panel = w.add<kit::Panel>("Panel3", nullptr, {435, 2, 578, 724});
    w.add<kit::Button>("Button6", panel, {30, 35, 186, 31}, "Tilføj materiale");
    w.add<kit::Button>("Button7", panel, {30, 75, 186, 31}, "Gem");
    w.add<kit::Button>("Button8", panel, {30, 115, 186, 31}, "Slet materiale");
    w.field<DBEdit>("Label26", "Materiale", "DBEdit3", panel, {290, 40, 266, 21}, materials,
                    "Materialer");
    w.field<DBEdit>("Label27", "Antal", "DBEdit14", panel, {290, 85, 41, 21}, materials, "Antal");
    // Captions and field names cross here: the field Pris stands under "Stk. pris", while the
    // caption "Pris" on the next control belongs to the field Ialt. Match these controls by field
    // name, not by caption.
    w.field<DBEdit>("Label28", "Stk. pris", "DBEdit15", panel, {355, 85, 71, 21}, materials,
                    "Pris");
    w.field<DBEdit>("Label6", "Pris", "DBEdit2", panel, {450, 85, 106, 21}, materials, "Ialt");
    w.field<DBEdit>("Label25", "Forhandler", "DBEdit16", panel, {290, 135, 266, 21}, materials,
                    "Forhandler");
    w.field<DBMemo>("Label9", "Notater", "DBMemo2", panel, {25, 185, 531, 96}, materials,
                    "Notater");
    // With no titles given, the headings are the bare field names, so this grid shows Pris and
    // Ialt where the edits above say "Stk. pris" and "Pris".
    w.grid("DBGrid2", panel, {25, 295, 531, 396}, materials,
           {{"Materialer", nullptr},
            {"Antal", nullptr},
            {"Pris", nullptr},
            {"Forhandler", nullptr},
            {"Ialt", nullptr}});
    w.label("Label7", panel, 25, 700, "Haveanlægget har kostet i alt:");
    w.label("Label8", panel, 240, 700, "0");
    // An explicit hide is needed: Qt shows a child together with its parent unless the child was
    // hidden itself. The panel would otherwise cover the picture and the grid of the projects
    // window.
    panel->hide();
}

std::unique_ptr<QWidget> haveForm(TQCustomLanguageSource* source) {
    StandIn w("HaveForm", "Haveanlæg", 1016, 731);
    db::DataSource* projects = DM->HaveSource;
    w.field<DBEdit>("Label4", "Betegnelse", "DBEdit1", nullptr, {10, 30, 401, 21}, projects,
                    "Arbejdet");
    w.field<DBEdit>("Label10", "Placering", "DBEdit5", nullptr, {10, 75, 401, 21}, projects,
                    "Placering");
    w.field<DBDateEdit>("Label2", "Påbegyndt", "DBDateEdit1", nullptr, {10, 120, 121, 21}, projects,
                        "Datostart");
    w.field<DBDateEdit>("Label3", "Afsluttet", "DBDateEdit2", nullptr, {160, 120, 121, 21},
                        projects, "Datoslut");
    // Bound by hand instead of through field(), because a check box carries its own caption and
    // needs no label above it.
    auto* planned = w.add<kit::DBCheckBox>("DBCheckBox1", nullptr, {300, 120, 95, 17}, "Planlagt");
    planned->setDataSource(projects);
    planned->setDataField("Planlagt");
    w.field<DBEdit>("Label1", "Kategori", "DBEdit4", nullptr, {10, 160, 401, 21}, projects,
                    "Kategori");
    w.field<DBMemo>("Label5", "Notater", "DBMemo1", nullptr, {10, 205, 401, 266}, projects,
                    "Notater");
    w.add<kit::SpeedButton>("SpeedButton3", nullptr, {437, 4, 106, 24}, "Hent billede");
    w.add<kit::DBText>("DBText1", nullptr, {911, 10, 65, 17});
    // Starts just past the right edge of DBText1 (911 + 65 = 976), so the two read as one line.
    w.label("Label13", nullptr, 978, 9, ".jpg");
    auto* box = w.add<kit::ScrollBox>("ScrollBox1", nullptr, {435, 30, 571, 376});
    w.add<kit::Image>("Image1", box, {0, 0, 100, 100});
    // A title is given only where the heading differs from the field name, as with Arbejdet, shown
    // as "Betegnelse"; the null entries fall back on the field name.
    w.grid("DBGrid1", nullptr, {435, 415, 571, 261}, projects,
           {{"Regnr", "Regnr."},
            {"Arbejdet", "Betegnelse"},
            {"Placering", nullptr},
            {"Kategori", nullptr},
            {"Datostart", "Startdato"},
            {"Datoslut", "Slutdato"},
            {"Planlagt", nullptr},
            {"Pris", nullptr}});
    // Positions inside a panel count from the panel's corner: Button4 at (20, 195) lies at (30,
    // 680) on the form.
    auto* buttons = w.add<kit::Panel>("Panel2", nullptr, {10, 485, 185, 241});
    w.add<kit::Button>("Button1", buttons, {20, 20, 141, 25}, "Ny registrering");
    w.add<kit::Button>("Button2", buttons, {20, 60, 141, 25}, "Gem");
    w.add<kit::Button>("Button3", buttons, {20, 100, 141, 25}, "Slet");
    w.add<kit::Button>("Button9", buttons, {20, 140, 141, 26}, "Udskriv");
    w.add<kit::Button>("Button4", buttons, {20, 195, 141, 30}, "Afslut");
    auto* filters = w.add<kit::Panel>("Panel1", nullptr, {225, 485, 186, 241});
    w.add<kit::RadioButton>("RadioButton1", filters, {15, 12}, "Planlagte arbejder");
    w.add<kit::RadioButton>("RadioButton2", filters, {15, 36}, "Afsluttede arbejder");
    w.add<kit::RadioButton>("RadioButton3", filters, {15, 60}, "Vis alle");
    w.add<kit::Button>("Button5", filters, {15, 195, 156, 31}, "Forbrug af materialer");
    // Added after the scroll box and the grid, since Qt stacks later siblings above earlier ones:
    // the panel spans 435 to 1013 across and 2 to 726 down, over both of them.
    materialsPanel(w);
    // A dialog takes up no room on the form, so its place is left empty.
    w.add<kit::OpenDialog>("OpenDialog1", nullptr, {});
    return w.finish(kWithColumns, source);
}

std::unique_ptr<QWidget> oversigtForm(TQCustomLanguageSource* source) {
    StandIn w("OversigtForm", "Oversigt", 1016, 731);
    auto* panel = w.add<kit::Panel>("Panel1", nullptr, {0, 0, 191, 731});
    // The docked panel is 191 wide; the grid and the memo start at 195, which leaves a gap of 4,
    // and reach the form's right edge at 195 + 821 = 1016.
    panel->setAlign(kit::Align::Left);
    auto* search = w.add<kit::GroupBox>("GroupBox1", panel, {10, 10, 171, 121}, "Søgning");
    w.label("Label1", search, 10, 25, "Plantenavn");
    w.add<kit::Edit>("Edit1", search, {10, 40, 151, 21});
    w.label("Label2", search, 10, 70, "Latinske navn");
    w.add<kit::Edit>("Edit2", search, {10, 85, 151, 21});
    auto* selection = w.add<kit::GroupBox>("GroupBox2", panel, {10, 140, 171, 251}, "Selektering");
    w.label("Label4", selection, 10, 25, "Plantefamilie");
    // Only the list side is set, for this box and the plant types below: they offer values to
    // select by and are not bound to a field of the plants.
    auto* families =
        w.add<kit::DBLookupComboBox>("DBLookupComboBox1", selection, {10, 40, 151, 21});
    families->setListSource(DM->FamilieSource);
    families->setListField("Familie");
    w.label("Label3", selection, 10, 75, "Plantetype");
    auto* types = w.add<kit::DBLookupComboBox>("DBLookupComboBox2", selection, {10, 90, 151, 21});
    types->setListSource(DM->TypeSource);
    types->setListField("Plantetype");
    w.label("Label5", selection, 10, 125, "Plantet i perioden");
    // Both date edits belong to the single label above them, one for each end of the period.
    w.add<kit::DateEdit>("DateEdit1", selection, {10, 140, 151, 21});
    w.add<kit::DateEdit>("DateEdit2", selection, {10, 175, 151, 21});
    w.add<kit::RadioButton>("RadioButton1", selection, {55, 220, 61, 17}, "Vis alle");
    // Made with add() because label() passes only left and top, and this label has a fixed width
    // and height.
    w.add<kit::Label>("Label6", panel, {10, 450, 171, 21}, "0");
    w.add<kit::Button>("Button2", panel, {15, 630, 161, 36}, "Udskriv");
    w.add<kit::Button>("Button1", panel, {15, 685, 161, 36}, "Luk oversigt");
    // Titles replace field names that are spelled without Danish letters or with underscores:
    // Stoerrelse becomes "Størrelse", Omplantning_1 becomes "Omplantning 1". The list has 23
    // columns, which makes this the widest grid of the three windows. grid() returns the control,
    // so read-only can be set in the same statement.
    w.grid("DBGrid1", nullptr, {195, 0, 821, 561}, DM->PlanteSource,
           {{"Regnr", "Regnr."},
            {"Plantenavn", nullptr},
            {"Latin", nullptr},
            {"Antal", nullptr},
            {"Plantetype", nullptr},
            {"Familie", "Plantefamilie"},
            {"Lysforhold", nullptr},
            {"Jordbund", nullptr},
            {"Stoerrelse", "Størrelse"},
            {"Blomster", nullptr},
            {"Blomstring", nullptr},
            {"Plantning", nullptr},
            {"Vanding", nullptr},
            {"Goedning", "Gødning"},
            {"Placering", nullptr},
            {"Plantet", nullptr},
            {"Omplantning_1", "Omplantning 1"},
            {"Omplantning_2", "Omplantning 2"},
            {"Omplantning_3", "Omplantning 3"},
            {"Omplantning_4", "Omplantning 4"},
            {"Fjernet", nullptr},
            {"Erhvervet_fra", "Erhvervet fra"},
            {"Pris", nullptr}})
        ->setReadOnly(true);
    // Bound by hand because field() would add a label, and this memo has none. It shares the
    // grid's source and so shows the notes of the current plant.
    auto* notes = w.add<kit::DBMemo>("DBMemo1", nullptr, {195, 565, 821, 166});
    notes->setDataSource(DM->PlanteSource);
    notes->setDataField("Notater");
    notes->setReadOnly(true);
    return w.finish(kWithColumns, source);
}

std::unique_ptr<QWidget> navneForm(TQCustomLanguageSource* source) {
    StandIn w("NavneForm", "Plantenavne", 671, 433);
    auto* panel = w.add<kit::Panel>("Panel1", nullptr, {0, 0, 226, 433});
    panel->setAlign(kit::Align::Left);
    w.label("Label3", panel, 15, 15, "Find plante");
    w.add<kit::Edit>("Edit1", panel, {15, 35, 191, 21});
    w.add<kit::RadioButton>("RadioButton1", panel, {20, 70, 113, 17}, "Dansk navn");
    w.add<kit::RadioButton>("RadioButton2", panel, {20, 100, 113, 17}, "Latinsk navn");
    w.add<kit::Button>("Button2", panel, {20, 160, 181, 36}, "Registrer ny plante");
    w.add<kit::Button>("Button4", panel, {20, 210, 181, 36}, "Gem");
    w.add<kit::Button>("Button3", panel, {20, 260, 181, 36}, "Slet plante");
    w.add<kit::Label>("Label4", panel, {20, 330, 181, 21}, "0");
    w.add<kit::Button>("Button1", panel, {20, 375, 181, 36}, "Luk plantenavne");
    // Both edits and the grid below use NavneSource, so the edits show the grid's current row.
    // Only the grid is set read-only.
    w.field<DBEdit>("Label1", "Dansk navn", "DBEdit1", nullptr, {245, 25, 406, 21}, DM->NavneSource,
                    "Navn");
    w.field<DBEdit>("Label2", "Latinsk navn", "DBEdit2", nullptr, {245, 70, 406, 21},
                    DM->NavneSource, "Latin");
    w.grid("DBGrid1", nullptr, {245, 110, 406, 301}, DM->NavneSource,
           {{"Navn", nullptr}, {"Latin", nullptr}})
        ->setReadOnly(true);
    return w.finish(kWithColumns, source);
}

} // namespace

const std::vector<lngtemplate::TemplateWindow>& standInWindows() {
    static const std::vector<lngtemplate::TemplateWindow> windows = {
        {QStringLiteral("HaveForm"), haveForm},
        {QStringLiteral("OversigtForm"), oversigtForm},
        {QStringLiteral("NavneForm"), navneForm},
    };
    return windows;
}

} // namespace bench
