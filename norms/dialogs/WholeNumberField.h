#pragma once

#include "controls/CNumEditCtrl.h"

#include <functional>

namespace NormativeDialogs {

// A field of whole millimetres, milliseconds or degrees that the engineer may still type a
// fraction into: cutting 4.5 to 4 could put an opening into a band that asks for less
// distance. The calculation reads the whole number the field's rule takes on the safe side
// of the typed value, and the field shows that number once it is left.
class WholeNumberField : public CustomUICtrls::CNumEditCtrl
{
    Q_OBJECT
public:
    // The whole number a typed value is read as.
    using Rounding = std::function<double(double)>;
    static double Up(double value);
    static double Down(double value);

    WholeNumberField(QWidget* parent, Rounding toWhole);

    // 0 for what is no number in range.
    int WholeNumber();
    QString& ConstructFormat(QString& out, float value) override;

private:
    void showWholeNumber();

    Rounding m_toWhole;
};

} // namespace NormativeDialogs
