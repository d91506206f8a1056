#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

class CPLChildList;
class QLineEdit;
namespace CustomUICtrls {
class CSpellCheckEdit;
}
namespace PerformanceLevelCalculation {
class Bloque;
class PLCommonStringData;
}

// The block's information page: its texts and the list of its elements.
class CBlockDlg : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr int TemplateId = 1020;
    enum ControlId {
        NameLabelId = 1002, DocumentationLabelId = 1003, ReferenceLabelId = 1004, ManufacturerLabelId = 1005,
        ElementsGroupId = 1006, MTTFdLabelId = 1007,
        DocumentationId = 1012, ReferenceId = 1013, ManufacturerId = 1014, MTTFdId = 1015,
    };

    explicit CBlockDlg(QWidget* parent = nullptr);

    CPLChildList* Elements() const { return m_elements; }

protected:
    void showEvent(QShowEvent* event) override;
    bool showsOnly(const QWidget* control) const override;

private:
    void fillElements();
    // The selected block when the page may store into it.
    PerformanceLevelCalculation::Bloque* writableBlock() const;
    // The element list changes only while the block's MTTFd comes from its elements.
    bool elementsEditable(const PerformanceLevelCalculation::Bloque& block) const;
    void onAdd();
    void onDelete();
    void onNameChanged();
    using TextGetter = QString (PerformanceLevelCalculation::PLCommonStringData::*)() const;
    using TextSetter = void (PerformanceLevelCalculation::PLCommonStringData::*)(const QString&);
    // Stores a changed text of the block and marks the project modified.
    void storeText(const QString& text, TextGetter get, TextSetter set);

    QLineEdit* m_name = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_documentation = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_manufacturer = nullptr;
    CPLChildList* m_elements = nullptr;
    QLineEdit* m_mttfd = nullptr;
};
