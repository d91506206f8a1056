#pragma once

#include "modules/pldiagram/dialogs/CComponentImageList.h"
#include "modules/pldiagram/mapping/CComponentPLAssignation.h"

#include <QDialog>

class CLayoutElementToPLTemplate;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls

// The editor of one element PL data mapping: the element type, where the PL data come from
// (loaded at once and copied into the mapping), what happens to elements with PL data, the
// condition and the name.
class CElMappingDlg : public QDialog
{
    Q_OBJECT

public:
    enum ControlId {
        IDD = 3071,
        IDC_TYPES = 3071,
        IDC_SOURCE = 3072,
        IDC_LOADED_NAME = 3078,
        IDC_CATEGORY = 3077,
        IDC_DC_NONE = 3133,
        IDC_DC_LOW = 3137,
        IDC_DC_MEDIUM = 3138,
        IDC_DC_HIGH = 3139,
        IDC_KEEP = 3073,
        IDC_OVERWRITE = 3074,
        IDC_ALWAYS = 3075,
        IDC_PART_NUMBER = 3076,
        IDC_PART_NUMBER_LIST = 3086,
        IDC_PART_NUMBERS = 3092,
        IDC_NAME = 3085,
    };
    enum Source { NotAssigned, SistemaSubsystem, SistemaElement, TemplateFile, VDMASubsystem, VDMAElement,
                  UDMSubsystem, UDMElement, SourceCount };
    enum DCBand { DCNone, DCLow, DCMedium, DCHigh };

    explicit CElMappingDlg(QWidget* parent = nullptr);
    ~CElMappingDlg() override;

    void SetMapping(const CComponentPLAssignation& mapping) { m_mapping.CopyFrom(mapping); }
    const CComponentPLAssignation& Mapping() const { return m_mapping; }
    // -1 lets the user choose the type of a new mapping; any other fixes it.
    void SetElementType(int type) { m_type = type; m_fixedType = type != -1; }
    int ElementType() const { return m_type; }
    void SetTemplate(const CLayoutElementToPLTemplate* mappings) { m_template = mappings; }
    int DCBandChoice() const { return m_band; }
    double DCValue() const { return m_dcValue; }

    void OnElementTypeChange();
    void OnSourceChange();
    void OnCategoryChange();
    void OnExistingDataChange();
    void OnConditionChange();
    void OnDCChange();
    void OnNameChange();
    void accept() override;

    static double NominalDC(int band);

private:
    void onOpen();
    void fillElementTypes();
    void fillSources();
    void updateControls();
    void updatePartNoCondition();
    void checkPartNo();
    void askForCategory();
    bool loadFromSubsystemTemplate();
    // True when the source's loader filled the mapping.
    bool loadSource(int source);
    void setBand(int band);
    void showBands(bool show);

    CComponentPLAssignation m_mapping;
    int m_type = -1;
    bool m_fixedType = false;
    const CLayoutElementToPLTemplate* m_template = nullptr;
    int m_band = DCNone;
    double m_dcValue = 0.0;
    bool m_nameFollowsType = false;
    QString m_partNumberCondition;
    PLDiagram::CComponentImageList m_images;

    CustomUICtrls::CComboBoxImg* m_types;
    QComboBox* m_sources;
    QLineEdit* m_loadedName;
    QComboBox* m_category;
    QLabel* m_categoryLabel;
    QButtonGroup* m_bands;
    QButtonGroup* m_existing;
    QButtonGroup* m_conditions;
    QListWidget* m_partNumbers;
    QLineEdit* m_name;
    CustomUICtrls::CMFCButtonEx* m_ok;
    std::vector<QLabel*> m_stepLabels;
    QLabel* m_namedLabel;
};
