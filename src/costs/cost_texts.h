#pragma once

#include "kit/language.h"

// The texts the cost overview composes itself (headings, row names, titles,
// messages), in the five languages of the program.
namespace costs::texts {

extern const kit::LanguageTexts kYear;
extern const kit::LanguageTexts kPlants;
extern const kit::LanguageTexts kProjects;
extern const kit::LanguageTexts kMaterials;
extern const kit::LanguageTexts kTotal;
extern const kit::LanguageTexts kFamily;
extern const kit::LanguageTexts kDealer;
extern const kit::LanguageTexts kPlantCount;
extern const kit::LanguageTexts kMaterialCount;
extern const kit::LanguageTexts kSpend;
extern const kit::LanguageTexts kUndated;
extern const kit::LanguageTexts kAllYears;
extern const kit::LanguageTexts kNoFamily;
extern const kit::LanguageTexts kNoDealer;
extern const kit::LanguageTexts kOthers;
// "%1" is the amount.
extern const kit::LanguageTexts kTotalCaption;

// The report's title, and the chart's and the report's sub-title per breakdown.
extern const kit::LanguageTexts kReportTitle;
extern const kit::LanguageTexts kPerYear;
extern const kit::LanguageTexts kPerFamily;
extern const kit::LanguageTexts kPerPlantDealer;
extern const kit::LanguageTexts kPerMaterialDealer;

// Saving the chart as a picture. In kSaveFailed "%1" is the file and "%2" the reason.
extern const kit::LanguageTexts kSaveTitle;
extern const kit::LanguageTexts kSaveFilter;
extern const kit::LanguageTexts kSaveFileName;
extern const kit::LanguageTexts kSaveFailed;

} // namespace costs::texts
