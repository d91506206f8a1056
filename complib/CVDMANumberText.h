#pragma once

#include <QByteArray>

#include <cstdint>

namespace vdml {

// The strict number forms of library files: no blanks, "," accepted as decimal mark;
// any text that does not fit reads as 0.
class CVDMANumberText {
public:
    static double ParseReal(const QByteArray& text);
    static std::int32_t ParseInteger(const QByteArray& text);
    // A real such as a mission time, cut to whole units; 0 when it does not fit.
    static std::int32_t ParseTruncatedReal(const QByteArray& text);
};

} // namespace vdml
