#pragma once

#include "app/ZubLanguage.h"

#include <QComboBox>
#include <vector>

namespace RiskAssessmentUI {

// A drop-down list of the interface languages the users database knows: each entry shows a
// language's name and holds its id.
class CLanguageCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit CLanguageCombo(QWidget* parent = nullptr);
    ~CLanguageCombo() override;

    // Lists the application's languages and selects the default one, or none when it is
    // not among them.
    void FillCombo();
    // The entry of the language id; -1 for none.
    int GetLanguageIndex(long id) const;
    // False, out unchanged, without a selection or a record behind it.
    bool GetSelectedLanguage(ZubLanguage& out) const;
    // Taken into account at the next FillCombo.
    void SetDefLanguage(const ZubLanguage& language) { m_defLanguage = language; }

private:
    std::vector<ZubLanguage> m_languages;
    ZubLanguage m_defLanguage;
};

} // namespace RiskAssessmentUI
