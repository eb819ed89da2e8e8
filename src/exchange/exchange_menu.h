#pragma once

class TDM;
class TQCustomLanguageSource;

// The main window's entries "Eksporter planter", "Eksporter anlæg" and
// "Importer planter": each asks for the file, does its work on the data module's
// tables and tells the user the outcome in the interface language.
namespace exchange {

void exportPlantsToFile(TDM& dm);
void exportProjectsToFile(TDM& dm);
// source translates the column-matching window.
void importPlantsFromFile(TDM& dm, TQCustomLanguageSource* source);

} // namespace exchange
