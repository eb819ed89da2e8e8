/*
 * Opens a list of table files up front and hands each over at most once. The constructor tries
 * every request in order, leaves a null file where opening failed, and then registers the object
 * in `current`. The static take() searches there, so it returns null before construction ends and
 * after destruction.
 */
#include "table_files_ahead.h"

#include "sqlite_util.h"

#include <stdexcept>

namespace db {

namespace {

TableFilesAhead* current = nullptr;

} // namespace

TableFilesAhead::TableFilesAhead(std::vector<TableFile::Request> requests)
    : files_(requests.size()) {
    if (current)
        throw std::logic_error("TableFilesAhead: only one at a time");
    sqlite::configureOnce();
    for (size_t i = 0; i < requests.size(); ++i) {
        files_[i].request = std::move(requests[i]);
        try {
            files_[i].file = std::make_unique<TableFile>(files_[i].request);
        } catch (...) {
            // The table opens the file itself and reports what is wrong.
        }
    }
    current = this;
}

TableFilesAhead::~TableFilesAhead() {
    if (current == this)
        current = nullptr;
}

std::unique_ptr<TableFile> TableFilesAhead::take(const TableFile::Request& request) {
    if (!current)
        return nullptr;
    // An entry whose open failed is marked taken too and gives null. A request listed twice can be
    // taken twice.
    for (Ahead& ahead : current->files_) {
        if (!ahead.taken && ahead.request == request) {
            ahead.taken = true;
            return std::move(ahead.file);
        }
    }
    return nullptr;
}

size_t TableFilesAhead::untaken() const {
    size_t count = 0;
    for (const Ahead& ahead : files_)
        count += ahead.taken ? 0 : 1;
    return count;
}

} // namespace db
