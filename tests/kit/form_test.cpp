// Windows and their components: the owned list, lookup by name, owner chains,
// design rows, outer sizes and the window hooks.
#include "db/engine_error.h"
#include "kit/buttons.h"
#include "kit/edit.h"
#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/open_dialog.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "kit_fixture.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Names in the order of the owned list, so one comparison checks both membership and order.
QStringList namesOf(const kit::ComponentOwner& owner) {
    QStringList names;
    for (QObject* c : owner.components())
        names.append(c->objectName());
    return names;
}

// A component that owns components of its own, like an about box with its parts.
class Composite : public QObject, public kit::ComponentOwner {
public:
    explicit Composite(QObject* parent)
        : QObject(parent)
        , kit::ComponentOwner(this) {}
    // It has no surface to place controls on; it takes part only as an owner in the list and in
    // paths.
    QWidget* clientWidget() override { return nullptr; }
};

TEST(FormComponents, KeepCreationOrderWhateverTheVisualParent) {
    kit::Form form;
    auto* panel = form.add<kit::Panel>({.name = "Panel1", .at = {0, 0, 191, 700}});
    // The .in member decides the visual parent only. The group and the edit inside it still enter
    // the form's own list, in the order of the add calls.
    auto* group =
        form.add<kit::GroupBox>({.name = "GroupBox1", .in = panel, .at = {10, 10, 171, 121}});
    auto* edit = form.add<kit::Edit>({.name = "Edit1", .in = group, .at = {10, 40, 151, 21}});
    form.add<kit::Button>({.name = "Button1", .at = {15, 685, 161, 36}, .text = "Luk"});
    form.add<kit::OpenDialog>({.name = "OpenDialog1"});

    EXPECT_EQ(namesOf(form),
              QStringList({"Panel1", "GroupBox1", "Edit1", "Button1", "OpenDialog1"}));
    EXPECT_EQ(edit->parentWidget(), group);
    EXPECT_EQ(group->parentWidget(), panel);
    EXPECT_EQ(edit->geometry(), QRect(10, 40, 151, 21));
    for (QObject* c : form.components())
        EXPECT_EQ(kit::ownerOf(c), &form) << c->objectName().toStdString();
}

TEST(FormComponents, FindIgnoresLetterCase) {
    kit::Form form;
    auto* button = form.add<kit::Button>({.name = "SpeedButton3"});
    auto* menu = form.add<kit::MenuItem>({.name = "Omskrmstrrelser1"});
    // The whole name must match apart from case: a mere beginning such as "SpeedButton" finds
    // nothing, and neither does an empty name.
    EXPECT_EQ(form.findComponent(u"speedbutton3"), button);
    EXPECT_EQ(form.findComponent(u"SPEEDBUTTON3"), button);
    EXPECT_EQ(form.findComponent(u"omSKRMstrrelser1"), menu);
    EXPECT_EQ(form.findComponent<kit::Button>(u"SpeedButton3"), button);
    EXPECT_EQ(form.findComponent<kit::Label>(u"SpeedButton3"), nullptr); // wrong kind
    EXPECT_EQ(form.findComponent(u"SpeedButton"), nullptr);
    EXPECT_EQ(form.findComponent(u""), nullptr);
}

TEST(FormComponents, LeaveTheListWhenDestroyedAndMoveBetweenOwners) {
    kit::Form form;
    auto* a = form.add<kit::Label>({.name = "A"});
    auto* b = form.add<kit::Label>({.name = "B"});
    form.add<kit::Label>({.name = "C"});
    // Deleting a component directly takes it off its owner's list, so the list holds no dangling
    // pointer.
    delete b;
    EXPECT_EQ(namesOf(form), QStringList({"A", "C"}));

    form.setComponentIndex(a, 5); // clamped to the end, as the localizer moves itself last
    EXPECT_EQ(namesOf(form), QStringList({"C", "A"}));

    kit::Form other;
    // Inserting into a second owner also removes the component from the first, so it is never
    // listed twice.
    other.insertComponent(a);
    EXPECT_EQ(namesOf(form), QStringList({"C"}));
    EXPECT_EQ(namesOf(other), QStringList({"A"}));
    EXPECT_EQ(kit::ownerOf(a), &other);
    other.insertComponent(a); // already owned there: keeps its place
    EXPECT_EQ(other.componentCount(), 1);
}

TEST(FormComponents, ParentlessComponentsDieWithTheirOwner) {
    // A QPointer turns null when its object is destroyed. The object below gets no QObject parent,
    // so only the owner's list can be what deletes it at the end of the block.
    QPointer<QObject> loose;
    {
        kit::Form form;
        auto* c = new QObject;
        c->setObjectName("Loose");
        form.insertComponent(c);
        loose = c;
    }
    EXPECT_TRUE(loose.isNull());
}

TEST(FormComponents, PathsFollowTheOwnerChainBelowTheWindow) {
    kit::Form form;
    form.setObjectName("HovedForm");
    auto* about = new Composite(&form);
    about->setObjectName("AboutBox1");
    // The component list is filled separately from the QObject parent: each owner is told of its
    // part by insertComponent, first the form of the box, then the box of its picture.
    form.insertComponent(about);
    auto* picture = new QObject(about);
    picture->setObjectName("Picture");
    about->insertComponent(picture);
    auto* button = form.add<kit::Button>({.name = "Button1"});

    // A path joins the names from just below the window down to the component with dots. The
    // window's own name appears only when the window itself is asked for.
    EXPECT_EQ(kit::componentPath(&form, &form), "HovedForm");
    EXPECT_EQ(kit::componentPath(button, &form), "Button1");
    EXPECT_EQ(kit::componentPath(picture, &form), "AboutBox1.Picture");
    EXPECT_EQ(kit::ownerOf(picture), about);
    EXPECT_EQ(kit::componentOwner(about)->findComponent(u"picture"), picture);

    kit::Form elsewhere;
    EXPECT_EQ(kit::componentPath(button, &elsewhere), ""); // chain does not reach it
    // Only the owner in the middle loses its name, yet the picture's whole path becomes empty
    // rather than a shortened one.
    about->setObjectName("");
    EXPECT_EQ(kit::componentPath(picture, &form), ""); // passes an owner without a name
}

// A row with two numbers in .at gives a position only, and the label fits itself to its text. Four
// numbers also fix the size and switch automatic sizing off.
TEST(FormComponents, DesignRowsPlaceControlsMenusAndSizes) {
    kit::MainForm form;
    auto* menu = form.add<kit::MainMenu>({.name = "MainMenu1"});
    auto* functions =
        form.add<kit::MenuItem>({.name = "Funktioner1", .in = menu, .text = "Funktioner"});
    auto* navne = form.add<kit::MenuItem>({.name = "Navne1", .in = functions, .text = "Navne"});
    form.add<kit::MenuItem>({.name = "N2", .in = functions, .text = "-"});
    form.setMenu(menu);
    auto* label = form.add<kit::Label>({.name = "Label1", .at = {543, 330}, .text = "Redigering"});
    auto* sized = form.add<kit::Label>({.name = "Label6", .at = {10, 450, 171, 21}, .text = "0"});
    auto* box = form.add<kit::ScrollBox>({.name = "ScrollBox1", .at = {435, 40, 571, 376}});
    auto* image = form.add<kit::Image>({.name = "Image1", .in = box});

    EXPECT_EQ(menu->item(0), functions);
    EXPECT_EQ(functions->item(0), navne);
    // The text "-" is what makes a menu item a separator.
    EXPECT_TRUE(functions->item(1)->isSeparator());
    EXPECT_EQ(label->parentWidget(), form.clientWidget());
    EXPECT_EQ(label->pos(), QPoint(543, 330));
    EXPECT_TRUE(label->autoSize());
    EXPECT_EQ(label->size(), label->sizeHint()); // fitted to its text
    EXPECT_FALSE(sized->autoSize());             // a sized row keeps its size
    EXPECT_EQ(sized->size(), QSize(171, 21));
    // Children of a scroll box land in its inner client widget, not in the box itself, so their
    // parent is not the pointer passed as .in.
    EXPECT_EQ(image->parentWidget(), box->client());
}

// The frame is a fixed 16 wide and 36 high: 1016 + 16 = 1032 and 734 + 36 = 770. Setting the outer
// size takes it off again, so 800 by 600 leaves a client of 784 by 564.
TEST(FormGeometry, OuterSizeIsClientPlusTheDesignFrame) {
    kit::Form form;
    form.setClientSize(1016, 734);
    EXPECT_EQ(form.outerWidth(), 1032);
    EXPECT_EQ(form.outerHeight(), 770);
    form.setOuterHeight(600);
    form.setOuterWidth(800);
    EXPECT_EQ(form.size(), QSize(784, 564));
    EXPECT_EQ(kit::outerSize(&form), QSize(800, 600));
    kit::setOuterSize(&form, QSize(0, 0)); // as an empty settings row gives
    // Only an upper bound is checked: a zero size must not make the window larger than the 800 it
    // had.
    EXPECT_LE(form.outerWidth(), 800);

    kit::Panel panel(&form);
    panel.resize(100, 50);
    EXPECT_EQ(kit::outerSize(&panel), QSize(100, 50)); // a control has no frame
}

// A window whose hooks do what a test tells them.
class HookedForm : public kit::Form {
public:
    // Both hooks may stay empty. An empty onClose leaves the action as the form passed it in, and
    // the window then closes.
    std::function<void()> onShow;
    std::function<void(kit::CloseAction&)> onClose;
    int resized = 0;

protected:
    void formShow() override {
        if (onShow)
            onShow();
    }
    void formClose(kit::CloseAction& action) override {
        if (onClose)
            onClose(action);
    }
    void formResize() override { ++resized; }
};

TEST(FormHooks, CloseHookDecidesWhetherTheWindowCloses) {
    kit::testing::ScriptedDialogsScope dialogs;
    HookedForm form;
    form.show();
    int asked = 0;
    form.onClose = [&](kit::CloseAction& action) {
        ++asked;
        action = kit::CloseAction::None;
    };
    form.close();
    EXPECT_TRUE(form.isVisible());

    // The exception does not escape from close(): it ends in an error box, and the window is still
    // there for the user to try again.
    form.onClose = [&](kit::CloseAction&) { throw db::EngineError(db::KeyViolation, "Dubleret"); };
    form.close();
    EXPECT_TRUE(form.isVisible()); // a failing close step keeps it open
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error), QStringList({"Dubleret"}));

    form.onClose = [&](kit::CloseAction&) { throw db::Abort(); };
    // reject() is held back by a failing close hook just as close() is.
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs->messages.size(), 1u); // the abort said nothing

    form.onClose = nullptr;
    form.close();
    EXPECT_FALSE(form.isVisible());
    // Only the first hook counts, and it was replaced after one close.
    EXPECT_EQ(asked, 1);
}

TEST(FormHooks, ShowErrorIsReportedAndTheWindowStillOpens) {
    kit::testing::ScriptedDialogsScope dialogs;
    HookedForm form;
    form.setPosition(kit::Position::ScreenCenter);
    // The size is set before the throw on purpose, so that the test can see which steps of a
    // failed hook remain.
    form.onShow = [&] {
        kit::setOuterSize(&form, QSize(400, 300));
        throw kit::Error("Billedet mangler");
    };
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.outerWidth(), 400); // steps before the error stand
    EXPECT_EQ(dialogs->texts(), QStringList({"Billedet mangler"}));
    form.resize(500, 400);
    EXPECT_GE(form.resized, 1);
}

TEST(FormHooks, ShowModalDestroysTheWindowAfterItsLoop) {
    kit::testing::ScriptedDialogsScope dialogs;
    QPointer<HookedForm> seen;
    auto form = std::make_unique<HookedForm>();
    seen = form.get();
    // The close is queued from the show hook so that it runs inside the modal loop. With the form
    // moved into showModal, seen is the only handle left, and it turns null once the window is
    // destroyed.
    form->onShow = [&] { QTimer::singleShot(0, seen, [&] { seen->close(); }); };
    kit::showModal(std::move(form));
    EXPECT_TRUE(seen.isNull());
}

TEST(FormHooks, EscapeDoesNotCloseAWindow) {
    HookedForm form;
    form.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key is sent straight to the form, so the result does not depend on focus or on a child
    // control taking it.
    QApplication::sendEvent(&form, &escape);
    EXPECT_TRUE(form.isVisible());
}

} // namespace
