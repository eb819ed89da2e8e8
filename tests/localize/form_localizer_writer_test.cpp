// The localizer's walk: the writer that makes language files, its options and
// events, Dependencies, changing PropNames and Assign.
#include "localizer_fixture.h"
#include "qt_printers.h"

namespace {

// What the writer puts down for the window's design texts, in the order of its walk.
const QByteArray kDesignSection = "[PlanteForm]\r\n"
                                  "Caption=\"Planter\"\r\n"
                                  "Label1.Caption=\"Plantenavn\"\r\n"
                                  "Label2.Caption=\"Latinsk navn\"\r\n"
                                  "Button1.Caption=\"Luk\"\r\n"
                                  "Button2.Caption=\"Gem\"\r\n"
                                  "Button2.Hint=\"Gemmer planten\"\r\n"
                                  "Filer1.Caption=\"Filer\"\r\n"
                                  "Filer1.Hint=\"Filer og udskrift\"\r\n"
                                  "DBGrid1.Columns=\"Regnr.,Plantenavn,\"\"Omplantning 1\"\"\"\r\n"
                                  "Frame1.Caption=\"Ramme\"\r\n"
                                  "\r\n";

} // namespace

TEST_F(LocalizerTest, WriterPutsDownTheWindowsTextsInWalkOrder) {
    source->SetActiveLanguage(2); // Svensk.lng does not exist yet
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    localizer->SaveToSource();
    EXPECT_EQ(read("Svensk.lng"), kDesignSection);

    // The file made that way gives a window its design texts again.
    source->SetActiveLanguage(0);
    source->SetActiveLanguage(2);
    EXPECT_EQ(form->texts(), PlanteForm().texts());

    // Nothing is written while the original language is active.
    source->SetActiveLanguage(-1);
    localizer->SaveToSource();
    EXPECT_EQ(read("Svensk.lng"), kDesignSection);
}

TEST_F(LocalizerTest, WriterOptionsAndSections) {
    write("Svensk.lng", "[PlanteForm]\r\nStale.Caption=\"old\"\r\n[Other]\r\nKept=\"yes\"\r\n");
    source->SetActiveLanguage(2);
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer, {"Caption", "Hint", "Columns", "Panels", "Text"});
    localizer->SetClearBeforeSave(true);
    localizer->SetSaveOptions(soSaveEmpty | soIncludeFrames);
    localizer->SaveToSource();
    const QByteArray written = read("Svensk.lng");
    EXPECT_TRUE(written.startsWith("[Other]\r\nKept=\"yes\"\r\n\r\n[PlanteForm]\r\nCaption="));
    EXPECT_FALSE(written.contains("Stale"));
    EXPECT_TRUE(written.contains("Label1.Hint=\"\"\r\n"));
    EXPECT_TRUE(written.contains("StatusBar1.Panels[0].Text=\"Klar\"\r\n"
                                 "StatusBar1.Panels[1].Text=\"Antal\"\r\n"
                                 "StatusBar1.Panels=\"\"\r\n"));
    EXPECT_TRUE(written.contains("Frame1.Caption=\"Ramme\"\r\n"
                                 "Frame1.Label5.Caption=\"I rammen\"\r\n"));

    // Another section by name; without ClearBeforeSave nothing is erased.
    localizer->SetSaveOptions({});
    localizer->SetClearBeforeSave(false);
    localizer->SaveSection("Copy");
    TQLanguageFile file("Svensk.lng");
    EXPECT_EQ(file.ReadString("Copy", "Frame1.Caption", "-"), "Ramme");
    EXPECT_EQ(file.ReadString("Copy", "Frame1.Label5.Caption", "-"), "-");
    EXPECT_EQ(file.ReadString("PlanteForm", "Label1.Hint", "-"), "");
}

TEST_F(LocalizerTest, SavingEventsRefuseAndChangeValues) {
    source->SetActiveLanguage(2);
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    QStringList saved;
    localizer->OnPropertySaving = [&](QObject* sender, QObject* obj, const QString& name,
                                      QString& value, bool& allow) {
        EXPECT_EQ(sender, localizer);
        if (obj == form->Button2 && name == "Caption")
            allow = false; // the rest of Button2 goes too
        if (obj == form->Label1)
            value = "[" + value + "]";
    };
    localizer->OnPropertySaved = [&](QObject*, QObject* obj, const QString& name,
                                     const QString& value) {
        saved << obj->objectName() + '.' + name + '=' + value;
    };
    localizer->SaveToSource();
    TQLanguageFile file("Svensk.lng");
    EXPECT_EQ(file.ReadString("PlanteForm", "Label1.Caption", "-"), "[Plantenavn]");
    EXPECT_EQ(file.ReadString("PlanteForm", "Button2.Caption", "-"), "-");
    EXPECT_EQ(file.ReadString("PlanteForm", "Button2.Hint", "-"), "-");
    EXPECT_EQ(file.ReadString("PlanteForm", "Filer1.Caption", "-"), "Filer");
    EXPECT_TRUE(saved.contains("Label1.Caption=[Plantenavn]"));
    EXPECT_FALSE(saved.contains("Button2.Hint=Gemmer planten"));
}

TEST_F(LocalizerTest, DependenciesTakeTheTextFromElsewhere) {
    source->SetActiveLanguage(2);
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    form->DBGrid1->setHint("Gitter");
    localizer->SetDependencies({"Hint=Caption"});
    localizer->SaveToSource();
    TQLanguageFile plain("Svensk.lng");
    EXPECT_EQ(plain.ReadString("PlanteForm", "Button1.Hint", "-"), "Luk");
    EXPECT_EQ(plain.ReadString("PlanteForm", "Button2.Hint", "-"), "Gem");
    EXPECT_EQ(plain.ReadString("PlanteForm", "DBGrid1.Hint", "-"), "-"); // a grid has no caption

    source->ClearStorage(); // the next write makes the file anew
    localizer->SetSaveOptions(soIgnoreDependencyIfEmpty);
    localizer->SaveToSource();
    EXPECT_EQ(TQLanguageFile("Svensk.lng").ReadString("PlanteForm", "DBGrid1.Hint", "-"), "Gitter");

    // A chain is followed to its end; one that comes back on itself leaves the
    // property as it is.
    source->ClearStorage(); // the next write makes the file anew
    localizer->SetSaveOptions({});
    localizer->SetDependencies({"Caption=Tip", "Tip=Hint", "Hint=Again", "Again=Hint"});
    localizer->SaveToSource();
    TQLanguageFile chains("Svensk.lng");
    EXPECT_EQ(chains.ReadString("PlanteForm", "Button2.Caption", "-"), "Gem");
    EXPECT_EQ(chains.ReadString("PlanteForm", "Button2.Hint", "-"), "Gemmer planten");

    source->ClearStorage(); // the next write makes the file anew
    localizer->SetDependencies({"Caption=Tip", "Tip=Hint"});
    localizer->SaveToSource();
    TQLanguageFile chain("Svensk.lng");
    EXPECT_EQ(chain.ReadString("PlanteForm", "Button2.Caption", "-"), "Gemmer planten");
    EXPECT_EQ(chain.ReadString("PlanteForm", "Button1.Caption", "-"), "-"); // its hint is empty
}

TEST_F(LocalizerTest, ChangingPropNamesWhileTranslated) {
    source->SetActiveLanguage(0);
    TQFormLocalizer* localizer = nullptr;
    auto form = openWindow(&localizer);
    EXPECT_EQ(form->Button2->hint(), "Saves the plant");

    // Hint leaves: its design texts return at once. Panels and Text come: their
    // current texts are remembered and the next localizing applies them.
    localizer->SetPropNames({"Caption", "Columns", "Panels", "Text"});
    EXPECT_EQ(form->Button2->hint(), "Gemmer planten");
    EXPECT_EQ(form->Filer1->hint(), "Filer og udskrift");
    EXPECT_TRUE(localizer->Originals().contains("StatusBar1.Panels[0].Text=\"Klar\""));
    for (const QString& line : localizer->Originals())
        EXPECT_FALSE(line.contains(".Hint=")) << line.toStdString();
    localizer->Localize();
    EXPECT_EQ(form->StatusBar1->panels()->panel(0)->text(), "Ready");
    EXPECT_EQ(form->Button2->hint(), "Gemmer planten");

    source->SetActiveLanguage(-1);
    EXPECT_EQ(form->texts(), PlanteForm().texts());
    EXPECT_TRUE(localizer->Originals().isEmpty());
}

TEST_F(LocalizerTest, AssignTakesOverSourceAndSettings) {
    TQFormLocalizer* model = nullptr;
    auto first = openWindow(&model, {"Caption", "Panels", "Text"});
    int changed = 0;
    model->OnLanguageChanged = [&](QObject*) { ++changed; };
    model->SetExcluded({"Label1.Caption"});
    model->SetSaveOptions(soSaveEmpty);
    model->SetClearBeforeSave(true);

    auto second = std::make_unique<PlanteForm>();
    auto* copy = new TQFormLocalizer(second.get());
    copy->Assign(*model);
    EXPECT_EQ(copy->Source(), source.get());
    EXPECT_EQ(copy->PropNames(), model->PropNames());
    EXPECT_EQ(copy->Excluded(), model->Excluded());
    EXPECT_EQ(copy->SaveOptions(), TSaveOptions(soSaveEmpty));
    EXPECT_TRUE(copy->ClearBeforeSave());
    EXPECT_EQ(source->Localizers().size(), 2);

    source->SetActiveLanguage(0);
    EXPECT_EQ(changed, 2); // the event went with the settings
    EXPECT_EQ(second->StatusBar1->panels()->panel(0)->text(), "Ready");
    EXPECT_EQ(second->Label1->caption(), "Plantenavn");
    EXPECT_EQ(second->Label2->caption(), "Latin name");
    source->SetActiveLanguage(-1);
    EXPECT_EQ(second->texts(), PlanteForm().texts());
}

TEST_F(LocalizerTest, SourceAssignedWhileLoadingWaits) {
    source->SetActiveLanguage(0);
    PlanteForm form;
    auto* localizer = new TQFormLocalizer(&form);
    localizer->beginLoading();
    localizer->SetSource(source.get());
    EXPECT_EQ(localizer->Source(), nullptr);
    EXPECT_EQ(localizer->PendingSource(), source.get());
    EXPECT_EQ(form.caption(), "Planter");
    localizer->endLoading();
    EXPECT_EQ(localizer->Source(), source.get());
    EXPECT_EQ(localizer->PendingSource(), nullptr);
    EXPECT_EQ(form.caption(), "Plants");

    // Loading again without assigning a source keeps the binding.
    localizer->beginLoading();
    localizer->endLoading();
    EXPECT_EQ(localizer->Source(), source.get());

    // Unbinding returns the window to its design.
    localizer->SetSource(nullptr);
    EXPECT_EQ(form.texts(), PlanteForm().texts());
    EXPECT_TRUE(source->Localizers().isEmpty());
}
