#pragma once

// Numbers in files and formulas are written with '0' to '9' whatever the user's locale.
inline bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}
