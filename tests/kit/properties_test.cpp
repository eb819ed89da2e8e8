// Properties by name, as the localizer and resizer reach them: present where a
// control has them, of the right kind, and read and written through QMetaProperty.
#include "kit/buttons.h"
#include "kit/date_edit.h"
#include "kit/db_check_box.h"
#include "kit/db_date_edit.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/db_navigator.h"
#include "kit/db_text.h"
#include "kit/edit.h"
#include "kit/form.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "kit/status_bar.h"

#include <QMetaProperty>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One control type, how to make it and what it must publish. The flags are checked both ways: a
// false one means that the control must not offer the property.
struct Kind {
    const char* name;
    // The parent is only an offer: the two form entries ignore it and make objects without one.
    std::function<QObject*(QWidget* parent)> make;
    bool caption;
    bool autoSize;
    bool label;
};

// A constructor cannot be stored in a std::function, so this wraps it in a lambda. T needs a
// constructor that takes a QWidget pointer and must derive from QObject.
template <class T> std::function<QObject*(QWidget*)> maker() {
    return [](QWidget* parent) -> QObject* { return new T(parent); };
}

const std::vector<Kind>& kinds() {
    // Built on the first call and shared by the tests that walk through it. Caption and label are
    // separate matters: ShadowLabel has a caption but is no label to kit::isLabel, while DBText is
    // one without having a caption.
    static const std::vector<Kind> all = {
        {"Label", maker<kit::Label>(), true, true, true},
        {"ShadowLabel", maker<kit::ShadowLabel>(), true, true, false},
        {"Panel", maker<kit::Panel>(), true, false, false},
        {"GroupBox", maker<kit::GroupBox>(), true, false, false},
        {"Bevel", maker<kit::Bevel>(), false, false, false},
        {"Button", maker<kit::Button>(), true, false, false},
        {"SpeedButton", maker<kit::SpeedButton>(), true, false, false},
        {"Edit", maker<kit::Edit>(), false, false, false},
        {"RadioButton", maker<kit::RadioButton>(), true, false, false},
        {"CheckBox", maker<kit::CheckBox>(), true, false, false},
        {"ScrollBox", maker<kit::ScrollBox>(), false, false, false},
        {"Image", maker<kit::Image>(), false, true, false},
        {"StatusBar", maker<kit::StatusBar>(), false, false, false},
        {"DateEdit", maker<kit::DateEdit>(), false, false, false},
        {"DBEdit", maker<kit::DBEdit>(), false, false, false},
        {"DBMemo", maker<kit::DBMemo>(), false, false, false},
        {"DBText", maker<kit::DBText>(), false, true, true},
        {"DBCheckBox", maker<kit::DBCheckBox>(), true, false, false},
        {"DBDateEdit", maker<kit::DBDateEdit>(), false, false, false},
        {"DBLookupComboBox", maker<kit::DBLookupComboBox>(), false, false, false},
        {"DBGrid", maker<kit::DBGrid>(), false, false, false},
        {"DBNavigator", maker<kit::DBNavigator>(), false, false, false},
        {"Form", [](QWidget*) -> QObject* { return new kit::Form; }, true, false, false},
        {"MainForm", [](QWidget*) -> QObject* { return new kit::MainForm; }, true, false, false},
    };
    return all;
}

QMetaProperty propertyOf(const QObject* object, const char* name) {
    const QMetaObject* meta = object->metaObject();
    // An unknown name gives index -1, for which Qt returns an invalid property. Callers can
    // therefore ask isValid() without looking for the name first.
    return meta->property(meta->indexOfProperty(name));
}

bool isText(const QMetaProperty& p) {
    return p.isValid() && p.metaType() == QMetaType::fromType<QString>();
}
// A bool counts as an enumeration here, so a two-way switch passes whether it is declared as bool
// or as an enum.
bool isEnumeration(const QMetaProperty& p) {
    return p.isValid() && (p.isEnumType() || p.metaType() == QMetaType::fromType<bool>());
}

class PropertiesByName : public ::testing::Test {
protected:
    QWidget parent;
};

TEST_F(PropertiesByName, EveryKindPublishesWhatItHas) {
    for (const Kind& kind : kinds()) {
        // The object has both a parent and a unique_ptr. It is deleted at the end of each round,
        // and a QObject leaves its parent when it is destroyed, so the parent does not delete it
        // again.
        std::unique_ptr<QObject> object(kind.make(&parent));
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(isText(propertyOf(object.get(), "Hint")));
        EXPECT_EQ(propertyOf(object.get(), "Font").metaType(), QMetaType::fromType<QFont>());
        EXPECT_TRUE(isEnumeration(propertyOf(object.get(), "ParentFont")));
        EXPECT_TRUE(propertyOf(object.get(), "BiDiMode").isEnumType());
        EXPECT_TRUE(isEnumeration(propertyOf(object.get(), "ParentBiDiMode")));
        EXPECT_TRUE(propertyOf(object.get(), "Align").isEnumType());
        // Anchors must be a flag type, a set whose values can be combined, where Align above takes
        // one value at a time.
        EXPECT_TRUE(propertyOf(object.get(), "Anchors").isFlagType());
        // Compares instead of just expecting true, so a caption on a control that should have none
        // fails as well.
        EXPECT_EQ(isText(propertyOf(object.get(), "Caption")), kind.caption);
        EXPECT_EQ(propertyOf(object.get(), "AutoSize").isValid(), kind.autoSize);
        EXPECT_EQ(kit::isLabel(object.get()), kind.label);
        // No control has this name, which shows that the lookup can also say no.
        EXPECT_FALSE(propertyOf(object.get(), "Warning").isValid());
    }
}

TEST_F(PropertiesByName, CaptionHintAndFontRoundTrip) {
    for (const Kind& kind : kinds()) {
        std::unique_ptr<QObject> object(kind.make(&parent));
        SCOPED_TRACE(kind.name);
        if (kind.caption) {
            // setProperty returns false when the name is not declared, even though Qt then stores
            // a dynamic property that reads back the same. Asserting on the result rules out that
            // false success.
            ASSERT_TRUE(object->setProperty("Caption", QStringLiteral("Gødning æøå")));
            EXPECT_EQ(object->property("Caption").toString(), "Gødning æøå");
        }
        ASSERT_TRUE(object->setProperty("Hint", QStringLiteral("Slet denne plante")));
        EXPECT_EQ(object->property("Hint").toString(), "Slet denne plante");

        // A control placed in a parent must start with the parent's font. The two forms have no
        // parent and are exempt.
        EXPECT_TRUE(object->property("ParentFont").toBool() || !object->parent());
        QFont font = object->property("Font").value<QFont>();
        // A font sized in pixels reports -1 here.
        EXPECT_GT(font.pointSize(), 0); // sizes are in points
        font.setPointSize(13);
        ASSERT_TRUE(object->setProperty("Font", font));
        EXPECT_EQ(object->property("Font").value<QFont>().pointSize(), 13);
        // Writing a font of its own must also stop the control from following its parent, or the
        // parent could overwrite it later.
        EXPECT_FALSE(object->property("ParentFont").toBool());
    }
}

TEST_F(PropertiesByName, ParentFontFollowsThePlaceTheControlSitsIn) {
    parent.setFont(QFont("Liberation Sans", 11));
    kit::Panel panel(&parent);
    kit::Label label(&panel);
    EXPECT_TRUE(label.property("ParentFont").toBool());
    // The size was set two levels up and reached the label through the panel.
    EXPECT_EQ(label.font().pointSize(), 11);
    // Switching this off keeps the font the label has at that moment, 11 points, so the panel's
    // change to 20 passes it by.
    label.setProperty("ParentFont", false);
    panel.setFont(QFont("Liberation Sans", 20));
    EXPECT_EQ(label.font().pointSize(), 11); // its own font now
    // Switching it on again takes the panel's present font at once, without waiting for the next
    // change.
    label.setProperty("ParentFont", true);
    EXPECT_EQ(label.font().pointSize(), 20);
}

TEST_F(PropertiesByName, BiDiModeMapsOntoTheLayoutDirection) {
    kit::Panel panel(&parent);
    kit::Edit edit(&panel);
    EXPECT_TRUE(edit.setProperty("BiDiMode", 1)); // written as the localizer does, by number
    EXPECT_EQ(edit.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(edit.property("BiDiMode").value<kit::BiDiMode>(), kit::BiDiMode::RightToLeft);
    // Setting a direction also ends following the parent, as it does for fonts.
    EXPECT_FALSE(edit.property("ParentBiDiMode").toBool());
    // Qt also accepts the name of an enumerator as text for an enum property.
    EXPECT_TRUE(edit.setProperty("BiDiMode", QStringLiteral("LeftToRight")));
    EXPECT_EQ(edit.layoutDirection(), Qt::LeftToRight);

    panel.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(edit.layoutDirection(), Qt::LeftToRight); // its own direction
    edit.setProperty("ParentBiDiMode", true);
    EXPECT_EQ(edit.layoutDirection(), Qt::RightToLeft);
    // While the parent is followed, BiDiMode reports the direction taken from it, not the
    // LeftToRight written earlier.
    EXPECT_EQ(edit.property("BiDiMode").value<kit::BiDiMode>(), kit::BiDiMode::RightToLeft);
}

TEST_F(PropertiesByName, AutoSizeFitsALabelToItsText) {
    kit::Label label(&parent);
    // Far too small for any text, so the match with sizeHint() below can only come from the label
    // resizing itself.
    label.setGeometry(10, 20, 5, 5);
    label.setProperty("Caption", QStringLiteral("Plantenavn"));
    EXPECT_EQ(label.size(), label.sizeHint());
    label.setProperty("AutoSize", false);
    label.setGeometry(10, 20, 300, 40);
    label.setProperty("Caption", QStringLiteral("Kort"));
    // With AutoSize off a new caption leaves the size alone.
    EXPECT_EQ(label.size(), QSize(300, 40));
    // Switching it on fits the label at once, without a new caption, and leaves its upper left
    // corner at (10, 20).
    label.setProperty("AutoSize", true);
    EXPECT_EQ(label.geometry(), QRect(QPoint(10, 20), label.sizeHint()));

    kit::Label right(&parent);
    right.setAutoSize(false);
    right.setAlignment(kit::Alignment::RightJustify);
    right.setGeometry(100, 0, 200, 20);
    right.setCaption("12");
    right.setAutoSize(true);
    // The right edge is 100 + 200 - 1 = 299. Fitting the short text makes the label narrower, so
    // its left edge has to move right to keep the text aligned.
    EXPECT_EQ(right.geometry().right(), 299); // keeps its right edge
}

TEST_F(PropertiesByName, GridColumnsAreACollectionOfTitledItems) {
    kit::DBGrid grid(&parent);
    grid.columns()->add("Regnr", "Regnr.");
    grid.columns()->add("Plantenavn");
    // From here on the columns are known only as a QObject, so everything is reached by name, the
    // way code without the grid's header would do it.
    auto* columns = grid.property("Columns").value<QObject*>();
    ASSERT_NE(columns, nullptr);
    EXPECT_TRUE(qobject_cast<kit::Collection*>(columns));
    // If the call by name fails, the count stays 0 and the item below stays null, so the checks
    // after them notice it.
    int count = 0;
    QMetaObject::invokeMethod(columns, "count", Q_RETURN_ARG(int, count));
    EXPECT_EQ(count, 2);
    QObject* second = nullptr;
    QMetaObject::invokeMethod(columns, "item", Q_RETURN_ARG(QObject*, second), Q_ARG(int, 1));
    ASSERT_NE(second, nullptr);
    auto* title = second->property("Title").value<QObject*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("Caption").toString(), "Plantenavn"); // no title: the field's name
    title->setProperty("Caption", QStringLiteral("Plant name"));
    // Section 1 is the second column. The new caption shows in the grid's header, so the title
    // object is the live one and not a copy.
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Plant name");
}

TEST_F(PropertiesByName, OtherCollectionsAndListsFollowThePattern) {
    kit::StatusBar bar(&parent);
    bar.panels()->add("Trin 1");
    auto* panels = qobject_cast<kit::Collection*>(bar.property("Panels").value<QObject*>());
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->count(), 1);
    EXPECT_EQ(panels->item(0)->property("Text").toString(), "Trin 1");

    kit::DBNavigator navigator(&parent);
    auto* hints = qobject_cast<kit::StringList*>(navigator.property("Hints").value<QObject*>());
    ASSERT_NE(hints, nullptr);
    // A line's index is the number of the navigator's button, and writing the line changes that
    // button's tooltip directly.
    hints->setLine(kit::DBNavigator::Delete, "Slet");
    EXPECT_EQ(navigator.button(kit::DBNavigator::Delete)->toolTip(), "Slet");

    // Menu items are not in kinds(), so their two texts are checked here: written by name, read
    // back through the item's own methods.
    kit::MenuItem item;
    EXPECT_TRUE(item.setProperty("Caption", QStringLiteral("Hjælp")));
    EXPECT_TRUE(item.setProperty("Hint", QStringLiteral("/opt/Help/Index.html")));
    EXPECT_EQ(item.text(), "Hjælp");
    EXPECT_EQ(item.hint(), "/opt/Help/Index.html");
}

} // namespace
