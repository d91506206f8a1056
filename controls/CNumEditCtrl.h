#pragma once

#include "controls/NumericEditRules.h"

#include <QLineEdit>

namespace CustomUICtrls {

// An edit for a floating-point value in a range, stepped by a spin step, with decimals that
// only grow, optional error messages and an optional balloon hint.
class CNumEditCtrl : public QLineEdit, private INumericTyping
{
    Q_OBJECT
public:
    explicit CNumEditCtrl(QWidget* parent = nullptr);

    // The value moved by steps × step, kept in the range.
    virtual void SpinBy(int steps);
    virtual float GetStep() const { return m_step; }
    virtual void SetStep(float step) { m_step = step; }
    virtual void GetRange(float& minimum, float& maximum) const;
    // Leaves the text as it is.
    virtual void SetRange(float minimum, float maximum);
    virtual void AllowDecimal(bool allow) { m_rules.decimalsAllowed = allow; }
    virtual bool IsDecimalAllowed() const { return m_rules.decimalsAllowed; }
    virtual bool IsShowErrors() const { return m_rules.showErrors; }
    virtual void ShowErrors(bool show) { m_rules.showErrors = show; }
    // 0 a number in range, 1 out of range, 2 no number, 3 a sign alone.
    virtual int IsValid(const QString& text);
    virtual int IsValid();
    // False, changing nothing, for a value out of range.
    virtual bool SetValue(float value);
    // The minimum unless the text is a number in range.
    virtual float GetValue();
    virtual void SetBallonInfo(const QString& title, const QString& text, int icon);
    virtual QString& ConstructFormat(QString& out, float value);

    QString GetValueFormat();
    quint8 GetDecimals() const { return m_rules.decimals; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    NumericEditRules m_rules;

private:
    void showBalloon();

    NumericEditRules& Rules() override { return m_rules; }
    NumericEditRules::Validity ClassifyText() override;
    float CurrentValue() override { return GetValue(); }
    void PutBack(float value) override { SetValue(value); }
    void TakeDecimalsOf(float value) override;
    void InsertTyped(QKeyEvent* event) override { QLineEdit::keyPressEvent(event); }

    bool m_balloonEnabled = false;
    int m_balloonIcon = 1;
    QString m_balloonTitle;
    QString m_balloonText;
    float m_step = 1.0f;
};

} // namespace CustomUICtrls
