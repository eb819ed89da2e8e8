#pragma once

#include <functional>

namespace db {
class Table;
}

namespace kit {

// What a window does when a write at its close fails (a full or read-only data
// folder, a locked table file), so that the user is never trapped in the window.
// A window keeps one for its lifetime and routes its closing writes through it:
//
//   closeRule_.storeSettings(config, [&] { ...write H_Reg, W_Reg... });
//   if (plants.isEditing() && !closeRule_.saveRecord(plants, [&] { plants.post(); }))
//       action = kit::CloseAction::None;
//
// - Settings (the remembered window size): a failure is reported the first time
//   only, the settings row is left as it was, and the window closes all the same.
// - The record the window edits: a failure is reported and the window stays open
//   with the user's values. When saving fails again at a later close, the user is
//   asked whether to discard the change: Yes cancels it and the window closes, No
//   keeps the window open. A value a field refuses (a date that does not exist)
//   is shown each time and never discarded this way. A silent abort (a refusal the data module has
//   already explained, such as a duplicate key) keeps the window open for correction.
class CloseRule {
public:
    void storeSettings(db::Table& settings, const std::function<void()>& write);
    // Runs save; true when the window may go on closing (saved, or discarded).
    bool saveRecord(db::Table& table, const std::function<void()>& save);
    // The same for a change that spans more than one table: discard drops all of it.
    bool saveRecord(const std::function<void()>& save, const std::function<void()>& discard);
    // For a window that has no way of its own to drop a pending row: the row is
    // settled (posted if changed, dropped if not). A refusal keeps the window open
    // once, also one the data module has already explained (a duplicate key); when
    // settling is refused again at a later close, the user is asked whether to
    // discard the row, as above.
    bool settleRow(db::Table& table);

private:
    bool settingsReported_ = false;
    bool saveFailed_ = false;
};

} // namespace kit
