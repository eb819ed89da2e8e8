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
// seeing the first rows of the file below and the encoding they were read in.
// "Fortsæt" needs the plant name chosen; "Annuller" and Escape leave the import.
class TKolonneForm : public kit::Form {
    Q_OBJECT
public:
    // source: the program's language source, which translates the window.
    explicit TKolonneForm(TQCustomLanguageSource* source, QWidget* parent = nullptr);
    ~TKolonneForm() override;

    // The file's header, its first rows with their line numbers, the fields already
    // matched by the header's titles, and how the file's bytes were read.
    void setFile(const QStringList& header, const std::vector<std::pair<int, QStringList>>& rows,
                 const QStringList& guessed, const QString& encoding = {});
    // The field of each column of the file ("" to leave it out).
    QStringList mapping() const;

    kit::Label* Label1;
    kit::Label* Label2; // the encoding the file was read in
    exchange::ColumnGrid* StringGrid1;
    kit::Button* Button1;
    kit::Button* Button2;

    TQFormLocalizer* QFormLocalizer1;

    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
