// The main window's language menu: the radio entries built at show, one per
// language, and the fixed plain entries below them; the language label, the help
// page and the "Hjælp" caption that go with a language; the stored language.
#include "data/dm.h"
#include "db/engine_error.h"
#include "hoved_form.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/language.h"
#include "kit/menu.h"
#include "localize/language_source.h"
#include "os/program_folder.h"

namespace {

// Texts fixed in the main window by language; not taken from the language files.
const kit::LanguageTexts kLanguageLabel = {"Dansk", "English", "Norsk", "Svensk", "Deutsch"};
const kit::LanguageTexts kHelpPage = {"Help/Dansk/index.html", "Help/Engelsk/index.html",
                                      "Help/Norsk/index.html", "Help/Svensk/index.html",
                                      "Help/Tysk/index.html"};
const kit::LanguageTexts kHelpCaption = {"&Hjælp", "&Help", "&Jelp", "&Hjälp", "&Hilfe"};
// The built entries' captions with their mnemonics, the same letters as the fixed
// entries of the design.
const kit::LanguageTexts kLanguageItemCaption = {"&Dansk", "&English", "&Norsk", "&Svensk",
                                                 "Deu&tsch"};
const kit::LanguageTexts kStoredLanguage = {"-1", "0", "1", "2", "3"};

// %1 the file name.
const kit::LanguageTexts kLanguageFileMissing = {
    "Sprogfilen %1 findes ikke ved siden af programmet.",
    "The language file %1 was not found beside the program.",
    "Språkfilen %1 finnes ikke ved siden av programmet.",
    "Språkfilen %1 finns inte bredvid programmet.",
    "Die Sprachdatei %1 liegt nicht neben dem Programm.",
};

// The radio entries of the languages share one group, apart from other entries.
constexpr int kLanguageGroup = 1;

} // namespace

void THovedForm::connectLanguageHandlers() {
    kit::connect(Dansk, &kit::MenuItem::clicked, this, &THovedForm::DanskClick);
    kit::connect(English, &kit::MenuItem::clicked, this, &THovedForm::EnglishClick);
    kit::connect(Norsk, &kit::MenuItem::clicked, this, &THovedForm::NorskClick);
    kit::connect(Svensk, &kit::MenuItem::clicked, this, &THovedForm::SvenskClick);
    kit::connect(Deutsch, &kit::MenuItem::clicked, this, &THovedForm::DeutschClick);
}

// A built entry's caption: the language's name, with its mnemonic where the name
// is one of the program's five.
QString THovedForm::languageItemCaption(int languageIndex) const {
    const QString name = QLanguageSource1->GetLanguageName(languageIndex);
    const auto marked = kit::textFor(kLanguageItemCaption, languageIndex);
    return marked && kit::withoutMnemonics(*marked) == name ? *marked : name;
}

// One radio entry per language, in index order, above the fixed entries; the
// entry of the active language is marked.
void THovedForm::buildLanguageItems() {
    const int count = int(QLanguageSource1->Languages().size());
    for (int index = -1; index < count; ++index) {
        auto* item = add<kit::MenuItem>({.text = languageItemCaption(index)});
        item->setTag(index + 2);
        item->setGroupIndex(kLanguageGroup);
        item->setRadioItem(true);
        Sprog1->insertItem(index + 1, item);
        kit::connect(item, &kit::MenuItem::clicked, this,
                     [this, item] { LanguageItemClick(item); });
    }
    Sprog1->item(activeLanguageIndex() + 1)->setChecked(true);
}

// The program starts in the language stored last. A stored index that names no
// language is refused by the language source: the error is shown and the program
// goes on in Danish.
void THovedForm::startInStoredLanguage() {
    languageStepReached_ = true;
    activateLanguage(DM->ConfigTable->fieldByName(QStringLiteral("Sprog")).asInteger());
    showActiveLanguage();
}

void THovedForm::useStoredLanguageForMessages() {
    db::Table& config = *DM->ConfigTable;
    if (!config.isActive() || config.isEmpty())
        return;
    int stored = -1;
    try {
        stored = config.fieldByName(QStringLiteral("Sprog")).asInteger();
    } catch (const db::EngineError&) {
        return; // a stored value that cannot be read is the show step's to report
    }
    // A value that names no language is refused, in Danish, by the show step.
    if (kit::textFor(kStoredLanguage, stored))
        kit::setInterfaceLanguage(stored);
}

// Makes the language active; when its file is not beside the program the windows
// cannot follow, and the user is told so once, as the language changes.
void THovedForm::activateLanguage(int languageIndex) {
    const int before = activeLanguageIndex();
    QLanguageSource1->SetActiveLanguage(languageIndex);
    const QString missing = QLanguageSource1->MissingLanguageFile();
    if (activeLanguageIndex() != before && !missing.isEmpty())
        kit::Dialogs::warning(kit::textInInterfaceLanguage(kLanguageFileMissing).arg(missing));
}

void THovedForm::showActiveLanguage() {
    const int index = activeLanguageIndex();
    showLanguageLabel(index);
    if (kit::MenuItem* item = Sprog1->item(index + 1))
        item->setChecked(true);
    pointHelpAt(index);
    showDueNotice(); // in the new language
}

void THovedForm::showLanguageLabel(int languageIndex) {
    if (const auto label = kit::textFor(kLanguageLabel, languageIndex))
        Sproget->setCaption(*label);
    setCaption(QStringLiteral("Verdalo"));
}

void THovedForm::pointHelpAt(int languageIndex) {
    if (const auto page = kit::textFor(kHelpPage, languageIndex))
        Help->setHint(os::programFolder() + *page);
}

void THovedForm::LanguageItemClick(kit::MenuItem* sender) {
    sender->setChecked(true);
    languageChosen_ = true;
    const int tag = sender->tag();
    if (tag >= 1 && tag <= QLanguageSource1->Languages().size() + 1)
        activateLanguage(tag - 2);

    const int index = activeLanguageIndex();
    showLanguageLabel(index);
    storeLanguageChoice(index);
    pointHelpAt(index);
    if (const auto caption = kit::textFor(kHelpCaption, index))
        Help->setCaption(*caption);
}

// A choice in the radio entries is stored at once.
void THovedForm::storeLanguageChoice(int languageIndex) {
    const auto stored = kit::textFor(kStoredLanguage, languageIndex);
    if (!stored)
        return;
    db::Table& config = *DM->ConfigTable;
    // Data opened only to be looked at keeps its stored language; the interface
    // still changes.
    if (config.readOnlyCause() != db::ReadOnlyCause::None)
        return;
    config.edit();
    config.fieldByName(QStringLiteral("Sprog")).setAsString(*stored);
    config.post();
}

// The fixed entries change the language and the label only; the choice is
// stored when the window closes.
void THovedForm::chooseFixedLanguage(int languageIndex) {
    activateLanguage(languageIndex);
    languageChosen_ = true;
    if (const auto label = kit::textFor(kLanguageLabel, languageIndex))
        Sproget->setCaption(*label);
}

void THovedForm::DanskClick() {
    chooseFixedLanguage(-1);
}

void THovedForm::EnglishClick() {
    chooseFixedLanguage(0);
}

void THovedForm::NorskClick() {
    chooseFixedLanguage(1);
}

void THovedForm::SvenskClick() {
    chooseFixedLanguage(2);
}

void THovedForm::DeutschClick() {
    chooseFixedLanguage(3);
}
