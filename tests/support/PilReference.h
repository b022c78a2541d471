// Running Debian's Python with PIL from a test: the reference decoder of the codec tests
// (pil_reference.py beside this header) and scripts that write test files with PIL.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace PilReference
{
// The interpreter that has python3-pil: the system one, never a python3 found first on the PATH.
inline const char* Python()
{
    return "/usr/bin/python3";
}

inline void AppendQuoted(std::string& command, const std::string& text)
{
    command.append(" '");
    for(const char c : text)
    {
        if(c == '\'')
            command.append("'\\''");
        else
            command.push_back(c);
    }
    command.push_back('\'');
}

// Runs the Python script with the arguments; true when it exits with 0.
inline bool RunScript(const std::string& script, const std::vector<std::string>& arguments)
{
    std::string command(Python());
    AppendQuoted(command, script);
    for(const std::string& argument : arguments)
        AppendQuoted(command, argument);
    return std::system(command.c_str()) == 0;
}

// The tests' source folder (tests/), where scripts of the tests lie.
inline std::filesystem::path TestsFolder()
{
    return std::filesystem::path(PIXORIA_TESTS_SOURCE_DIR);
}

// The folder of this header, where pil_reference.py lies.
inline std::filesystem::path SupportFolder()
{
    return TestsFolder() / "support";
}

struct SFrame
{
    std::string mode; // PIL's mode: "L", "RGB", "RGBA", "CMYK", "P", "I;16", "F", ...
    int width = 0;
    int height = 0;
    std::string pixels;  // Image.tobytes()
    std::string palette; // R, G, B triples for "P" frames
};

// Every frame of the file as PIL decodes it (converted to convertMode when one is given); empty when
// PIL cannot read the file.
inline std::vector<SFrame> Decode(const std::string& file, const ScratchFolder& scratch,
                                  const std::string& convertMode = std::string())
{
    static int serial = 0;
    const std::string prefix = scratch.File("pil-" + std::to_string(++serial));
    std::vector<std::string> arguments = {file, prefix};
    if(!convertMode.empty())
        arguments.push_back(convertMode);
    std::vector<SFrame> frames;
    if(!RunScript((SupportFolder() / "pil_reference.py").string(), arguments))
        return frames;
    std::ifstream list(prefix + ".txt");
    std::string word;
    int count = 0;
    list >> word >> count;
    for(int k = 0; k < count; ++k)
    {
        SFrame frame;
        int index = 0;
        long long paletteBytes = 0;
        list >> index >> frame.mode >> frame.width >> frame.height >> paletteBytes;
        frame.pixels = ScratchFolder::ReadBytes(prefix + "." + std::to_string(index) + ".raw");
        if(paletteBytes > 0)
            frame.palette = ScratchFolder::ReadBytes(prefix + "." + std::to_string(index) + ".pal");
        frames.push_back(std::move(frame));
    }
    return frames;
}
} // namespace PilReference
