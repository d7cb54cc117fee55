// Writes the fuzz target's seed pictures into a folder, emptied first:
//   picture_seeds DIR
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/PictureSamples.h"

// Writes each sample picture to its own file, named as the sample is, in a folder that is deleted
// and made anew first, so DIR must hold nothing worth keeping. Exits with 2 on a wrong argument
// count and 1 when the folder or a file cannot be written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), error.message().c_str());
        return 1;
    }
    for (const test::NamedSample& seed : test::SeedPictures()) {
        std::ofstream out(dir / seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()), std::streamsize(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (dir / seed.name).string().c_str());
            return 1;
        }
    }
    return 0;
}
