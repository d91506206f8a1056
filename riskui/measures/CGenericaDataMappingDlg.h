#pragma once

#include "layout/libraries/CXMLElementsDataTemplate.h"
#include "riskui/measures/CValMappingManagerDlg.h"

namespace LayoutMatrixSpace {
class CGenericElementData;
}

namespace RiskAssessmentUI {

// The validation mapping page turned to generic element data: a template of product data per
// element type that can be a subsystem, kept in an element data library file and applied to
// the elements of the active layout view.
class CGenericaDataMappingDlg : public CValMappingManagerDlg
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CGenericaDataMappingDlg)
public:
    enum
    {
        IDD = 4003
    };

    explicit CGenericaDataMappingDlg(IDocumentDialogs* fileDialogs, QWidget* parent = nullptr);
    ~CGenericaDataMappingDlg() override;

    static unsigned GetDlgResourceIDD() { return IDD; }
    static unsigned GetIconResId() { return 244; }

    LayoutMatrixSpace::CXMLElementsDataTemplate& GetDataTemplate() { return m_dataTemplate; }

    void TranslateStaticCtrls() override;
    // The check marks are taken into the template when it is applied.
    void OnCheckMapping() override {}

protected:
    Mapping mappingOf(elementDbTypes type) override;
    void setTemplateActive(elementDbTypes type, bool active) override;
    TemplateHeader templateHeader() const override;
    void setTemplateHeader(const TemplateHeader& header) override;
    bool openTemplate(const QString& path) override;
    bool saveTemplate(const QString& path) override;
    QString saveErrorText() const override;
    // A type without data gets an empty entry first, which stays when the editor is cancelled.
    void editMapping(elementDbTypes type) override;
    int assignTemplate(CMovrekDoc& document, const LayoutMatrixSpace::CLayoutObjectList& elements) override;
    int appliedResult() const override { return ElementDataApplied; }
    // The generic data editor on a copy of the type's data; true on OK with the copy changed.
    virtual bool runDataEditor(elementDbTypes type, LayoutMatrixSpace::CGenericElementData& data);

private:
    LayoutMatrixSpace::CXMLElementsDataTemplate m_dataTemplate;
};

} // namespace RiskAssessmentUI
