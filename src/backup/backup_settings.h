#pragma once

#include <QString>

// Where backups go and how many are kept, in the program's own settings file.
namespace backup::settings {

// $XDG_DATA_HOME/Verdalo/Sikkerhedskopier (~/.local/share/... when unset).
QString defaultFolder();

// The folder the user chose, or the default until then.
QString folder();
bool folderChosen();
void setFolder(const QString& folder);

// How many of the newest backups are kept (at least 1; 10 unless set).
int keepCount();
void setKeepCount(int count);

} // namespace backup::settings
