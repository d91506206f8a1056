#pragma once

#include "riskdata/CPreferencesConfiguration.h"

#include <QWidget>
#include <functional>

class QFormLayout;

namespace RiskAssessmentUI {

// A page of the preferences dialog. Its controls edit the preferences object it is given
// as soon as they change; the dialog decides whether that object is kept.
class CPreferencesPage : public QWidget
{
    Q_OBJECT
public:
    using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;

    CPreferencesPage(Preferences* preferences, int templateId, QWidget* parent);

protected:
    // Each control is named after the setting it edits, so it can be found by that name.
    void addSwitch(const char* name, const QString& label, bool (Preferences::*get)() const,
                   void (Preferences::*set)(bool));
    void addNumber(const char* name, const QString& label, int minimum, int maximum, int value,
                   const std::function<void(int)>& set);

    Preferences* m_preferences;

private:
    QFormLayout* m_form;
};

} // namespace RiskAssessmentUI
