#include "norms/dialogs/WholeNumberField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NormativeDialogs {

double WholeNumberField::Up(double value)
{
    return std::ceil(value);
}

double WholeNumberField::Down(double value)
{
    return std::floor(value);
}

WholeNumberField::WholeNumberField(QWidget* parent, Rounding toWhole)
    : CNumEditCtrl(parent)
    , m_toWhole(std::move(toWhole))
{
    connect(this, &QLineEdit::editingFinished, this, [this] { showWholeNumber(); });
}

int WholeNumberField::WholeNumber()
{
    double typed = 0.0;
    if (IsValid() != 0 || !CustomUICtrls::NumericEditRules::ReadNumber(text(), typed))
        return 0;
    // The largest whole number a field takes rounds up in single precision, past an int.
    return static_cast<int>(std::min(m_toWhole(typed), double(std::numeric_limits<int>::max())));
}

QString& WholeNumberField::ConstructFormat(QString& out, float)
{
    out = QStringLiteral("%.0f");
    return out;
}

void WholeNumberField::showWholeNumber()
{
    if (IsValid() != 0 || !text().contains(QLatin1Char('.')))
        return;
    setText(QString::number(WholeNumber()));
}

} // namespace NormativeDialogs
