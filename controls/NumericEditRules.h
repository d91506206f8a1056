#pragma once

#include <QString>
#include <cfloat>

class QKeyEvent;
class QLineEdit;

namespace CustomUICtrls {

// What the numeric edits share: the range, the decimals shown (a count that only grows) and
// the classification of a text.
class NumericEditRules
{
public:
    enum Validity
    {
        InRange = 0,
        OutOfRange = 1,
        NotANumber = 2,
        SignAlone = 3,
    };

    // The number a text holds when it is one number and nothing else.
    static bool ReadNumber(const QString& text, float& value);
    // The same in double precision, which holds every 32-bit whole number exactly.
    static bool ReadNumber(const QString& text, double& value);
    // The number of characters after the decimal point of the text, 0 without one.
    static int CharactersAfterPoint(const QString& text);

    Validity Classify(const QString& text) const;
    // Classify, with a message box for a text out of range or no number while showErrors is on.
    Validity ClassifyAndTell(const QString& text, const QString& outOfRangeMessage, const QString& notANumberMessage) const;
    // Takes the decimals of the formatted value when they are more; gives "%.<count>f".
    QString GrowDecimals(const QString& formattedValue);
    // The edit's text has changed, by typing or by the program.
    void TextChanged(const QString& text);

    // Where a point was typed into a whole-number field: the digits typed straight after it are
    // its fraction, which the field has no room for, not more of the number.
    // Any change of the text ends it.
    struct DroppedFraction
    {
        int cursor = -1;
        int selectionStart = -1;
    };

    float minimum = -FLT_MAX;
    float maximum = FLT_MAX;
    DroppedFraction droppedFraction;
    quint8 decimals = 0;
    bool showErrors = false;
    bool hasDecimalPoint = false;
    bool decimalsAllowed = true;
};

// The numeric edit a typed character goes to.
class INumericTyping
{
public:
    virtual ~INumericTyping() = default;
    virtual NumericEditRules& Rules() = 0;
    virtual NumericEditRules::Validity ClassifyText() = 0;
    virtual float CurrentValue() = 0;
    virtual void PutBack(float value) = 0;
    virtual void TakeDecimalsOf(float value) = 0;
    virtual void InsertTyped(QKeyEvent* event) = 0;
};

// A typed character: a space is dropped, a second "." too; a "." in a whole-number field is
// dropped with the digits typed straight after it; anything else is inserted and a text that
// is no number in range (a sign alone passes) puts the value of before back, selected. False
// for keys that type no character.
bool TypeIntoNumericEdit(QLineEdit& edit, QKeyEvent* event, INumericTyping& typing);

} // namespace CustomUICtrls
