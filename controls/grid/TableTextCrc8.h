#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>

namespace CustomUICtrls {

// CRC-8 with polynomial 0x1D, initial value 0, no reflection and no final XOR, taken over the
// bytes from the last to the first. Cells compare it to notice a changed text cheaply.
quint8 TableTextCrc8(const quint8* bytes, std::size_t count);
// Over the text's UTF-16 units, little-endian.
quint8 TableTextCrc8(const QString& text);

} // namespace CustomUICtrls
