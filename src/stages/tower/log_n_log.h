// The tower mode's trace, which is switched off.
#pragma once

#include <string_view>

namespace Wildmarch::Log {

class LogNLog {
public:
    static void CL(std::string_view /*text*/) {}
    static void CL_Warning(std::string_view /*text*/) {}
    static void CL_Error(std::string_view /*text*/) {}
};

}  // namespace Wildmarch::Log
