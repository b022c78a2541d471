// The library's log lines, collected through its callback while a test runs: the log writes into a
// scratch folder and the test waits, bounded, for a text to arrive.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "CLog.h"
#include "ConditionWait.h"
#include "ScratchFolder.h"

class CLogLines
{
public:
    CLogLines()
    {
        PixoriaLib::Base::CLog::SetLogPath(m_folder.Wide().c_str());
        Record& record = Shared();
        std::lock_guard<std::mutex> lock(record.mutex);
        record.text.clear();
        PixoriaLib::Base::CLog::SetLogCallback(Receive, nullptr);
        // A log that an earlier test of the process stopped takes no lines until it is started again.
        PixoriaLib::Base::CLog::Initialize();
    }
    ~CLogLines()
    {
        PixoriaLib::Base::CLog::SetLogCallback(nullptr, nullptr);
        PixoriaLib::Base::CLog::Terminate();
    }
    CLogLines(const CLogLines&) = delete;
    CLogLines& operator=(const CLogLines&) = delete;

    // True once a line holding every part has arrived, within the tests' bound.
    bool WaitFor(const std::wstring& part, const std::wstring& other = std::wstring()) const
    {
        Record& record = Shared();
        std::unique_lock<std::mutex> lock(record.mutex);
        return record.changed.wait_for(lock, ConditionWait::GenerousBound,
                                       [&] { return HasLine(record.text, part, other); });
    }

    std::wstring Text() const
    {
        Record& record = Shared();
        std::lock_guard<std::mutex> lock(record.mutex);
        return record.text;
    }

private:
    struct Record
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::wstring text;
    };

    static Record& Shared()
    {
        static Record record;
        return record;
    }

    static bool HasLine(const std::wstring& text, const std::wstring& part, const std::wstring& other)
    {
        for(size_t begin = 0; begin < text.size();)
        {
            const size_t end = std::min(text.find(L'\n', begin), text.size());
            const std::wstring line = text.substr(begin, end - begin);
            if(line.find(part) != std::wstring::npos && line.find(other) != std::wstring::npos)
                return true;
            begin = end + 1;
        }
        return false;
    }

    static void Receive(const wchar_t* text, PixoriaLib::Base::CQVBase*)
    {
        Record& record = Shared();
        std::lock_guard<std::mutex> lock(record.mutex);
        record.text += text;
        record.changed.notify_all();
    }

    ScratchFolder m_folder;
};
