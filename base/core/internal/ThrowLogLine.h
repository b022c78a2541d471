// The log line written by CQVBase::Throw.
#pragma once

#include <exception>

#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
// "Exception occurs. Code : %d, Message : %s, Class : %s[, Extra Message : %s]"
void WriteThrowLine(const CResult& result, const char* className, const wchar_t* extra);
// "Exception occurs. Message : %s, Class : %s[, Extra Message : %s]"
void WriteThrowLine(const std::exception& e, const char* className, const wchar_t* extra);
} // namespace Base
} // namespace PixoriaLib
