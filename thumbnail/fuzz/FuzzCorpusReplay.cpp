// Runs the fuzz target over the files it is given, and over every truncation and a set of byte
// changes of each: a short, deterministic smoke run that every compiler can build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{
void Run(const std::vector<std::uint8_t>& bytes)
{
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

void Replay(const std::filesystem::path& path, std::size_t& runs)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Run(seed);
    ++runs;
    for(std::size_t length = 0; length < seed.size(); length += 1 + seed.size() / 512)
    {
        Run(std::vector<std::uint8_t>(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(length)));
        ++runs;
    }
    static const std::uint8_t Values[] = {0x00, 0xFF, 0x7F, 0x80, 0x01};
    for(std::size_t at = 0; at < seed.size(); at += 1 + seed.size() / 1024)
        for(std::uint8_t value : Values)
        {
            std::vector<std::uint8_t> changed = seed;
            changed[at] = value;
            Run(changed);
            ++runs;
        }
}
} // namespace

int main(int argc, char** argv)
{
    std::size_t runs = 0;
    for(int i = 1; i < argc; ++i)
    {
        const std::filesystem::path path(argv[i]);
        if(std::filesystem::is_directory(path))
        {
            for(const auto& entry : std::filesystem::directory_iterator(path))
                if(entry.is_regular_file())
                    Replay(entry.path(), runs);
        }
        else
            Replay(path, runs);
    }
    std::printf("%zu inputs run\n", runs);
    return runs > 0 ? 0 : 1;
}
