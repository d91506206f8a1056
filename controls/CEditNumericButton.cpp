#include "controls/CEditNumericButton.h"

#include "services/IAppInterface.h"

#include <QKeyEvent>

namespace CustomUICtrls {

CEditNumericButton::CEditNumericButton(QWidget* parent)
    : CEditButton(parent)
{
    SetStyle(spaceEditStyles::Icon, spaceEditStyles::ErrorIcon, 16);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_rules.TextChanged(text); });
}

void CEditNumericButton::OnEditButtonPressed(unsigned)
{
    if (m_statusIcon != spaceEditStyles::ErrorIcon)
        return;
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(m_messageText, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

QString& CEditNumericButton::ConstructFormat(QString& out, float value)
{
    out = m_rules.GrowDecimals(QString::asprintf("%G", double(value)));
    return out;
}

void CEditNumericButton::GetRange(float& minimum, float& maximum) const
{
    minimum = m_rules.minimum;
    maximum = m_rules.maximum;
}

void CEditNumericButton::SetRange(float minimum, float maximum)
{
    m_rules.minimum = minimum;
    m_rules.maximum = maximum;
}

void CEditNumericButton::AllowDecimal(bool allow)
{
    m_rules.decimalsAllowed = allow;
}

bool CEditNumericButton::IsDecimalAllowed() const
{
    return m_rules.decimalsAllowed;
}

int CEditNumericButton::classify(const QString& text)
{
    return m_rules.ClassifyAndTell(text, QStringLiteral("Given value is out of range.\n"),
                                   QStringLiteral("Characters must be numeric.\n"));
}

int CEditNumericButton::IsValid(const QString& text)
{
    return classify(text);
}

int CEditNumericButton::IsValid()
{
    return classify(text());
}

NumericEditRules::Validity CEditNumericButton::ClassifyText()
{
    return NumericEditRules::Validity(IsValid());
}

void CEditNumericButton::SetValue(float value)
{
    QString format;
    setText(QString::asprintf(ConstructFormat(format, value).toLatin1().constData(), double(value)));
    SetStatus(m_rules.minimum <= value && value <= m_rules.maximum ? Correct : OutOfRange);
}

float CEditNumericButton::GetValue()
{
    float value = m_rules.minimum;
    const int validity = IsValid();
    if (validity == NumericEditRules::InRange || validity == NumericEditRules::OutOfRange)
        NumericEditRules::ReadNumber(text(), value);
    return value;
}

void CEditNumericButton::showStatus(int icon)
{
    m_statusIcon = icon;
    SetIcon(unsigned(icon), 16);
    EnableButton(icon == spaceEditStyles::ErrorIcon);
}

void CEditNumericButton::SetStatus(int status)
{
    if (status == Correct)
        showStatus(spaceEditStyles::CorrectIcon);
    else if (status == OutOfRange || status == Wrong)
        showStatus(spaceEditStyles::ErrorIcon);
}

void CEditNumericButton::SetFormatString(const QString& format)
{
    m_format = format.isEmpty() ? QStringLiteral("%G") : format;
}

void CEditNumericButton::SetFormatDecimals(int decimals)
{
    m_format = QStringLiteral("%.%1f").arg(decimals);
}

void CEditNumericButton::TakeDecimalsOf(float value)
{
    QString format;
    ConstructFormat(format, value);
}

void CEditNumericButton::keyPressEvent(QKeyEvent* event)
{
    if (!TypeIntoNumericEdit(*this, event, *this))
        CEditButton::keyPressEvent(event);
}

} // namespace CustomUICtrls
