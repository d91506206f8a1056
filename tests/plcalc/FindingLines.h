#pragma once

#include "plcalc/SBError.h"

#include <string>
#include <vector>

// One line per finding, so that a failure shows both lists.
inline std::vector<std::string> listed(const std::vector<SBError>& errors)
{
    std::vector<std::string> lines;
    for (const SBError& e : errors)
        lines.push_back(std::to_string(e.level) + " " + e.text.toStdString());
    return lines;
}
