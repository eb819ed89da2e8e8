// The main window's controls and menu, as designed (places in design pixels of the
// client area below the menu bar).
#include "hoved_form.h"
#include "kit/buttons.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/fonts.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/panel.h"
#include "kit/pictures_ahead.h"
#include "localize/form_resizer.h"

namespace {

// Builds the main window's fixed contents in code: a backdrop, a column of large buttons, a small
// group of controls that starts hidden, and the menu tree. Controls are created without their
// pictures; pictureFiles() lists the resource paths, and placePictures() later takes the pictures
// by those same paths and hands them to the controls. The steps share the window's member
// pointers, so createControls() has to run before placePictures(). Captions are Danish as written
// here.
const QColor kGreen(0, 128, 0);
const QColor kGrey(128, 128, 128);

// Both the list of files and the later lookup build their paths here, so the two strings agree:
// "baggrund.jpg" becomes ":/pictures/baggrund.jpg" on both sides. Names are read as Latin-1, so a
// picture file's name should stay plain ASCII.
QString picturePath(const char* name) {
    return QStringLiteral(":/pictures/") + QLatin1String(name);
}

// A large navigation button: green bold caption under its picture, hand cursor.
void makeLarge(kit::SpeedButton* button) {
    // Sets appearance only; place and caption come from the add() call, and the picture arrives
    // later in placePictures().
    button->setLayout(kit::SpeedButton::Layout::GlyphTop);
    button->setFont(
        kit::designFont(QStringLiteral("MS Sans Serif"), kit::pixelsToPoints(16), kit::Bold));
    button->setFontColor(kGreen);
    button->setCursor(Qt::PointingHandCursor);
}

} // namespace

// Places are left, top, width, height. Some controls overlap on purpose, so check the neighbours'
// rectangles before moving one: the caption at 169, 86 lies inside Image1, which spans 70 to 286
// across and 35 to 501 down.
void THovedForm::createControls() {
    // Gets no place of its own, because the Client alignment decides it.
    Image3 = add<kit::Image>({.name = "Image3"});
    Image3->setStretch(true);
    Image3->setAlign(kit::Align::Client);

    Image1 = add<kit::Image>({.name = "Image1", .at = {70, 35, 216, 466}});
    Image1->setStretch(true);

    RxLabel1 = add<kit::ShadowLabel>({.name = "RxLabel1", .at = {169, 86}});
    RxLabel1->setFont(
        kit::designFont(QStringLiteral("Times New Roman"), kit::pixelsToPoints(96), kit::Bold));
    RxLabel1->setFontColor(kGreen);
    RxLabel1->setShadowColor(kGrey);
    RxLabel1->setShadowSize(3);
    RxLabel1->setCaption(QStringLiteral("Verdalo"));

    // The four large buttons share left edge and size and step down by 90: tops at 230, 320, 410
    // and 500, each 66 high, which leaves gaps of 24. The numbers in the member names do not
    // follow this order; from the top they run 2, 1, 5, 4.
    SpeedButton2 = add<kit::SpeedButton>(
        {.name = "SpeedButton2", .at = {370, 230, 391, 66}, .text = "Planteoversigt"});
    makeLarge(SpeedButton2);
    SpeedButton1 = add<kit::SpeedButton>(
        {.name = "SpeedButton1", .at = {370, 320, 391, 66}, .text = "Registrering af planter"});
    makeLarge(SpeedButton1);
    SpeedButton5 = add<kit::SpeedButton>(
        {.name = "SpeedButton5", .at = {370, 410, 391, 66}, .text = "Haveanlæg"});
    makeLarge(SpeedButton5);
    SpeedButton4 = add<kit::SpeedButton>(
        {.name = "SpeedButton4", .at = {370, 500, 391, 66}, .text = "Afslut"});
    makeLarge(SpeedButton4);

    // The choice panel, closed at start.
    Label1 = add<kit::Label>({.name = "Label1", .at = {543, 330}, .text = "Redigering"});
    // This label, the combo box and SpeedButton3 lie within the rectangle of SpeedButton1 (370 to
    // 761 across, 320 to 386 down), so they would cover its face if they were visible from the
    // start. Code that shows them has to deal with that button too.
    Label1->hide();
    DBLookupComboBox1 =
        add<kit::DBLookupComboBox>({.name = "DBLookupComboBox1", .at = {540, 345, 196, 21}});
    DBLookupComboBox1->setListField(QStringLiteral("Plantenavn"));
    DBLookupComboBox1->hide();
    // Does not go through makeLarge(): at 22 high it has no room for a picture above a caption.
    SpeedButton3 = add<kit::SpeedButton>(
        {.name = "SpeedButton3", .at = {409, 344, 96, 22}, .text = "Ny plante"});
    SpeedButton3->hide();

    Sproget = add<kit::Label>({.name = "Sproget", .at = {80, 485}});
    Sproget->setFont(
        kit::designFont(QStringLiteral("MS Sans Serif"), kit::pixelsToPoints(13), kit::Bold));
    Sproget->setFontColor(kit::designGrey());
    Sproget->setCaption(QStringLiteral("Sproget"));

    Image2 = add<kit::Image>({.name = "Image2", .at = {865, 610, 120, 45}});
    Image2->setStretch(true);

    // The top of 0 is not where it ends up, since the Bottom alignment below moves it to the lower
    // edge.
    BottomPanel = add<kit::Panel>({.name = "BottomPanel", .at = {0, 0, 1016, 24}});
    BottomPanel->setBevelOuter(kit::Panel::Bevel::None);
    BottomPanel->setAlign(kit::Align::Bottom);
    // Runs last, when the controls above already exist.
    createJournalControls();
}

// The pictures in the order the window is painted, read while the controls are made.
QStringList THovedForm::pictureFiles() {
    QStringList files;
    // The same seven names appear in placePictures(); a picture that is added, renamed or dropped
    // has to change in both places.
    for (const char* name :
         {"baggrund.jpg", "fingerbol.png", "knap-oversigt.png", "knap-registrering.png",
          "knap-haveanlaeg.png", "knap-afslut.png", "sommerfugl.png"})
        files << picturePath(name);
    return files;
}

// Dereferences the controls directly, without a null check, so createControls() must have made
// them.
void THovedForm::placePictures(kit::PicturesAhead& pictures) {
    // Captures the caller's object by reference, which is fine because the lambda does not outlive
    // this call.
    const auto take = [&pictures](const char* name) { return pictures.take(picturePath(name)); };
    Image3->setPicture(take("baggrund.jpg"));
    Image1->setPicture(take("fingerbol.png"));
    SpeedButton2->setGlyph(take("knap-oversigt.png"));
    SpeedButton1->setGlyph(take("knap-registrering.png"));
    SpeedButton5->setGlyph(take("knap-haveanlaeg.png"));
    SpeedButton4->setGlyph(take("knap-afslut.png"));
    Image2->setPicture(take("sommerfugl.png"));
}

// Every menu and entry carries the letter of its keyboard mnemonic, unique within
// its menu; a language's name shares its letter between the built and the fixed entry.
void THovedForm::createMenu() {
    // Parents come before their entries, because .in takes the pointer assigned just above; moving
    // an entry ahead of its menu would pass an unset parent.
    MainMenu1 = add<kit::MainMenu>({.name = "MainMenu1"});

    Funktioner = add<kit::MenuItem>({.name = "Funktioner", .in = MainMenu1, .text = "&Funktioner"});
    Definitioner1 =
        add<kit::MenuItem>({.name = "Definitioner1", .in = Funktioner, .text = "&Definitioner"});
    Navne1 = add<kit::MenuItem>({.name = "Navne1", .in = Funktioner, .text = "&Navne"});
    // Takes P because Definitioner already has D. Letters in use in this menu are D, N, P, S, G,
    // U, E, L, I, O, K, V and A; a new entry needs another one.
    Dataplacering1 =
        add<kit::MenuItem>({.name = "Dataplacering1", .in = Funktioner, .text = "Data&placering"});
    Sikkerhedskopi1 = add<kit::MenuItem>(
        {.name = "Sikkerhedskopi1", .in = Funktioner, .text = "&Sikkerhedskopi"});
    Gendansikkerhedskopi1 = add<kit::MenuItem>(
        {.name = "Gendansikkerhedskopi1", .in = Funktioner, .text = "&Gendan sikkerhedskopi"});
    Udgifter1 = add<kit::MenuItem>({.name = "Udgifter1", .in = Funktioner, .text = "&Udgifter"});
    EksporterPlanter1 = add<kit::MenuItem>(
        {.name = "EksporterPlanter1", .in = Funktioner, .text = "&Eksporter planter"});
    EksporterAnlaeg1 = add<kit::MenuItem>(
        {.name = "EksporterAnlaeg1", .in = Funktioner, .text = "Eksporter an&læg"});
    ImporterPlanter1 = add<kit::MenuItem>(
        {.name = "ImporterPlanter1", .in = Funktioner, .text = "&Importer planter"});
    N2 = add<kit::MenuItem>({.name = "N2", .in = Funktioner, .text = "-"});
    Opgaver1 = add<kit::MenuItem>({.name = "Opgaver1", .in = Funktioner, .text = "&Opgaver"});
    Kalender1 = add<kit::MenuItem>({.name = "Kalender1", .in = Funktioner, .text = "&Kalender"});
    Dagbog1 = add<kit::MenuItem>({.name = "Dagbog1", .in = Funktioner, .text = "Ha&vens dagbog"});
    N1 = add<kit::MenuItem>({.name = "N1", .in = Funktioner, .text = "-"});
    Afslut1 = add<kit::MenuItem>({.name = "Afslut1", .in = Funktioner, .text = "&Afslut"});

    Sprog1 =
        add<kit::MenuItem>({.name = "Sprog1", .in = MainMenu1, .text = "&Sprog/Language/Sprache"});
    Dansk = add<kit::MenuItem>({.name = "Dansk", .in = Sprog1, .text = "&Dansk"});
    English = add<kit::MenuItem>({.name = "English", .in = Sprog1, .text = "&English"});
    Norsk = add<kit::MenuItem>({.name = "Norsk", .in = Sprog1, .text = "&Norsk"});
    Svensk = add<kit::MenuItem>({.name = "Svensk", .in = Sprog1, .text = "&Svensk"});
    // Takes T because Dansk has D and English has E.
    Deutsch = add<kit::MenuItem>({.name = "Deutsch", .in = Sprog1, .text = "Deu&tsch"});

    Emnerihjlp1 =
        add<kit::MenuItem>({.name = "Emnerihjlp1", .in = MainMenu1, .text = "&Emner i hjælp"});
    Help = add<kit::MenuItem>({.name = "Help", .in = Emnerihjlp1, .text = "&Hjælp"});
    Omskrmstrrelser1 = add<kit::MenuItem>(
        {.name = "Omskrmstrrelser1", .in = Emnerihjlp1, .text = "&Om skærmstørrelser"});
    Info = add<kit::MenuItem>({.name = "Info", .in = Emnerihjlp1, .text = "&Info"});

    // Sits directly in the menu bar, separate from Afslut1 inside Funktioner. Both can use A,
    // since letters need to be unique only within one menu.
    Afslut = add<kit::MenuItem>({.name = "Afslut", .in = MainMenu1, .text = "&Afslut"});

    // Attached after the whole tree has been built.
    setMenu(MainMenu1);
}
