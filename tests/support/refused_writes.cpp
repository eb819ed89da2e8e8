/*
 * Puts a layer between SQLite and the system's file functions that can answer writes with
 * SQLITE_FULL. A static initializer registers it as the default VFS, so connections that name no
 * other VFS open their files through xOpen, which sets a File in front of the system's own file
 * object. Calls on an open file are handed on to that inner object; xWrite alone first looks up
 * the file's table in the set that setWritesRefused() changes.
 */
#include "refused_writes.h"

#include <QFileInfo>
#include <mutex>
#include <new>
#include <set>
#include <sqlite3.h>
#include <string>

namespace testing_support {
namespace {

// Guards refusedFiles, which setWritesRefused() changes and xWrite reads on whichever thread is
// using the connection.
std::mutex refusedMutex;
std::set<std::string> refusedFiles; // absolute paths of table files

sqlite3_vfs* systemVfs = nullptr;

// A file of the system's layer, and the table file it belongs to.
struct File {
    // Must stay the first member: SQLite knows only a sqlite3_file pointer, and of() casts that
    // same address back to File.
    sqlite3_file base;
    std::string table;
    // The system's file object starts right behind this one in the same block; if File takes 40
    // bytes, it begins at byte 40. SQLite allocates the block by szOsFile, which has to count
    // both.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

bool refused(File* f) {
    const std::lock_guard lock(refusedMutex);
    return refusedFiles.count(f->table) > 0;
}

int xClose(sqlite3_file* f) {
    const int rc = of(f)->real()->pMethods->xClose(of(f)->real());
    // SQLite frees the block as raw memory and runs no destructors, so the string that xOpen built
    // in place is destroyed by hand here.
    of(f)->table.~basic_string();
    return rc;
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return of(f)->real()->pMethods->xRead(of(f)->real(), b, n, o);
}
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    // The check comes before the call is handed on, so a refused write leaves no byte behind.
    // Reads, locks and truncation are not refused.
    if (refused(of(f)))
        return SQLITE_FULL;
    return of(f)->real()->pMethods->xWrite(of(f)->real(), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
}
int xSync(sqlite3_file* f, int flags) {
    return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
int xLock(sqlite3_file* f, int l) {
    return of(f)->real()->pMethods->xLock(of(f)->real(), l);
}
int xUnlock(sqlite3_file* f, int l) {
    return of(f)->real()->pMethods->xUnlock(of(f)->real(), l);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return of(f)->real()->pMethods->xSectorSize(of(f)->real());
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}
// SQLite keeps the index of a write-ahead log in this mapped memory and changes it directly, so a
// refusal does not reach it.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return of(f)->real()->pMethods->xShmMap(of(f)->real(), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return of(f)->real()->pMethods->xShmLock(of(f)->real(), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    of(f)->real()->pMethods->xShmBarrier(of(f)->real());
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), deleteFlag);
}

// No memory-mapped reads, so every write goes through xWrite.
const sqlite3_io_methods kMethods = {2,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     nullptr,
                                     nullptr};

// The table file a database or journal file belongs to.
std::string tableOf(const char* name) {
    // SQLite opens some temporary files without a name; those get an empty path.
    std::string path = name ? name : "";
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        const std::string s(suffix);
        // "garden.db-wal" has 13 characters and its suffix 4, so the first 9, "garden.db", remain.
        // A refusal of the table thus covers its journals too.
        if (path.size() > s.size() && path.compare(path.size() - s.size(), s.size(), s) == 0)
            return path.substr(0, path.size() - s.size());
    }
    return path;
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = of(f);
    new (&file->table) std::string(tableOf(name));
    // The block may hold leftovers, and the test below relies on a null here meaning that the
    // system's layer opened nothing.
    file->real()->pMethods = nullptr;
    const int rc = systemVfs->xOpen(systemVfs, name, file->real(), flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even if xOpen returned an error. Following the
    // inner object's state means the string is destroyed exactly once, either there or just below.
    file->base.pMethods = file->real()->pMethods ? &kMethods : nullptr;
    if (!file->base.pMethods)
        file->table.~basic_string();
    return rc;
}

sqlite3_vfs* refusingVfs() {
    static sqlite3_vfs vfs = [] {
        sqlite3_initialize();
        // Has to run before this layer is registered as the default; otherwise it would find
        // itself, and xOpen would call itself without end.
        systemVfs = sqlite3_vfs_find(nullptr);
        // The copy keeps the system's functions for deleting, finding and naming files; only
        // opening is replaced.
        sqlite3_vfs v = *systemVfs;
        v.szOsFile = int(sizeof(File)) + systemVfs->szOsFile;
        v.zName = "refused-writes";
        v.pNext = nullptr;
        v.xOpen = xOpen;
        return v;
    }();
    return &vfs;
}

// Every connection the test program opens goes through it, from the start on.
[[maybe_unused]] const bool registered = [] {
    sqlite3_vfs_register(refusingVfs(), 1);
    return true;
}();

} // namespace

void setWritesRefused(const QString& tableFile, bool refused) {
    // The file must exist already, since canonicalFilePath() returns an empty string for a missing
    // one. Links are resolved so that the path can match the full name SQLite passes to xOpen.
    const std::string path = QFileInfo(tableFile).canonicalFilePath().toStdString();
    // Refusals are not counted: after two calls with true, a single false lets writes through
    // again.
    const std::lock_guard lock(refusedMutex);
    if (refused)
        refusedFiles.insert(path);
    else
        refusedFiles.erase(path);
}

} // namespace testing_support
