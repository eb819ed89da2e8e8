#pragma once

#include "db/engine_error.h"
#include "db/field.h"

#include <QString>

namespace kit {

// The text of an engine error in a language (-1 Dansk ... 3 Deutsch; Danish for any
// other index): the error's kind in words, with the values it names. An error the
// engine knows only by its message shows that message.
QString engineMessage(const db::EngineError& error, int languageIndex);
// The same in the interface language.
QString engineMessage(const db::EngineError& error);

// Why the data can only be browsed, in the interface language; the shell tells the
// user this, and anything that writes into the data folder refuses with it.
// `table` names the table file concerned, if any.
QString readOnlyMessage(db::ReadOnlyCause cause, const QString& table = {});

// Why a value a field shows is marked, in the interface language: the stored text
// `shown` is not a value of the field's kind.
QString notValidMessage(const db::Field& field, const QString& shown);
// Why an amount is marked: `shown` has more decimals than the currency's.
QString excessDecimalsMessage(const db::Field& field, const QString& shown);
// The reason for the mark of the field's present value (empty when it fits).
QString doesNotFitMessage(const db::Field& field);

} // namespace kit
