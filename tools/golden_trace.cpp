// Flies the golden flight and says how it compares with the committed hash and reference trace: the new
// hash and, field by field, what moved. With --update it writes the new hash and reference into the
// source tree, for a change that moves the flight on purpose.
//   golden_trace [--update]
// Exits 0 when the flight matches (or was updated), 1 when it moved, 2 when it could not be flown.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "golden_trace.h"

namespace {

// A fresh folder for the flight's trace and settings store, removed with the object.
struct WorkDir {
    std::string path;
    WorkDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skylark-golden-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~WorkDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

std::string Source(const char* file) {
    return std::string(SKYLARK_SOURCE_DIR) + "/" + file;
}

}  // namespace

int main(int argc, char** argv) {
    const bool update = argc == 2 && std::string(argv[1]) == "--update";
    if (argc > 2 || (argc == 2 && !update)) {
        std::fprintf(stderr, "usage: %s [--update]\n", argv[0]);
        return 2;
    }
    WorkDir dir;
    if (dir.path.empty()) {
        std::fprintf(stderr, "golden_trace: cannot make a temporary folder\n");
        return 2;
    }
    const golden::Flight flight = golden::Fly(SKYLARK_BINARY, SKYLARK_SOURCE_DIR, dir.path);
    if (flight.exitCode != 0 || flight.trace.empty()) {
        std::fprintf(stderr, "golden_trace: the flight failed (exit %d):\n%s", flight.exitCode,
                     flight.output.c_str());
        return 2;
    }
    const std::string hash = golden::HashText(golden::Fnv1a64(flight.trace));
    const golden::Lines committed = golden::ReadLines(Source(golden::kHashFile));
    const std::string committedHash = committed.empty() ? "none" : committed.front();
    const golden::Lines reference = golden::ReadLines(Source(golden::kReferenceFile));
    const golden::Lines sampled = golden::Sampled(flight.trace);

    std::printf("golden flight: %zu frames, hash %s (committed: %s)\n", flight.trace.size(), hash.c_str(),
                committedHash.c_str());
    const golden::Lines changes = golden::Changes(reference, flight.trace);
    if (!changes.empty()) {
        std::printf("moved against the reference (every %dth frame):\n", golden::kReferenceEvery);
        for (const std::string& line : changes) std::printf("  %s\n", line.c_str());
    } else if (hash != committedHash) {
        std::printf("nothing moved in the reference's frames: the change lies between them\n");
    }
    const bool matches = hash == committedHash && sampled == reference;
    if (matches || !update) {
        if (!matches) std::printf("if the flight changed on purpose: %s --update\n", argv[0]);
        return matches ? 0 : 1;
    }
    if (!golden::WriteLines(Source(golden::kHashFile), {hash}) ||
        !golden::WriteLines(Source(golden::kReferenceFile), sampled)) {
        std::fprintf(stderr, "golden_trace: cannot write into %s/tests/golden\n", SKYLARK_SOURCE_DIR);
        return 2;
    }
    std::printf("updated %s and %s\n", golden::kHashFile, golden::kReferenceFile);
    return 0;
}
