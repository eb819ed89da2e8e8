// A program for the process tests. It notes its start (its number and its first
// command-line word) as a line of the file named by WAITING_PROGRAM_LOG, then
// waits until it is ended; with WAITING_PROGRAM_EXIT set it ends at once instead,
// like a tool that finishes by itself.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int, char** argv) {
    if (const char* log = std::getenv("WAITING_PROGRAM_LOG")) {
        if (FILE* file = std::fopen(log, "a")) {
            std::fprintf(file, "%d %s\n", int(getpid()), argv[0]);
            std::fclose(file);
        }
    }
    if (std::getenv("WAITING_PROGRAM_EXIT"))
        return 0;
    for (;;)
        pause();
}
