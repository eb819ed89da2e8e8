#pragma once

class QWidget;
namespace db {
class DataSource;
}

namespace journal {

// Keeps `control` enabled only while the source's table shows a stored row: not
// while a new row is being inserted (its number may yet be handed back), nor on an
// empty or closed table. The link lives as long as the control.
void enableForStoredRow(QWidget* control, db::DataSource* source);

} // namespace journal
