// Fixed texts in place of /proc and /sys, for the system facts.
#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "SystemFacts.h"

class FakeSystemFiles : public PixoriaLib::Sys::CSystemFactsFiles
{
public:
    // Adds a file and lists it in every folder above it.
    void Add(const std::string& path, const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files[path] = text;
        std::string child = path;
        for(size_t slash = child.rfind('/'); slash != std::string::npos && slash > 0; slash = child.rfind('/'))
        {
            const std::string folder = child.substr(0, slash);
            const std::string name = child.substr(slash + 1);
            auto& names = m_folders[folder];
            if(std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
            child = folder;
        }
    }

    bool Read(const std::string& path, std::string& text) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_files.find(path);
        if(found == m_files.end())
            return false;
        text = found->second;
        return true;
    }

    std::vector<std::string> List(const std::string& folder) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_folders.find(folder);
        return found == m_folders.end() ? std::vector<std::string>() : found->second;
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::vector<std::string>> m_folders;
};
