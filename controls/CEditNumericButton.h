#pragma once

#include "controls/CEditButton.h"
#include "controls/NumericEditRules.h"

namespace CustomUICtrls {

// A numeric edit whose button appears, with an error icon, only while the value is out of
// range; pressing it shows the message text.
class CEditNumericButton : public CEditButton, private INumericTyping
{
    Q_OBJECT
public:
    enum status
    {
        Correct = 0,
        OutOfRange = 1,
        Wrong = 2,
    };

    explicit CEditNumericButton(QWidget* parent = nullptr);

    void OnEditButtonPressed(unsigned controlId) override;

    // "%.<decimals>f" after the decimals of the value in "%G" form, a count that only grows.
    virtual QString& ConstructFormat(QString& out, float value);
    virtual void GetRange(float& minimum, float& maximum) const;
    virtual void SetRange(float minimum, float maximum);
    virtual void AllowDecimal(bool allow);
    virtual bool IsDecimalAllowed() const;
    virtual int IsValid(const QString& text);
    virtual int IsValid();
    // Shows the value; out of range it shows the error icon on the button.
    virtual void SetValue(float value);
    // The minimum when the text is no number.
    virtual float GetValue();

    void SetStatus(int status);
    int GetStatusIcon() const { return m_statusIcon; }
    void SetHelpText(const QString& text) { m_messageText = text; }
    void SetFormatString(const QString& format);
    void SetFormatDecimals(int decimals);
    QString GetFormat() const { return m_format; }
    quint8 GetDecimals() const { return m_rules.decimals; }

    void ShowErrors(bool show) { m_rules.showErrors = show; }
    bool IsShowErrors() const { return m_rules.showErrors; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int classify(const QString& text);
    void showStatus(int icon);

    NumericEditRules& Rules() override { return m_rules; }
    NumericEditRules::Validity ClassifyText() override;
    float CurrentValue() override { return GetValue(); }
    void PutBack(float value) override { SetValue(value); }
    void TakeDecimalsOf(float value) override;
    void InsertTyped(QKeyEvent* event) override { CEditButton::keyPressEvent(event); }

    QString m_messageText;
    NumericEditRules m_rules;
    QString m_format = QStringLiteral("%g");
    // The look the button starts with is the error icon's.
    int m_statusIcon = spaceEditStyles::ErrorIcon;
};

} // namespace CustomUICtrls
