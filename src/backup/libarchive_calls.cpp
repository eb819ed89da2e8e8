#include "libarchive_calls.h"

#include "failure.h"
#include "texts.h"

#include <dlfcn.h>

namespace backup {

namespace {

struct Loaded {
    LibArchive calls;
    QString problem; // why it could not be loaded; empty when it was
};

Loaded load() {
    Loaded loaded;
    void* library = ::dlopen(VERDALO_LIBARCHIVE_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loaded.problem = QString::fromLocal8Bit(::dlerror());
        return loaded;
    }
    // The library stays loaded for the rest of the program.
#define VERDALO_LIBARCHIVE_RESOLVE(name)                                                           \
    loaded.calls.name = reinterpret_cast<decltype(&::name)>(::dlsym(library, #name));              \
    if (!loaded.calls.name && loaded.problem.isEmpty())                                            \
        loaded.problem = QStringLiteral("%1 lacks %2").arg(VERDALO_LIBARCHIVE_SONAME, #name);
    VERDALO_LIBARCHIVE_FUNCTIONS(VERDALO_LIBARCHIVE_RESOLVE)
#undef VERDALO_LIBARCHIVE_RESOLVE
    return loaded;
}

} // namespace

const LibArchive& libArchive() {
    static const Loaded loaded = load();
    if (!loaded.problem.isEmpty())
        throw Failure(texts::kNoArchiveLibrary, {loaded.problem});
    return loaded.calls;
}

} // namespace backup
