#include "controls/CNumEditCtrl.h"

#include "controls/CBalloonTip.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace CustomUICtrls {

namespace {
const QString NotANumberMessage = QStringLiteral("Characters must be a number.\n");
}

CNumEditCtrl::CNumEditCtrl(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_rules.TextChanged(text); });
}

void CNumEditCtrl::SpinBy(int steps)
{
    const float value = std::clamp(GetValue() + float(steps) * m_step, m_rules.minimum, m_rules.maximum);
    SetValue(value);
}

void CNumEditCtrl::GetRange(float& minimum, float& maximum) const
{
    minimum = m_rules.minimum;
    maximum = m_rules.maximum;
}

void CNumEditCtrl::SetRange(float minimum, float maximum)
{
    m_rules.minimum = minimum;
    m_rules.maximum = maximum;
}

int CNumEditCtrl::IsValid(const QString& text)
{
    return m_rules.ClassifyAndTell(text, QStringLiteral("Number is out of range.\n"), NotANumberMessage);
}

int CNumEditCtrl::IsValid()
{
    return m_rules.ClassifyAndTell(text(), QStringLiteral("Given value is out of range.\n"), NotANumberMessage);
}

NumericEditRules::Validity CNumEditCtrl::ClassifyText()
{
    return NumericEditRules::Validity(IsValid());
}

bool CNumEditCtrl::SetValue(float value)
{
    if (value < m_rules.minimum || value > m_rules.maximum)
        return false;
    QString format;
    setText(QString::asprintf(ConstructFormat(format, value).toLatin1().constData(), double(value)));
    return true;
}

float CNumEditCtrl::GetValue()
{
    float value = m_rules.minimum;
    if (IsValid() == NumericEditRules::InRange)
        NumericEditRules::ReadNumber(text(), value);
    return value;
}

void CNumEditCtrl::SetBallonInfo(const QString& title, const QString& text, int icon)
{
    m_balloonTitle = title;
    m_balloonText = text;
    m_balloonIcon = icon;
    m_balloonEnabled = true;
}

QString& CNumEditCtrl::ConstructFormat(QString& out, float value)
{
    out = m_rules.decimalsAllowed ? m_rules.GrowDecimals(QString::asprintf("%G", double(value))) : QStringLiteral("%.0f");
    return out;
}

QString CNumEditCtrl::GetValueFormat()
{
    QString format;
    return ConstructFormat(format, GetValue());
}

void CNumEditCtrl::TakeDecimalsOf(float value)
{
    QString format;
    ConstructFormat(format, value);
}

void CNumEditCtrl::keyPressEvent(QKeyEvent* event)
{
    if (!TypeIntoNumericEdit(*this, event, *this))
        QLineEdit::keyPressEvent(event);
}

void CNumEditCtrl::showBalloon()
{
    CBalloonTip::ShowLater(this, m_balloonTitle, m_balloonText, m_balloonIcon);
}

void CNumEditCtrl::focusOutEvent(QFocusEvent* event)
{
    if (m_balloonEnabled) {
        CBalloonTip::Hide(this);
        // The focus has already moved when the edit hears of its loss.
        if (auto* next = qobject_cast<CNumEditCtrl*>(QApplication::focusWidget()); next && next != this)
            next->showBalloon();
    }
    QLineEdit::focusOutEvent(event);
}

void CNumEditCtrl::focusInEvent(QFocusEvent* event)
{
    if (QWidget* shownFor = CBalloonTip::ShownFor(); shownFor && shownFor != this)
        CBalloonTip::Hide(shownFor);
    QLineEdit::focusInEvent(event);
}

} // namespace CustomUICtrls
