#include "SystemFacts.h"

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <tuple>

namespace PixoriaLib
{
namespace Sys
{
namespace
{
class CRealSystemFactsFiles final : public CSystemFactsFiles
{
public:
    bool Read(const std::string& path, std::string& text) const override
    {
        std::ifstream in(path, std::ios::binary);
        if(!in)
            return false;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    }

    std::vector<std::string> List(const std::string& folder) const override
    {
        std::vector<std::string> names;
        DIR* directory = opendir(folder.c_str());
        if(!directory)
            return names;
        while(const dirent* entry = readdir(directory))
        {
            const std::string name = entry->d_name;
            if(name != "." && name != "..")
                names.push_back(name);
        }
        closedir(directory);
        return names;
    }
};

bool IsNumbered(const std::string& name, const std::string& prefix)
{
    if(name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::string ReadTrimmed(const CSystemFactsFiles& files, const std::string& path)
{
    std::string text;
    if(!files.Read(path, text))
        return std::string();
    return std::string(TrimFacts(text));
}
} // namespace

const CSystemFactsFiles& RealSystemFactsFiles()
{
    static const CRealSystemFactsFiles files;
    return files;
}

std::vector<CCacheDescription> ReadCaches(const CSystemFactsFiles& files)
{
    const std::string root = "/sys/devices/system/cpu";
    std::vector<std::string> cpus = files.List(root);
    std::sort(cpus.begin(), cpus.end());
    std::set<std::tuple<int, std::string, std::string>> seen;
    std::vector<CCacheDescription> caches;
    for(const std::string& cpu : cpus)
    {
        if(!IsNumbered(cpu, "cpu"))
            continue;
        const std::string cacheFolder = root + "/" + cpu + "/cache";
        std::vector<std::string> indices = files.List(cacheFolder);
        std::sort(indices.begin(), indices.end());
        for(const std::string& index : indices)
        {
            if(!IsNumbered(index, "index"))
                continue;
            const std::string folder = cacheFolder + "/" + index + "/";
            CCacheDescription cache;
            cache.level = static_cast<int>(LeadingNumber(ReadTrimmed(files, folder + "level")));
            cache.type = ReadTrimmed(files, folder + "type");
            cache.size = ParseCacheSize(ReadTrimmed(files, folder + "size"));
            cache.lineSize = static_cast<int>(LeadingNumber(ReadTrimmed(files, folder + "coherency_line_size")));
            cache.sharedCpus = ReadTrimmed(files, folder + "shared_cpu_list");
            if(cache.sharedCpus.empty())
                cache.sharedCpus = cpu.substr(3);
            if(cache.level <= 0)
                continue;
            if(seen.insert({cache.level, cache.type, cache.sharedCpus}).second)
                caches.push_back(cache);
        }
    }
    return caches;
}

int ReadNumaNodeCount(const CSystemFactsFiles& files)
{
    int count = 0;
    for(const std::string& name : files.List("/sys/devices/system/node"))
        if(IsNumbered(name, "node"))
            ++count;
    return count;
}

std::vector<CMemoryModule> ReadMemoryModules(const CSystemFactsFiles& files)
{
    const std::string root = "/sys/firmware/dmi/entries";
    std::vector<std::string> entries = files.List(root);
    // "17-0", "17-1", ... in number order.
    std::vector<std::pair<long long, std::string>> devices;
    for(const std::string& name : entries)
        if(name.rfind("17-", 0) == 0)
            devices.emplace_back(LeadingNumber(std::string_view(name).substr(3)), name);
    std::sort(devices.begin(), devices.end());
    std::vector<CMemoryModule> modules;
    for(const auto& [number, name] : devices)
    {
        std::string raw;
        if(!files.Read(root + "/" + name + "/raw", raw))
            continue;
        CMemoryModule module;
        if(ParseMemoryDevice(raw, module))
            modules.push_back(module);
    }
    return modules;
}
} // namespace Sys
} // namespace PixoriaLib
