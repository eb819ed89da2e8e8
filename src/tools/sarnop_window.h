#pragma once

#include "folder_tool_window.h"

class QLabel;

namespace tools {

// Sarnop.exe, the setup program's second tool: sets the database's network
// directory, the folder where Zudev keeps the lock of its data folder, recorded
// with the alias "Zudev". The data folder itself is the default; a data folder
// that several machines share keeps its lock in a folder that all of them see.
// Needs the alias (the first tool makes it), and is refused while a program holds
// the lock where it lies now, since moving it then would let a second writer in.
class SarnopWindow : public FolderToolWindow {
    Q_OBJECT
public:
    SarnopWindow();

    QLabel* dataFolderLabel;

protected:
    QString apply(const QString& folder) override;

private:
    QString dataFolder_;
};

} // namespace tools
