// What a screen reader hears for a window's controls: labels name the control they
// stand at, buttons their caption or hint, grids and pictures their own texts, all
// in the interface language.
#include "kit/buttons.h"
#include "kit/control_names.h"
#include "kit/edit.h"
#include "kit/form.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/language.h"
#include "kit/panel.h"
#include "kit_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

QString heard(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("<none>");
}

QAccessible::Role roleOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

// Restores the interface language a test changed.
struct InLanguage {
    explicit InLanguage(int index) { kit::setInterfaceLanguage(index); }
    // Goes back to -1, not to the language that was set before, so these objects must not be
    // nested. As a destructor it also runs when a failed ASSERT leaves the block early.
    ~InLanguage() { kit::setInterfaceLanguage(-1); }
};

// A small registration-like window: labels above and beside their controls, a
// label standing apart, a grid, buttons with and without captions, a picture.
class Window : public kit::Form {
public:
    // The positions are part of the test, since a label finds its control by where it stands.
    // Moving a control here can change the names expected below.
    Window() {
        auto* panel = add<kit::Panel>({.name = "Panel1", .at = {0, 0, 600, 400}});
        name = add<kit::Label>(
            {.name = "Label1", .in = panel, .at = {15, 65, 0, 0}, .text = "Plantenavn"});
        // Both edits of this row have their top at 80, so the row alone does not decide: each
        // belongs to the label with the same left edge, 15 or 360.
        nameEdit = add<kit::Edit>({.name = "Edit1", .in = panel, .at = {15, 80, 336, 21}});
        count = add<kit::Label>(
            {.name = "Label14", .in = panel, .at = {360, 65, 0, 0}, .text = "Antal"});
        countEdit = add<kit::Edit>({.name = "Edit2", .in = panel, .at = {360, 80, 51, 21}});
        add<kit::Label>({.name = "Label2", .in = panel, .at = {15, 130, 0, 0}, .text = "Familie:"});
        // The list, the memo and the grid are plain Qt widgets, not made by add(), so naming has
        // to work for them too. The list's top is 3 above its label's, so "beside" allows a small
        // offset.
        family = new QComboBox(panel);
        family->setGeometry(80, 127, 150, 21);
        add<kit::Label>({.name = "Label3", .in = panel, .at = {15, 170, 0, 0}, .text = "Notater"});
        notes = new QPlainTextEdit(panel);
        notes->setGeometry(15, 185, 300, 60);
        // The picture starts 20 below at the same left edge, yet it is heard by its own
        // description and not by this label.
        add<kit::Label>(
            {.name = "Label4", .in = panel, .at = {450, 300, 0, 0}, .text = "Står for sig selv"});
        grid = new QTableView(panel);
        grid->setGeometry(330, 110, 250, 150);
        // One text per language, starting with Danish for index -1 and ending with German for
        // index 3, so the place in the list is the index plus 1.
        kit::setAccessibleTexts(grid, {"Planter", "Plants", "Planter", "Växter", "Pflanzen"});
        // The "&" marks the shortcut letter and must not be heard: the expected name is "Luk".
        close = add<kit::Button>(
            {.name = "Button1", .in = panel, .at = {15, 350, 75, 25}, .text = "&Luk"});
        fetch =
            add<kit::SpeedButton>({.name = "SpeedButton1", .in = panel, .at = {100, 350, 25, 25}});
        QImage glyph(16, 16, QImage::Format_RGB32);
        glyph.fill(Qt::green);
        fetch->setGlyph(QPixmap::fromImage(glyph));
        // The button has no caption, which leaves the hint as its name.
        fetch->setHint("Hent billede");
        picture = add<kit::Image>({.name = "Image1", .in = panel, .at = {450, 320, 0, 0}});
        picture->setPicture(QPixmap::fromImage(glyph));
    }
    // The widgets belong to their Qt parent; these pointers just let the tests reach them and must
    // not be deleted.
    kit::Label* name;
    kit::Edit* nameEdit;
    kit::Label* count;
    kit::Edit* countEdit;
    QComboBox* family;
    QPlainTextEdit* notes;
    QTableView* grid;
    kit::Button* close;
    kit::SpeedButton* fetch;
    kit::Image* picture;
};

TEST(ControlNames, EachControlIsHeardByItsLabelCaptionOrHint) {
    Window window;
    window.show();
    struct Case {
        const char* what;
        QWidget* control;
        QString name;
    };
    const std::vector<Case> cases{
        {"edit below its label", window.nameEdit, "Plantenavn"},
        {"the next edit of the row, below its own label", window.countEdit, "Antal"},
        {"list beside its label", window.family, "Familie:"},
        {"memo below its label", window.notes, "Notater"},
        {"grid by its own texts", window.grid, "Planter"},
        {"button by its caption", window.close, "Luk"},
        {"picture-only button by its hint", window.fetch, "Hent billede"},
    };
    for (const Case& c : cases) {
        // Adds the description to a failure message, which would otherwise not tell which control
        // of the loop was wrong.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(heard(c.control), c.name);
    }
    // The label is also tied to its edit as Qt's buddy, so a shortcut letter in the label would
    // move the focus there.
    EXPECT_EQ(window.name->buddy(), window.nameEdit);
    EXPECT_EQ(roleOf(window.picture), QAccessible::Graphic);
}

TEST(ControlNames, NamesFollowCaptionsAndTheInterfaceLanguage) {
    Window window;
    window.show();
    // The last argument tells whether the picture is missing: false gives the text with the
    // plant's name, true the "no picture" text without it.
    kit::describePicture(*window.picture, "Rose", false);
    EXPECT_EQ(heard(window.picture), "Billede af Rose");

    // The localizer sets captions; the language changes afterwards.
    window.name->setCaption("Pflanzenname");
    // The name follows a caption changed after the window was shown, so it cannot be a copy made
    // once at the start.
    EXPECT_EQ(heard(window.nameEdit), "Pflanzenname");
    {
        // The block ends the German part: its closing brace runs the destructor, and the checks
        // after it see the same widgets back in Danish.
        const InLanguage german(3);
        EXPECT_EQ(heard(window.grid), "Pflanzen");
        EXPECT_EQ(heard(window.picture), "Bild von Rose");
        kit::describePicture(*window.picture, "Rose", true);
        EXPECT_EQ(heard(window.picture), "Kein Bild");
    }
    EXPECT_EQ(heard(window.grid), "Planter");
    // Described as missing while German was set, the picture keeps that state and changes just its
    // wording.
    EXPECT_EQ(heard(window.picture), "Intet billede");
}

TEST(ControlNames, ANameGivenByTheWindowIsKept) {
    Window window;
    // Set before show(), as a window would do it. Neither showing the window nor the label's later
    // caption may replace it.
    window.nameEdit->setAccessibleName("Navn på planten");
    window.show();
    window.name->setCaption("Navn");
    EXPECT_EQ(heard(window.nameEdit), "Navn på planten");
}

} // namespace
