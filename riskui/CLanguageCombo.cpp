#include "riskui/CLanguageCombo.h"

#include "app/CMovrekAppServices.h"
#include "app/WindowUtils.h"

namespace RiskAssessmentUI {

CLanguageCombo::CLanguageCombo(QWidget* parent) : QComboBox(parent) {}

CLanguageCombo::~CLanguageCombo() = default;

void CLanguageCombo::FillCombo()
{
    m_languages.clear();
    clear();
    if (auto* app = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        app->GetLanguageSet(m_languages);
    for (const ZubLanguage& language : m_languages)
        addItem(language.name, language.id);
    setCurrentIndex(GetLanguageIndex(m_defLanguage.id));
    AdjustComboDropWidth(this);
}

int CLanguageCombo::GetLanguageIndex(long id) const
{
    return findData(QVariant::fromValue(int(id)));
}

bool CLanguageCombo::GetSelectedLanguage(ZubLanguage& out) const
{
    if (currentIndex() < 0)
        return false;
    const int id = currentData().toInt();
    for (const ZubLanguage& language : m_languages)
        if (language.id == id) {
            out = language;
            return true;
        }
    return false;
}

} // namespace RiskAssessmentUI
