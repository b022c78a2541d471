// Facts of the machine as Linux publishes them in /proc and /sys: the text formats and their parsers.
// The parsers are plain functions of the file texts, so they can be tried on any text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace PixoriaLib
{
namespace Sys
{
// ---- reading -------------------------------------------------------------------------------------

// The files behind the facts. The real one reads the file system; a fake one serves fixed texts.
class CSystemFactsFiles
{
public:
    virtual ~CSystemFactsFiles() = default;
    // The whole file; false when it cannot be read.
    virtual bool Read(const std::string& path, std::string& text) const = 0;
    // The names of the entries of a folder (no "." and ".."), unsorted; empty when it cannot be read.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

// The file system of the running machine.
const CSystemFactsFiles& RealSystemFactsFiles();

// ---- text helpers ----------------------------------------------------------------------------------

inline std::string_view TrimFacts(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if(first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The leading decimal number of a text (after blanks), 0 when there is none.
inline long long LeadingNumber(std::string_view text)
{
    text = TrimFacts(text);
    long long value = 0;
    bool negative = false;
    size_t i = 0;
    if(i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    for(; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// The next line of text from position on (without its '\n'), moving position past it; false when
// the text is used up.
inline bool NextFactsLine(std::string_view text, size_t& position, std::string_view& line)
{
    if(position >= text.size())
        return false;
    size_t end = text.find('\n', position);
    if(end == std::string_view::npos)
        end = text.size();
    line = text.substr(position, end - position);
    position = end + 1;
    return true;
}

// ---- /proc/cpuinfo -------------------------------------------------------------------------------

// One processor package as /proc/cpuinfo describes it.
struct CProcessorPackage
{
    long long physicalId = 0;
    int cores = 0;    // "cpu cores", else the number of distinct core ids, else the processors
    int logical = 0;  // processors listed with this physical id
    int clockMHz = 0; // the highest "cpu MHz" of its processors, truncated
    std::string name; // "model name" (or "Processor"/"cpu model" on other architectures)
};

inline std::vector<CProcessorPackage> ParseCpuInfo(std::string_view text)
{
    struct Processor
    {
        long long physicalId = 0;
        long long coreId = -1;
        int cores = 0;
        double mhz = 0;
        std::string name;
    };
    std::vector<Processor> processors;
    bool inProcessor = false;
    size_t position = 0;
    std::string_view line;
    while(NextFactsLine(text, position, line))
    {
        const size_t colon = line.find(':');
        if(colon == std::string_view::npos)
        {
            if(TrimFacts(line).empty())
                inProcessor = false;
            continue;
        }
        const std::string_view key = TrimFacts(line.substr(0, colon));
        const std::string_view value = TrimFacts(line.substr(colon + 1));
        if(key == "processor")
        {
            processors.emplace_back();
            inProcessor = true;
            continue;
        }
        if(!inProcessor)
            continue;
        Processor& p = processors.back();
        if(key == "physical id")
            p.physicalId = LeadingNumber(value);
        else if(key == "core id")
            p.coreId = LeadingNumber(value);
        else if(key == "cpu cores")
            p.cores = static_cast<int>(LeadingNumber(value));
        else if(key == "cpu MHz")
            p.mhz = std::strtod(std::string(value).c_str(), nullptr);
        else if((key == "model name" || key == "cpu model") && p.name.empty())
            p.name = std::string(value);
    }

    std::map<long long, CProcessorPackage> packages;
    std::map<long long, std::set<long long>> coreIds;
    for(const Processor& p : processors)
    {
        CProcessorPackage& package = packages[p.physicalId];
        package.physicalId = p.physicalId;
        ++package.logical;
        package.cores = std::max(package.cores, p.cores);
        package.clockMHz = std::max(package.clockMHz, static_cast<int>(p.mhz));
        if(package.name.empty())
            package.name = p.name;
        if(p.coreId >= 0)
            coreIds[p.physicalId].insert(p.coreId);
    }
    std::vector<CProcessorPackage> out;
    for(auto& [id, package] : packages)
    {
        if(package.cores == 0)
            package.cores = coreIds[id].empty() ? package.logical : static_cast<int>(coreIds[id].size());
        out.push_back(package);
    }
    return out;
}

// ---- /proc/meminfo -------------------------------------------------------------------------------

// Values of /proc/meminfo in bytes, by key ("MemTotal", "MemAvailable", "SwapFree", ...).
inline std::map<std::string, unsigned long long> ParseMemInfo(std::string_view text)
{
    std::map<std::string, unsigned long long> values;
    size_t position = 0;
    std::string_view line;
    while(NextFactsLine(text, position, line))
    {
        const size_t colon = line.find(':');
        if(colon == std::string_view::npos)
            continue;
        const std::string_view value = TrimFacts(line.substr(colon + 1));
        unsigned long long number = static_cast<unsigned long long>(LeadingNumber(value));
        if(value.size() >= 2 && value.substr(value.size() - 2) == "kB")
            number *= 1024;
        values[std::string(TrimFacts(line.substr(0, colon)))] = number;
    }
    return values;
}

// ---- /proc/stat ----------------------------------------------------------------------------------

// Processor times in the manner of the system-times query: kernel time includes idle time.
struct CProcessorTimes
{
    unsigned long long idle = 0;
    unsigned long long kernel = 0;
    unsigned long long user = 0;
    bool valid = false;
};

inline CProcessorTimes ParseProcStat(std::string_view text)
{
    CProcessorTimes times;
    size_t position = 0;
    std::string_view line;
    while(NextFactsLine(text, position, line))
    {
        if(line.substr(0, 4) != "cpu ")
            continue;
        // user nice system idle iowait irq softirq steal
        unsigned long long field[8] = {};
        size_t at = 4;
        for(int i = 0; i < 8 && at < line.size(); ++i)
        {
            while(at < line.size() && line[at] == ' ')
                ++at;
            size_t stop = line.find(' ', at);
            if(stop == std::string_view::npos)
                stop = line.size();
            field[i] = static_cast<unsigned long long>(LeadingNumber(line.substr(at, stop - at)));
            at = stop;
        }
        times.user = field[0] + field[1];
        times.idle = field[3] + field[4];
        times.kernel = field[2] + field[5] + field[6] + field[7] + times.idle;
        times.valid = true;
        break;
    }
    return times;
}

// ---- /proc/dma -----------------------------------------------------------------------------------

// The channel numbers listed ("4: cascade").
inline std::vector<int> ParseDmaChannels(std::string_view text)
{
    std::vector<int> channels;
    size_t position = 0;
    std::string_view line;
    while(NextFactsLine(text, position, line))
    {
        const size_t colon = line.find(':');
        if(colon == std::string_view::npos || TrimFacts(line.substr(0, colon)).empty())
            continue;
        channels.push_back(static_cast<int>(LeadingNumber(line.substr(0, colon))));
    }
    return channels;
}

// ---- /proc/self/maps -----------------------------------------------------------------------------

// The mapped address ranges [start, end) of a maps text, in file order.
inline std::vector<std::pair<unsigned long long, unsigned long long>> ParseMappedRanges(std::string_view text)
{
    std::vector<std::pair<unsigned long long, unsigned long long>> ranges;
    size_t position = 0;
    std::string_view line;
    while(NextFactsLine(text, position, line))
    {
        const size_t dash = line.find('-');
        const size_t blank = line.find(' ');
        if(dash == std::string_view::npos || blank == std::string_view::npos || dash > blank)
            continue;
        const std::string low(line.substr(0, dash));
        const std::string high(line.substr(dash + 1, blank - dash - 1));
        ranges.emplace_back(std::strtoull(low.c_str(), nullptr, 16), std::strtoull(high.c_str(), nullptr, 16));
    }
    return ranges;
}

// ---- caches (/sys/devices/system/cpu/cpu*/cache/index*) -------------------------------------------

struct CCacheDescription
{
    int level = 0;
    std::string type; // "Data", "Instruction", "Unified"
    unsigned long long size = 0;
    int lineSize = 0;
    std::string sharedCpus;
};

// "32K", "1024K", "8M" or a plain number of bytes.
inline unsigned long long ParseCacheSize(std::string_view text)
{
    text = TrimFacts(text);
    unsigned long long value = static_cast<unsigned long long>(LeadingNumber(text));
    if(!text.empty())
    {
        const char unit = text.back();
        if(unit == 'K' || unit == 'k')
            value *= 1024ULL;
        else if(unit == 'M' || unit == 'm')
            value *= 1024ULL * 1024ULL;
        else if(unit == 'G' || unit == 'g')
            value *= 1024ULL * 1024ULL * 1024ULL;
    }
    return value;
}

// Every cache of the machine once: the caches of all processors, those shared by several processors
// counted once (by level, type and the list of processors that share it).
std::vector<CCacheDescription> ReadCaches(const CSystemFactsFiles& files);
// The NUMA nodes listed under /sys/devices/system/node.
int ReadNumaNodeCount(const CSystemFactsFiles& files);

// ---- SMBIOS memory devices (/sys/firmware/dmi/entries/17-*/raw) ------------------------------------

struct CMemoryModule
{
    std::string bankLabel;
    int configuredClockMHz = 0;
    int memoryType = 0; // the SMBIOS memory type code
};

// One SMBIOS type-17 structure: the formatted area followed by its strings. False for another type
// or a module slot without a module.
inline bool ParseMemoryDevice(std::string_view raw, CMemoryModule& module)
{
    if(raw.size() < 0x15 || static_cast<unsigned char>(raw[0]) != 17)
        return false;
    const size_t length = static_cast<unsigned char>(raw[1]);
    if(length < 0x15 || length > raw.size())
        return false;
    auto byte = [&](size_t offset) { return static_cast<unsigned>(static_cast<unsigned char>(raw[offset])); };
    const unsigned size = byte(0x0C) | (byte(0x0D) << 8);
    if(size == 0)
        return false;
    module.memoryType = static_cast<int>(byte(0x12));
    if(length >= 0x22)
        module.configuredClockMHz = static_cast<int>(byte(0x20) | (byte(0x21) << 8));
    const unsigned bankIndex = byte(0x11);
    // The strings: one after another, each ending in a zero byte, numbered from 1.
    std::vector<std::string> strings;
    size_t at = length;
    while(at < raw.size() && raw[at] != '\0')
    {
        const size_t stop = raw.find('\0', at);
        if(stop == std::string_view::npos)
            break;
        strings.emplace_back(raw.substr(at, stop - at));
        at = stop + 1;
    }
    module.bankLabel = (bankIndex >= 1 && bankIndex <= strings.size()) ? strings[bankIndex - 1] : std::string();
    return true;
}

std::vector<CMemoryModule> ReadMemoryModules(const CSystemFactsFiles& files);
} // namespace Sys
} // namespace PixoriaLib
