#include "internal/Base64Codec.h"

#include <array>
#include <cstring>

namespace PixoriaLib
{
namespace Base
{
namespace Base64
{
namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char Padding = 64;
constexpr unsigned char Outside = 127;

// Every byte value has an entry, so bytes from 0x80 on are simply outside the alphabet.
constexpr std::array<unsigned char, 256> MakeReverseTable()
{
    std::array<unsigned char, 256> table{};
    for(unsigned char& entry : table)
        entry = Outside;
    for(unsigned char value = 0; value < 64; ++value)
        table[static_cast<unsigned char>(Alphabet[value])] = value;
    table['='] = Padding;
    return table;
}
constexpr std::array<unsigned char, 256> Reverse = MakeReverseTable();
} // namespace

std::string Encode(const unsigned char* data, size_t size)
{
    std::string text;
    text.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for(; i + 3 <= size; i += 3)
    {
        const unsigned int group = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    if(size - i == 2)
    {
        const unsigned int group = (data[i] << 16) | (data[i + 1] << 8);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += '=';
    }
    else if(size - i == 1)
    {
        const unsigned int group = data[i] << 16;
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += "==";
    }
    return text;
}

std::vector<unsigned char> Decode(const unsigned char* text, size_t length)
{
    if(!text || length == 0)
        return {};
    if(const void* zero = std::memchr(text, 0, length))
        length = static_cast<size_t>(static_cast<const unsigned char*>(zero) - text);

    std::vector<unsigned char> bytes;
    bytes.reserve(length / 4 * 3 + 3);
    size_t position = 0;
    while(position < length)
    {
        unsigned int values[4] = {};
        int count = 0;
        for(; count < 4; ++count)
        {
            if(position < length && text[position] == '\n')
                ++position;
            if(position >= length)
                break;
            values[count] = Reverse[text[position++]];
        }
        if(count >= 2)
            bytes.push_back(static_cast<unsigned char>((values[0] << 2) | (values[1] >> 4)));
        if(count >= 3)
            bytes.push_back(static_cast<unsigned char>((values[1] << 4) | (values[2] >> 2)));
        if(count == 4)
            bytes.push_back(static_cast<unsigned char>((values[2] << 6) | values[3]));
    }

    size_t padding = 0;
    for(size_t end = length; end > 0; --end)
    {
        if(text[end - 1] == '=')
            ++padding;
        else if(text[end - 1] != '\n')
            break;
    }
    bytes.resize(bytes.size() > padding ? bytes.size() - padding : 0);
    return bytes;
}
} // namespace Base64
} // namespace Base
} // namespace PixoriaLib
