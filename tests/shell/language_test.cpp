#include "kit/buttons.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "localize/form_localizer.h"
#include "localize/language_source.h"
#include "shell_fixture.h"

#include <QDir>

// The main window carries the program's language source and its own localizer;
// switching to a language file translates the window and Danish brings back its
// design texts exactly.
TEST_F(ShellTest, MainWindowSwitchesLanguageAndBack) {
    writeLanguageFile("English.lng", "[HovedForm]\r\n"
                                     "SpeedButton4.Caption=\"Exit\"\r\n"
                                     "Funktioner.Caption=\"Functions\"\r\n"
                                     "Help.Hint=\"\"\r\n");

    show();
    TQLanguageSource& source = *form->QLanguageSource1;
    EXPECT_EQ(source.Languages(), (QStringList{"English=English.lng", "Norsk=Norsk.lng",
                                               "Svensk=Svensk.lng", "Deutsch=Deutsch.lng"}));
    EXPECT_EQ(source.OriginalName(), "Dansk");
    EXPECT_EQ(source.DefaultFileExt(), "lng");
    EXPECT_EQ(form->QFormLocalizer1->PropNames(), (QStringList{"Caption", "Hint", "Warning"}));
    const QString helpHint = form->Help->hint();

    source.SetActiveLanguage(0);
    EXPECT_EQ(kit::interfaceLanguage(), 0); // the kit's messages follow the window
    EXPECT_EQ(form->SpeedButton4->caption(), "Exit");
    EXPECT_EQ(form->Funktioner->plainCaption(), "Functions");
    EXPECT_EQ(form->Help->hint(), helpHint); // an empty value never reaches the window
    EXPECT_EQ(form->SpeedButton2->caption(), "Planteoversigt");

    source.SetActiveLanguage(-1);
    EXPECT_EQ(kit::interfaceLanguage(), -1);
    EXPECT_EQ(form->SpeedButton4->caption(), "Afslut");
    EXPECT_EQ(form->Funktioner->plainCaption(), "Funktioner");
    EXPECT_TRUE(form->QFormLocalizer1->Originals().isEmpty());

    source.SetActiveLanguage(3); // an empty file: an empty language, nothing changes
    form->close();
    EXPECT_EQ(storedSettings().language, 3);
}
