#pragma once

#include "app/ZubLanguage.h"

#include <QDialog>
#include <vector>

class QListWidget;

namespace RiskAssessmentUI {

// Chooses the UI language among those the program offers; OK only with a language chosen.
class CLanguagePickerDlg : public QDialog
{
    Q_OBJECT
public:
    CLanguagePickerDlg(std::vector<ZubLanguage> languages, QWidget* parent = nullptr);

    // Selects the offered language of that id.
    void SetDefLanguage(const ZubLanguage& language);
    // The chosen language; the preset one until the user picks another.
    ZubLanguage GetLanguage() const;

private:
    std::vector<ZubLanguage> m_languages;
    QListWidget* m_list = nullptr;
};

} // namespace RiskAssessmentUI
