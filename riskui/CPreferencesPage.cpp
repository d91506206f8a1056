#include "riskui/CPreferencesPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

namespace RiskAssessmentUI {

CPreferencesPage::CPreferencesPage(Preferences* preferences, int templateId, QWidget* parent)
    : QWidget(parent)
    , m_preferences(preferences)
    , m_form(new QFormLayout(this))
{
    setObjectName(QString::number(templateId));
}

void CPreferencesPage::addSwitch(const char* name, const QString& label, bool (Preferences::*get)() const,
                                 void (Preferences::*set)(bool))
{
    auto* box = new QCheckBox(label, this);
    box->setObjectName(QLatin1String(name));
    box->setChecked((m_preferences->*get)());
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) { (m_preferences->*set)(on); });
    m_form->addRow(box);
}

void CPreferencesPage::addNumber(const char* name, const QString& label, int minimum, int maximum, int value,
                                 const std::function<void(int)>& set)
{
    auto* spin = new QSpinBox(this);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    connect(spin, &QSpinBox::valueChanged, this, set);
    m_form->addRow(label, spin);
}

} // namespace RiskAssessmentUI
