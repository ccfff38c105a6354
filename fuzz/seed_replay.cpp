// A fuzz target without libFuzzer: every file named, or found in a folder named, goes
// once through LLVMFuzzerTestOneInput, after LLVMFuzzerInitialize when the target has
// one. A crash or a sanitizer report ends the run, after the file's name is printed.
//   <target>_replay SEED_FOLDER_OR_FILE...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> seedsIn(const std::filesystem::path& named) {
    if (!std::filesystem::is_directory(named))
        return {named};
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(named)) {
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    }
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::size_t replayed = 0;
    for (int index = 1; index < argc; ++index) {
        for (const auto& seed : seedsIn(argv[index])) {
            std::ifstream file(seed, std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "cannot read %s\n", seed.c_str());
                return 1;
            }
            const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
            // A buffer of the input's exact size, as libFuzzer passes it, so that a read
            // past its end is a sanitizer report.
            const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
            std::copy(bytes.begin(), bytes.end(), data.get());
            std::fprintf(stderr, "%s (%zu bytes)\n", seed.c_str(), bytes.size());
            LLVMFuzzerTestOneInput(data.get(), bytes.size());
            ++replayed;
        }
    }
    // A folder that lost its seeds would pass without testing anything.
    if (replayed == 0) {
        std::fprintf(stderr, "no seed files found\n");
        return 1;
    }
    std::fprintf(stderr, "%zu seeds replayed\n", replayed);
    return 0;
}
