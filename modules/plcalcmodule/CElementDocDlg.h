#pragma once

#include "modules/plcalcmodule/CElementPage.h"

class QComboBox;
class QLineEdit;

namespace CustomUICtrls {
class CSpellCheckEdit;
}

namespace PerformanceLevelCalculation {
class PLCommonStringData;
}

// The element's information page: name, technology, documentation, reference and
// manufacturer, each written into the selected element as it is typed or chosen.
class CElementDocDlg : public CElementPage
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 32915;
    enum ControlId {
        IDC_NAME_LABEL = 2101,
        IDC_TECHNOLOGY_LABEL,
        IDC_DOCUMENTATION_LABEL,
        IDC_REFERENCE_LABEL,
        IDC_MANUFACTURER_LABEL,
        IDC_TECHNOLOGY,
        IDC_DOCUMENTATION,
        IDC_REFERENCE,
        IDC_MANUFACTURER,
    };

    explicit CElementDocDlg(QWidget* parent = nullptr);

private:
    void buildControls();
    void fillData();
    void onNameChanged(const QString& name);
    void onTechnologyChanged();
    // Stores an edited text of the element when it differs.
    void storeText(const QString& text, QString (PerformanceLevelCalculation::PLCommonStringData::*get)() const,
                   void (PerformanceLevelCalculation::PLCommonStringData::*set)(const QString&));

    QLineEdit* m_name = nullptr;
    QComboBox* m_technology = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_documentation = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_manufacturer = nullptr;
};
