#pragma once

#include "kit/form.h"

#include <QStringList>
#include <vector>

namespace kit {
class Button;
class Label;
} // namespace kit

namespace exchange {
class ColumnGrid;
}

class TQCustomLanguageSource;
class TQFormLocalizer;

// The column-matching window of the plant import, for a file that another program
// wrote: for each column of the file the user chooses the plant field it goes into,
// seeing the first rows of the file below. "Fortsæt" needs the plant name chosen.
class TKolonneForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which translates the window.
    explicit TKolonneForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TKolonneForm() override;

    // The file's header, its first rows with their line numbers, and the fields
    // already matched by the header's titles.
    void setFile(const QStringList& header, const std::vector<std::pair<int, QStringList>>& rows,
                 const QStringList& guessed);
    // The field of each column of the file ("" to leave it out).
    QStringList mapping() const;

    kit::Label* Label1;
    exchange::ColumnGrid* StringGrid1;
    kit::Button* Button1;
    kit::Button* Button2;

    TQFormLocalizer* QFormLocalizer1;

    void Button1Click();
    void Button2Click();
};
