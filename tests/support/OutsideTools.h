// The programs of other tools that write and read reference files in the tests: ImageMagick, libtiff's
// tools, netpbm, libjpeg-turbo's cjpeg and djpeg, ffmpeg. Each comes from a Debian package that
// scripts/install-deps.sh installs, so a missing one fails the test that needs it rather than
// skipping it.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace OutsideTools
{
// ImageMagick's own program: "convert" on the PATH may be something else of the same name.
constexpr const char* ImageMagick = "convert-im6.q16";

inline bool Has(const std::string& program)
{
    return std::system(("command -v '" + program + "' >/dev/null 2>&1").c_str()) == 0;
}

inline std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for(const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a shell command line; true when it exits with 0. Its messages go to the test's output.
inline bool Run(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}
} // namespace OutsideTools

// Fails the test (it does not skip) when the program is missing.
#define PIXORIA_REQUIRE_TOOL(program)                                                                                  \
    ASSERT_TRUE(OutsideTools::Has(program)) << (program) << " is missing: scripts/install-deps.sh installs it"
