// The line figure's references from shapely, numpy and OpenCV (model/line_reference.py): the rows of
// numbers go to the script in a file, its output lines come back.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"

inline std::vector<std::string> LineReference(const std::string& command, const std::vector<std::vector<double>>& rows)
{
    ScratchFolder folder;
    const std::string input = folder.File("rows.txt");
    {
        std::ofstream out(input);
        out.precision(17);
        for(const std::vector<double>& row : rows)
        {
            for(size_t i = 0; i < row.size(); ++i)
                out << (i ? " " : "") << row[i];
            out << "\n";
        }
    }
    std::vector<std::string> lines;
    const std::string call = std::string(PIXORIA_PYTHON3) + " " + PIXORIA_LINE_REFERENCE + " " + command + " " + input;
    FILE* pipe = popen(call.c_str(), "r");
    if(!pipe)
        return lines;
    char line[256] = {};
    while(fgets(line, sizeof(line), pipe))
    {
        std::string text(line);
        if(!text.empty() && text.back() == '\n')
            text.pop_back();
        lines.push_back(text);
    }
    pclose(pipe);
    return lines;
}
