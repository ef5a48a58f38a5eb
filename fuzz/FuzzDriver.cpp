// A main for the fuzz targets in the ordinary build: it feeds the target the files and folders
// named on the command line, then a fixed set of generated inputs, so that every build compiles,
// links and runs the same checks libFuzzer drives. A disagreement aborts, as under libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

void runFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
}

// Inputs the targets can read as text: three bytes in four from digits, letters and the marks a
// user or a document would hold, the rest any byte, so that both the readable paths and the
// odd bytes (UTF-8 sequences, UTF-16 units, control characters) are reached.
int runGenerated(int count)
{
    static const char textual[] = "0123456789abcdefABCDEFghxzX $-+.,\t\r\n{}\\'*;";
    std::uint32_t state = 0x2545F491;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int i = 0; i < count; ++i) {
        std::vector<std::uint8_t> input(next() % 48);
        for (std::uint8_t &byte : input) {
            const std::uint32_t r = next();
            byte = r % 4 != 0 ? std::uint8_t(textual[(r >> 8) % (sizeof textual - 1)]) : std::uint8_t(r >> 16);
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (!std::filesystem::exists(path)) {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
        if (std::filesystem::is_directory(path)) {
            for (const auto &entry : std::filesystem::directory_iterator(path)) {
                runFile(entry.path());
                ++files;
            }
        } else {
            runFile(path);
            ++files;
        }
    }
    const int generated = runGenerated(2000);
    std::printf("%d files and %d generated inputs, no disagreement\n", files, generated);
    return 0;
}
