#pragma once

#include "table_file.h"

#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace db {

// Table files opened on a worker thread while the program does other work, such as
// making its first window. A table whose open asks for one of them exactly as it was
// opened takes it over instead of opening the file itself. A file that could not be
// opened ahead is opened again by its table, which so meets the same error in the
// same place as without this.
//
// One at a time, made and used on the thread that opens the tables; the worker only
// opens files and touches nothing else of the engine.
class TableFilesAhead {
public:
    // Starts opening the files, in the order given.
    explicit TableFilesAhead(std::vector<TableFile::Request> requests);
    // Waits for the worker, and closes the files no table took.
    ~TableFilesAhead();
    TableFilesAhead(const TableFilesAhead&) = delete;
    TableFilesAhead& operator=(const TableFilesAhead&) = delete;

    // The file opened ahead for exactly this request, waiting for it if it is still
    // being opened; nullptr when there is none or it failed to open.
    static std::unique_ptr<TableFile> take(const TableFile::Request& request);

    // How many of the files asked for no table has taken yet.
    size_t untaken() const;

private:
    struct Ahead {
        TableFile::Request request;
        std::promise<std::unique_ptr<TableFile>> opened;
        std::future<std::unique_ptr<TableFile>> file;
    };

    std::vector<Ahead> files_; // fixed before the worker starts
    std::thread worker_;
};

} // namespace db
