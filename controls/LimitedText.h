#pragma once

#include <QLineEdit>

#include <algorithm>

namespace CustomUICtrls {

// Shows a stored text whole in a field with a length limit: the field refuses typing past the
// limit, or past the stored text where that is longer, and never cuts what was stored.
inline void SetTextWithinLimit(QLineEdit& edit, const QString& text, int limit)
{
    edit.setMaxLength(std::max(limit, int(text.size())));
    edit.setText(text);
}

} // namespace CustomUICtrls
