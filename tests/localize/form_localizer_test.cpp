// The form localizer on a small real window: switching between the design texts
// and translations, the key grammar, what never reaches the window, fonts and
// reading direction, errors and the source's end.
#include "localize/local_error.h"
#include "localizer_fixture.h"
#include "qt_printers.h"

#include <QCoreApplication>

namespace {

// Opens small windows with a form localizer, switches the active language of their shared source
// and compares the window's texts, as one list, with the lists here. Index -1 stands for the
// design language, and 0 and up for the translations. On leaving -1 the localizer captures the
// design texts in Originals, and on returning it writes them back and empties the list. The tests
// depend on that cycle, so the order of language switches, window openings and settings matters in
// each of them.
const QStringList kDesign = {"Planter",
                             "Plantenavn",
                             "Latinsk navn",
                             "Luk",
                             "",
                             "Gem",
                             "Gemmer planten",
                             "Klar",
                             "Antal",
                             "Filer",
                             "Filer og udskrift",
                             "Regnr.",
                             "Plantenavn",
                             "Omplantning 1",
                             "Ramme",
                             "I rammen"};

// Matches kDesign position by position. The entries still in Danish are expectations too: they
// show which texts a switch must leave untouched.
const QStringList kEnglish = {"Plants",
                              "Plant name",
                              "Latin name",
                              "Close",
                              "", // the design has no hint there
                              "Save",
                              "Saves the plant",
                              "Klar", // Panels is not among the names
                              "Antal",
                              "File",
                              "Files and printing",
                              "No.",
                              "Plant name",
                              "Replanting 1",
                              "Ramme",
                              "I rammen"};

// Runs the callable and returns the message of the EQLocalError it throws. Other exceptions pass
// through and fail the test, and the fixed text for no error makes a missing refusal readable in
// the comparison.
template <typename F> QString errorOf(F&& f) {
    try {
        f();
    } catch (const EQLocalError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// A missing property reads as 0, which differs from both values the tests expect, 1 and 238.
int charSetOf(const QObject* object) {
    return object->property("FontCharSet").toInt();
}
kit::BiDiMode biDiModeOf(const QObject* object) {
    return object->property("BiDiMode").value<kit::BiDiMode>();
}

} // namespace

TEST_F(LocalizerTest, WindowOpenedInEnglishReturnsExactlyToItsDesign) {
    // Checked first, on a window without a localizer, because the other expectations build on this
    // list.
    ASSERT_EQ(PlanteForm().texts(), kDesign);
    // The language is set before the window opens, so this covers translation at opening and not
    // by a later switch.
    source->SetActiveLanguage(0);
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    EXPECT_EQ(form->texts(), kEnglish);
    // The window's own properties are stored without a path in front; those of its components
    // start with the component's name.
    EXPECT_TRUE(localizer->Originals().contains("Caption=\"Planter\""));
    // The titles are quoted twice. The list form puts quotes around the title with a blank, and
    // storing the whole value in quotes then doubles those inner ones.
    EXPECT_TRUE(localizer->Originals().contains(
        "DBGrid1.Columns=\"Regnr.,Plantenavn,\"\"Omplantning 1\"\"\""));
    EXPECT_EQ(source->Localizers(), QList<TQCustomLocalizer*>({localizer}));

    source->SetActiveLanguage(-1);
    EXPECT_EQ(form->texts(), kDesign);
    EXPECT_TRUE(localizer->Originals().isEmpty());

    // Back and forth once more from the design texts.
    source->SetActiveLanguage(0);
    // Originals was emptied by the return, so this switch has to capture the design texts afresh
    // for the last check to hold.
    EXPECT_EQ(form->texts(), kEnglish);
    source->SetActiveLanguage(-1);
    EXPECT_EQ(form->texts(), kDesign);
}

TEST_F(LocalizerTest, MissingKeysKeepThePreviousTranslation) {
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    EXPECT_EQ(form->texts(), kDesign); // Danish: left as designed
    EXPECT_TRUE(localizer->Originals().isEmpty());

    source->SetActiveLanguage(0);
    const QStringList originals = localizer->Originals();
    source->SetActiveLanguage(1); // Norsk: few keys, an empty one, one grid title
    // Starts from the English list, since a key missing in Norsk leaves the text of the language
    // before it. Position 11 is the first grid title; the two after it stay English.
    QStringList expected = kEnglish;
    expected[0] = "Planter";
    expected[1] = "Plantenavn (norsk)";
    expected[11] = "Nr.";
    EXPECT_EQ(form->texts(), expected);
    EXPECT_EQ(localizer->Originals(), originals); // between translations nothing is captured

    source->SetActiveLanguage(2); // Svensk.lng does not exist
    EXPECT_EQ(form->texts(), expected);
    // With no file to read, a new window stays as designed, while the older one keeps its mixture
    // of Norwegian and English.
    auto later = openWindow();
    EXPECT_EQ(later->texts(), kDesign);

    source->SetActiveLanguage(-1);
    // The first window returns straight to its design from the texts captured on leaving -1, not
    // by way of English.
    EXPECT_EQ(form->texts(), kDesign);
    EXPECT_EQ(later->texts(), kDesign);
}

// Positions 11 to 13 hold the grid's three titles. Of five titles the last two are dropped, and a
// list of one replaces only the first, so B and C remain from the language before. Neither adds or
// removes a column.
TEST_F(LocalizerTest, GridTitlesFromLongerAndShorterLists) {
    write("English.lng", "[PlanteForm]\r\nDBGrid1.Columns=\"A,B,C,D,E\"\r\n");
    // The outer quotes enclose the value and the doubled ones inside stand for single quotes, so
    // the list holds one title, Nr 1, with its blank kept.
    write("Norsk.lng", "[PlanteForm]\r\nDBGrid1.Columns=\"\"\"Nr 1\"\"\"\r\n");
    auto form = openWindow();
    source->SetActiveLanguage(0);
    EXPECT_EQ(form->texts().mid(11, 3), QStringList({"A", "B", "C"}));
    source->SetActiveLanguage(1);
    EXPECT_EQ(form->texts().mid(11, 3), QStringList({"Nr 1", "B", "C"}));
    source->SetActiveLanguage(-1);
    EXPECT_EQ(form->texts(), kDesign);
}

TEST_F(LocalizerTest, ExcludedKeysAreNotAppliedAndExcludedPathsNotCaptured) {
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    // Set while the design language is active, because the texts are captured on the first switch
    // away from it. The lower-case key must still match Label1.Caption.
    localizer->SetExcluded({"label1.caption", "Button2"});
    source->SetActiveLanguage(0);
    EXPECT_EQ(form->Label1->caption(), "Plantenavn"); // the key is excluded
    EXPECT_EQ(form->Label2->caption(), "Latin name");
    // The path excludes Button2 from the walks only: its keys still apply, but its
    // design texts were never captured, so nothing brings them back.
    EXPECT_EQ(form->Button2->caption(), "Save");
    for (const QString& line : localizer->Originals())
        EXPECT_FALSE(line.startsWith("Button2.")) << line.toStdString();
    source->SetActiveLanguage(-1);
    EXPECT_EQ(form->Label2->caption(), "Latinsk navn");
    EXPECT_EQ(form->Button2->caption(), "Save");
}

TEST_F(LocalizerTest, CollectionKeysNeedTheCollectionAmongTheNames) {
    struct Case {
        QStringList propNames;
        QString firstPanel;
    };
    const Case cases[] = {
        {{"Caption", "Hint", "Columns"}, "Klar"},
        {{"Caption", "Text"}, "Klar"},   // the item's property alone is not enough
        {{"Caption", "Panels"}, "Klar"}, // nor the collection alone
        {{"Caption", "Panels", "Text"}, "Ready"},
    };
    // Each round opens its own window and closes it at the end, so one set of names cannot affect
    // the next.
    for (const Case& c : cases) {
        auto form = openWindow(nullptr, c.propNames);
        source->SetActiveLanguage(0);
        EXPECT_EQ(form->StatusBar1->panels()->panel(0)->text(), c.firstPanel)
            << c.propNames.join(',').toStdString();
        source->SetActiveLanguage(-1);
        EXPECT_EQ(form->texts(), kDesign);
    }
}

TEST_F(LocalizerTest, KeysThatNameNothingAreIgnored) {
    // The first eleven lines must change nothing. The two valid ones stand last, so they also show
    // that reading goes on after lines that name nothing.
    write("English.lng", "[PlanteForm]\r\n"
                         "StatusBar1.Panels[5].Text=\"out of range\"\r\n"
                         "StatusBar1.Panels[-1].Text=\"negative\"\r\n"
                         "StatusBar1.Panels[x].Text=\"not a number\"\r\n"
                         "StatusBar1.Panels.Text=\"no index\"\r\n"
                         "StatusBar1.Panels[0.Text=\"no bracket\"\r\n"
                         "Nobody.Caption=\"no component\"\r\n"
                         "Label1.NoSuch=\"no property\"\r\n"
                         "Label1.Caption.More=\"text is no object\"\r\n"
                         "Label1.AutoSize=\"0\"\r\n"
                         "PlanteForm.Caption=\"the window by path\"\r\n"
                         "=\"no key\"\r\n"
                         "StatusBar1.Panels[1].Text=\"Count\"\r\n"
                         "label2.CAPTION=\"Latin\"\r\n");
    // The names include AutoSize, NoSuch and More so that those keys are not turned away by the
    // list of names alone, but have to fail on the property or path itself.
    auto form = openWindow(nullptr, {"Caption", "Panels", "Text", "AutoSize", "NoSuch", "More"});
    source->SetActiveLanguage(0);
    QStringList expected = kDesign;
    // Written as label2.CAPTION in the file, so component and property names match in any case.
    // Position 8 is the second panel, as panel indexes count from 0.
    expected[2] = "Latin";
    expected[8] = "Count";
    EXPECT_EQ(form->texts(), expected);
    // The file asks for 0, yet the property stays on: being among the names is not enough for a
    // property that holds no text.
    EXPECT_TRUE(form->Label1->autoSize());
    source->SetActiveLanguage(-1);
    EXPECT_EQ(form->texts(), kDesign);
}

TEST_F(LocalizerTest, RefusalsLeaveTheWindowAlone) {
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    // Refuses only index 1. The switch to Norsk then leaves both the active index and the window's
    // texts as they were, and the return to -1 is still allowed.
    source->OnLanguageChanging = [](QObject*, int index, bool& allow) { allow = index != 1; };
    source->SetActiveLanguage(0);
    source->SetActiveLanguage(1);
    EXPECT_EQ(source->ActiveLanguage(), 0);
    EXPECT_EQ(form->texts(), kEnglish);
    // Back to the design first, so that the next switch to English passes through the property
    // handlers from untouched texts.
    source->SetActiveLanguage(-1);

    // One property refused, one changed by the handler; both are told afterwards
    // only when they went ahead.
    QStringList told;
    localizer->OnPropertyLocalizing = [&](QObject* sender, QObject* obj, const QString& name,
                                          QString& value, bool& allow) {
        EXPECT_EQ(sender, localizer);
        if (obj == form->Label1 && name == "Caption")
            allow = false;
        // The changed value is what the window receives and also what the second handler is told,
        // in capitals in both places.
        if (obj == form->Label2)
            value = value.toUpper();
    };
    localizer->OnPropertyLocalized = [&](QObject*, QObject* obj, const QString& name,
                                         const QString& value) {
        told << obj->objectName() + '.' + name + '=' + value;
    };
    source->SetActiveLanguage(0);
    EXPECT_EQ(form->Label1->caption(), "Plantenavn");
    EXPECT_EQ(form->Label2->caption(), "LATIN NAME");
    EXPECT_FALSE(told.contains("Label1.Caption=Plant name"));
    EXPECT_TRUE(told.contains("Label2.Caption=LATIN NAME"));
    EXPECT_TRUE(told.contains("Button1.Hint=Closes the window")); // told, though left empty
    EXPECT_EQ(form->Button1->hint(), "");
}

TEST_F(LocalizerTest, OneLocalizerPerWindowAndAnOwnerRequired) {
    // Built directly and not through openWindow, so that the test creates the first localizer
    // itself.
    auto form = std::make_unique<PlanteForm>();
    auto* first = new TQFormLocalizer(form.get());
    // The window takes the localizer as its last component and owns it, so nothing here deletes
    // it.
    EXPECT_EQ(form->component(form->componentCount() - 1), first);
    EXPECT_EQ(first->Owner(), form.get());
    EXPECT_EQ(first->PropNames(), QStringList({"Caption", "Hint"}));
    EXPECT_EQ(errorOf([&] { new TQFormLocalizer(form.get()); }),
              "'PlanteForm' already contains instance of TQFormLocalizer class!");
    EXPECT_EQ(errorOf([] { new TQFormLocalizer(nullptr); }), "Owner is not specified!");
    // Eight components of the design and the first localizer. The refused second one must not
    // remain among them.
    EXPECT_EQ(form->componentCount(), 9);
}

TEST_F(LocalizerTest, FontsAndReadingDirectionFollowTheLanguage) {
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    source->SetActiveLanguage(3); // Deutsch: right to left, Central European
    EXPECT_EQ(form->caption(), "Pflanzen");
    // The window, a label and a button are checked separately. Their parent settings have to be
    // off, or a control would go on following its parent instead of keeping what the language gave
    // it.
    for (QObject* object : {static_cast<QObject*>(form.get()), static_cast<QObject*>(form->Label1),
                            static_cast<QObject*>(form->Button2)}) {
        EXPECT_EQ(charSetOf(object), 238) << object->objectName().toStdString();
        EXPECT_FALSE(object->property("ParentFont").toBool());
        EXPECT_EQ(biDiModeOf(object), kit::BiDiMode::RightToLeft);
        EXPECT_FALSE(object->property("ParentBiDiMode").toBool());
    }
    EXPECT_EQ(form->Label1->layoutDirection(), Qt::RightToLeft);
    // Hint, menu and icon fonts belong to no single window, so their character sets are kept on
    // the application object.
    EXPECT_EQ(QCoreApplication::instance()->property("HintFontCharSet").toInt(), 238);
    EXPECT_EQ(QCoreApplication::instance()->property("MenuFontCharSet").toInt(), 238);
    EXPECT_EQ(QCoreApplication::instance()->property("IconFontCharSet").toInt(), 238);

    source->SetActiveLanguage(0); // English has no settings: the defaults
    EXPECT_EQ(charSetOf(form->Label1), 1);
    EXPECT_EQ(biDiModeOf(form->Label1), kit::BiDiMode::LeftToRight);
    // Goes to Deutsch once more because English already has the defaults: only from here does the
    // return to -1 have a font and a direction to undo.
    source->SetActiveLanguage(3);
    source->SetActiveLanguage(-1);
    EXPECT_EQ(charSetOf(form->Button2), 1);
    EXPECT_EQ(biDiModeOf(form->Button2), kit::BiDiMode::LeftToRight);
    EXPECT_EQ(form->texts(), kDesign);
}

TEST_F(LocalizerTest, TheSourcesEndReturnsEveryWindowToItsDesign) {
    source->SetActiveLanguage(3);
    TQFormLocalizer* first = nullptr;
    TQFormLocalizer* second = nullptr;
    // This window opens in Deutsch and then changes to English, while the second opens in English.
    // Both must end up alike, with the character set of the first back at 1.
    auto one = openWindow(&first);
    source->SetActiveLanguage(0);
    auto two = openWindow(&second);
    EXPECT_EQ(one->texts(), kEnglish);
    EXPECT_EQ(two->texts(), kEnglish);
    EXPECT_EQ(charSetOf(one->Label1), 1);

    source->SetActiveLanguage(3);
    EXPECT_EQ(charSetOf(two->Label1), 238);
    // The windows outlive their source here. Its destruction has to do what a switch to -1 does,
    // and also clear each localizer's pointer to it.
    source.reset();
    for (auto* form : {one.get(), two.get()}) {
        EXPECT_EQ(form->texts(), kDesign);
        EXPECT_EQ(charSetOf(form->Label1), 1);
        EXPECT_EQ(charSetOf(form), 1);
        EXPECT_EQ(biDiModeOf(form->Button1), kit::BiDiMode::LeftToRight);
    }
    EXPECT_EQ(first->Source(), nullptr);
    EXPECT_EQ(second->Source(), nullptr);
    EXPECT_TRUE(first->Originals().isEmpty());
}

TEST_F(LocalizerTest, WindowsClosedBeforeTheSourceLeaveIt) {
    source->SetActiveLanguage(0);
    {
        // The window and its localizer end with this block, and the localizer must take itself off
        // the source's list as it goes.
        auto form = openWindow();
        EXPECT_EQ(source->Localizers().size(), 1);
    }
    EXPECT_TRUE(source->Localizers().isEmpty());
    source->SetActiveLanguage(1); // no dangling localizer is reached

    // A window destroyed together with the source's owner is not touched on the way.
    auto owner = std::make_unique<PlanteForm>();
    // Source and localizer both belong to this window, with the source added first, so one may be
    // gone while the other is being destroyed.
    auto* ownSource = owner->add<TQLanguageSource>({.name = "QLanguageSource1"});
    ownSource->SetLanguages({"English=English.lng"});
    auto* localizer = new TQFormLocalizer(owner.get());
    localizer->SetSource(ownSource);
    ownSource->SetActiveLanguage(0);
    EXPECT_EQ(owner->caption(), "Plants");
    // No expectation follows: the test passes when this destruction, with a translation still
    // active, runs to its end.
    owner.reset();
}
