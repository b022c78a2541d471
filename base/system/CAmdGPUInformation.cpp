#include "CAmdGPUInformation.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "SystemFacts.h"
#include "TextConversion.h"
#include "internal/SystemFactsSource.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t MaximumGpus = 64;
const std::string Drm = "/sys/class/drm";

struct CAmdCard
{
    std::string device; // ".../cardN/device/"
    int bus = -1;
    std::string name;
};

bool ReadText(const std::string& path, std::string& text)
{
    if(!SystemFactsFiles().Read(path, text))
        return false;
    text = std::string(Sys::TrimFacts(text));
    return true;
}

bool ReadNumber(const std::string& path, unsigned long long& value)
{
    std::string text;
    if(!ReadText(path, text) || text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    value = static_cast<unsigned long long>(std::stoull(text));
    return true;
}

// "PCI_SLOT_NAME=0000:03:00.0" of the device's uevent file.
std::string SlotName(const std::string& device)
{
    std::string uevent;
    if(!SystemFactsFiles().Read(device + "uevent", uevent))
        return std::string();
    const std::string key = "PCI_SLOT_NAME=";
    const size_t at = uevent.find(key);
    if(at == std::string::npos)
        return std::string();
    const size_t end = uevent.find('\n', at);
    return uevent.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

// The bus number of "domain:bus:device.function", read as hexadecimal.
int BusOfSlot(const std::string& slot)
{
    const size_t first = slot.find(':');
    if(first == std::string::npos)
        return -1;
    const size_t second = slot.find(':', first + 1);
    if(second == std::string::npos)
        return -1;
    return static_cast<int>(std::strtol(slot.substr(first + 1, second - first - 1).c_str(), nullptr, 16));
}
} // namespace

class CAmdGPUState
{
public:
    std::vector<CAmdCard> cards;
};

CAmdGPUInformation::CAmdGPUInformation() : m_state(new CAmdGPUState())
{
    std::vector<std::pair<long long, std::string>> names;
    for(const std::string& name : SystemFactsFiles().List(Drm))
        if(name.size() > 4 && name.compare(0, 4, "card") == 0 &&
           std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            names.emplace_back(std::stoll(name.substr(4)), name);
    std::sort(names.begin(), names.end());
    for(const auto& [number, name] : names)
    {
        if(m_state->cards.size() >= MaximumGpus)
            break;
        CAmdCard card;
        card.device = Drm + "/" + name + "/device/";
        std::string vendor;
        unsigned long long total = 0;
        if(!ReadText(card.device + "vendor", vendor) || vendor != "0x1002" ||
           !ReadNumber(card.device + "mem_info_vram_total", total))
            continue;
        const std::string slot = SlotName(card.device);
        card.bus = BusOfSlot(slot);
        if(card.bus < 0 || std::any_of(m_state->cards.begin(), m_state->cards.end(),
                                       [&](const CAmdCard& listed) { return listed.bus == card.bus; }))
            continue;
        if(!ReadText(card.device + "product_name", card.name) || card.name.empty())
            card.name = "AMD GPU " + slot;
        card.name = card.name.substr(0, 255);
        m_state->cards.push_back(card);
    }
}

CAmdGPUInformation::~CAmdGPUInformation()
{
    delete m_state;
}

long long CAmdGPUInformation::GetClassType() const
{
    return static_cast<long long>(typeid(CAmdGPUInformation).hash_code());
}

CAmdGPUInformation& CAmdGPUInformation::GetInstance()
{
    static CAmdGPUInformation instance;
    return instance;
}

unsigned int CAmdGPUInformation::GetCount()
{
    return static_cast<unsigned int>(GetInstance().m_state->cards.size());
}

namespace
{
const CAmdCard* Card(const CAmdGPUState& state, unsigned int index)
{
    return index < state.cards.size() ? &state.cards[index] : nullptr;
}
} // namespace

CQVString<wchar_t> CAmdGPUInformation::GetName(unsigned int index)
{
    const CAmdCard* card = Card(*GetInstance().m_state, index);
    return card ? CQVString<wchar_t>(Text::Utf8ToWide(card->name).c_str()) : CQVString<wchar_t>();
}

unsigned long long CAmdGPUInformation::GetTotalMemory(unsigned int index)
{
    const CAmdCard* card = Card(*GetInstance().m_state, index);
    unsigned long long total = 0;
    return card && ReadNumber(card->device + "mem_info_vram_total", total) ? total : 0;
}

unsigned long long CAmdGPUInformation::GetUsedMemory(unsigned int index)
{
    const CAmdCard* card = Card(*GetInstance().m_state, index);
    unsigned long long used = 0;
    return card && ReadNumber(card->device + "mem_info_vram_used", used) ? used : 0;
}

unsigned long long CAmdGPUInformation::GetFreeMemory(unsigned int index)
{
    const unsigned long long total = GetTotalMemory(index);
    if(total == 0)
        return 0;
    const unsigned long long used = std::min(GetUsedMemory(index), total);
    return total - used;
}

unsigned int CAmdGPUInformation::GetProcessorUsage(unsigned int index)
{
    const CAmdCard* card = Card(*GetInstance().m_state, index);
    unsigned long long percent = 0;
    if(!card || !ReadNumber(card->device + "gpu_busy_percent", percent))
        return 0;
    return static_cast<unsigned int>(std::min<unsigned long long>(percent, 100));
}

int CAmdGPUInformation::GetTemperature(unsigned int index)
{
    const CAmdCard* card = Card(*GetInstance().m_state, index);
    if(!card)
        return 0;
    std::vector<std::string> monitors = SystemFactsFiles().List(card->device + "hwmon");
    std::sort(monitors.begin(), monitors.end());
    for(const std::string& monitor : monitors)
    {
        unsigned long long milli = 0;
        if(ReadNumber(card->device + "hwmon/" + monitor + "/temp1_input", milli))
            return static_cast<int>(milli / 1000);
    }
    return 0;
}

int CAmdGPUInformation::GetBusID(unsigned int index)
{
    const CAmdCard* card = Card(*GetInstance().m_state, index);
    return card ? card->bus : -1;
}

CResult CAmdGPUInformation::GetPhysicalGPUIndexByBusID(int bus, unsigned int& index)
{
    if(bus < 0)
        return EResult_InvalidParameter;
    const CAmdGPUState& state = *GetInstance().m_state;
    for(size_t i = 0; i < state.cards.size(); ++i)
    {
        if(state.cards[i].bus == bus)
        {
            index = static_cast<unsigned int>(i);
            return EResult_OK;
        }
    }
    return EResult_CouldNotFindDevice;
}
} // namespace Base
} // namespace PixoriaLib
