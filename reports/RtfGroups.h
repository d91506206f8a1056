#pragma once

#include <QByteArray>

namespace RtfGroups {

// The group that starts with the opening brace at, up to its closing brace; empty when the
// braces do not close.
QByteArray GroupAt(const QByteArray& rtf, qsizetype at);

} // namespace RtfGroups
