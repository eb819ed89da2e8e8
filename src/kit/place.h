#pragma once

#include <QString>

class QObject;
class QWidget;

namespace db {
class DataSource;
}

namespace kit {

// A control's place in design pixels, relative to its visual parent. Without a
// size the control keeps its own (a label sizes itself to its text).
struct Place {
    int left = 0;
    int top = 0;
    int width = -1;
    int height = -1;
};

// One row of a window's design table, for ComponentOwner::add:
//
//   Label1 = add<kit::Label>({.name = "Label1", .at = {15, 65}, .text = "Plantenavn"});
//   DBEdit1 = add<kit::DBEdit>({.name = "DBEdit1", .at = {15, 80, 336, 21},
//                               .source = dm.PlanteSource, .field = "Plantenavn"});
//   Edit1 = add<kit::Edit>({.name = "Edit1", .in = GroupBox1, .at = {10, 40, 151, 21}});
//
// Give the window its design size before placing its controls: anchored controls
// keep the distances to the parent's edges that they have when placed.
//
// `in` is the visual parent of a control (a panel, group box or scroll box; the
// window when absent) or, for a menu item, the menu or item it belongs to. `text`
// is the caption (or text, for edits). `source` and `field` bind a data-aware
// control (a grid or navigator takes the source only).
struct Design {
    QString name = {};
    QObject* in = nullptr;
    Place at = {};
    QString text = {};
    db::DataSource* source = nullptr;
    QString field = {};
    QString hint = {};
};

} // namespace kit
