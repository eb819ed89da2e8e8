#pragma once

class QWidget;

namespace kit {

// Has every table that a data-aware control of the window shows (lists included)
// take in what other programs wrote to a shared garden since it last read it, as
// the window opens. Tables only this program writes have nothing to take in.
void catchUpBoundTables(QWidget* window);

} // namespace kit
