/*
 * Opens a list of table files on a worker thread and hands each one over at most once. Every file
 * has a promise that the worker fulfils and a future that take() waits on, so only these pairs
 * carry results between the threads. The static take() reaches the one live object through
 * `current`, which the worker never reads.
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
    for (size_t i = 0; i < requests.size(); ++i) {
        files_[i].request = std::move(requests[i]);
        files_[i].file = files_[i].opened.get_future();
    }
    // SQLite is set up here, before a second thread uses it.
    sqlite::configureOnce();
    worker_ = std::thread([this] {
        for (Ahead& ahead : files_) {
            try {
                ahead.opened.set_value(std::make_unique<TableFile>(ahead.request));
            } catch (...) {
                // The table opens the file itself and reports what is wrong.
                ahead.opened.set_value(nullptr);
            }
        }
    });
    current = this;
}

TableFilesAhead::~TableFilesAhead() {
    current = nullptr;
    worker_.join();
}

std::unique_ptr<TableFile> TableFilesAhead::take(const TableFile::Request& request) {
    if (!current)
        return nullptr;
    for (Ahead& ahead : current->files_) {
        // get() leaves the future invalid, so a second equal request passes over this entry and
        // untaken() stops counting it, even when the opening failed.
        if (ahead.file.valid() && ahead.request == request)
            return ahead.file.get();
    }
    return nullptr;
}

size_t TableFilesAhead::untaken() const {
    size_t count = 0;
    for (const Ahead& ahead : files_)
        count += ahead.file.valid() ? 1 : 0;
    return count;
}

} // namespace db
