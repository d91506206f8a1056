#pragma once

#include <QtGlobal>

// Colour record of the product databases: one 32-bit 0x00BBGGRR value, black until set.
struct RGBX
{
    constexpr RGBX() = default;
    constexpr explicit RGBX(quint32 value) : Value(value) {}
    constexpr bool operator==(const RGBX&) const = default;

    quint32 Value = 0;
};
