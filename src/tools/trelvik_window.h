#pragma once

#include "folder_tool_window.h"

namespace tools {

// Trelvik.exe, the setup program's first tool: makes the database alias "Zudev"
// that the program finds its tables through. The user chooses the data folder (the
// alias's present folder, or the default one, is offered); the folder gets the
// tables it lacks with their starting contents, then the alias is pointed at it.
// Tables that exist are never opened for writing or replaced.
class TrelvikWindow : public FolderToolWindow {
    Q_OBJECT
public:
    TrelvikWindow();

protected:
    QString apply(const QString& folder) override;
};

} // namespace tools
