#pragma once

#include "services/IAppInterface.h"
#include "layout/CLayoutObjectList.h"
#include "layout/libraries/CXMLValidations.h"
#include "platform/CRuntimeClass.h"

#include <QDialog>

#include <functional>
#include <set>

class CMovrekDoc;
class IDocumentDialogs;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBoxImg;
} // namespace CustomUICtrls
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

namespace RiskAssessmentUI {

class CLanguageCombo;

// A page that fills the validation tests of many layout elements at once: a template of tests
// per element type, loaded from and saved to a validation library file, applied to the
// elements of the active layout view. Shown alone or as a tab of a multi-tab dialog, which
// asks it with CMultiTabDlg::CanCloseEvent before closing.
class CValMappingManagerDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CValMappingManagerDlg)
public:
    enum ControlId
    {
        IDD = 3105,
        IDC_PROCESS_SELECTED = 3087,
        IDC_DESCRIPTION = 3091,
        IDC_TEMPLATE_GROUP = 3093,
        IDC_NAME_LABEL = 3089,
        IDC_MAPPINGS_LABEL = 3090,
        IDC_UNCHECKED_LABEL = 3094,
        IDC_MANUFACTURER_LABEL = 3092,
        IDC_LANGUAGE_LABEL = 1444,
        IDC_APPLY = 1617,
        IDC_EDIT = 1578,
        IDC_LOAD = 3031,
        IDC_SAVE = 3032,
        IDC_LANGUAGE = 1536,
        IDC_MAPPINGS = 3086,
        IDC_NAME = 1087,
        IDC_MANUFACTURER = 1054,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    // What a page that applied its template ends with.
    static constexpr int ValidationsApplied = 101;
    static constexpr int ElementDataApplied = 102;

    using LayoutViewFinder = std::function<LayoutMatrixUI::CLayoutViewBasic*()>;

    // The file dialogs of Load and Save are asked through fileDialogs; without them neither
    // opens.
    explicit CValMappingManagerDlg(IDocumentDialogs* fileDialogs, QWidget* parent = nullptr);
    ~CValMappingManagerDlg() override;

    static unsigned GetDlgResourceIDD() { return IDD; }
    static unsigned GetIconResId() { return 3034; }

    // Off, the page's own OK and Cancel are hidden and Cancel does nothing: its host closes it.
    void EnableOkCancelButtons(bool enable) { m_okCancel = enable; }
    int DoModal();

    // The layout view the template is applied to: the main frame's active layout view unless
    // another finder is set (before the page is shown).
    static LayoutMatrixUI::CLayoutViewBasic* ActiveLayoutView();
    void SetViewFinder(LayoutViewFinder finder) { m_findView = std::move(finder); }

    LayoutMatrixSpace::CXMLValidations& GetValidationTemplate() { return m_validations; }
    CustomUICtrls::CMultiLineCheckListBoxImg* MappingList() const { return m_mappings; }

    // The number of types listed.
    virtual int PopulateMappings();
    virtual void UpdateDlgTemplateInfo();
    virtual void UpdateUI();
    virtual void UpdateTemplateDataWithCtrls();
    virtual void TranslateStaticCtrls();
    virtual void OnCheckMapping();
    // 1 while checked mappings changed since the last Apply and the user does not agree to
    // leave them; 0 lets the host close.
    virtual qintptr OnDataPending();
    virtual void OnBnClickedOk();
    virtual void OnBnClickedBtloadfile();
    virtual void OnBnClickedBtsavefile();
    virtual void OnBnClickedBtedit();
    virtual void OnBnClickedApply();

protected:
    // How a type appears in the list.
    enum class Mapping
    {
        Skipped,
        Unchecked,
        Checked
    };
    struct TemplateHeader
    {
        QString name;
        QString manufacturer;
        QString language;
    };

    CValMappingManagerDlg(IDocumentDialogs* fileDialogs, QWidget* parent, int templateId);

    bool event(QEvent* event) override;

    // What the element data page does differently: the template it works on.
    virtual Mapping mappingOf(elementDbTypes type);
    virtual void setTemplateActive(elementDbTypes type, bool active);
    virtual TemplateHeader templateHeader() const;
    virtual void setTemplateHeader(const TemplateHeader& header);
    virtual bool openTemplate(const QString& path);
    virtual bool saveTemplate(const QString& path);
    virtual QString saveErrorText() const;
    virtual void editMapping(elementDbTypes type);
    virtual int assignTemplate(CMovrekDoc& document, const LayoutMatrixSpace::CLayoutObjectList& elements);
    virtual int appliedResult() const { return ValidationsApplied; }
    // The validation editor on the type's tests; true on OK, the tests then edited.
    virtual bool runValidationEditor(elementDbTypes type, LayoutMatrixSpace::ValidationParamList& tests);

    // The name, manufacturer and language of either kind of template.
    template <class Library>
    static TemplateHeader headerOf(const Library& library)
    {
        return {library.GetLibraryName(), library.GetManufacturer(), library.GetLanguage()};
    }
    template <class Library>
    static void setHeaderOf(Library& library, const TemplateHeader& header)
    {
        library.SetLibraryName(header.name);
        library.SetManufacturer(header.manufacturer);
        library.SetLanguage(header.language);
    }

    // The type of the list's selected item, -1 without one.
    elementDbTypes selectedType() const;
    void translateCommonControls();
    QLabel* description() const { return m_description; }

private:
    void createControls();
    void OnInitDialog();
    std::set<elementDbTypes> checkedTypes() const;
    QString xmlFilter() const;

    IDocumentDialogs* m_fileDialogs;
    LayoutViewFinder m_findView;
    int m_processOnlySelected = 0;
    QString m_applyQuestion;
    QString m_noElementsMessage;
    bool m_okCancel = true;
    bool m_sortLanguages = false;
    // The types checked when the template was last applied; leaving with others asks first.
    std::set<elementDbTypes> m_applied;
    LayoutMatrixSpace::CXMLValidations m_validations;

    QLabel* m_description;
    QGroupBox* m_templateGroup;
    QLabel* m_nameLabel;
    QLabel* m_mappingsLabel;
    QLabel* m_uncheckedLabel;
    QLabel* m_manufacturerLabel;
    QLabel* m_languageLabel;
    QCheckBox* m_processSelected;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_apply;
    CustomUICtrls::CMFCButtonEx* m_edit;
    CustomUICtrls::CMFCButtonEx* m_load;
    CustomUICtrls::CMFCButtonEx* m_save;
    CLanguageCombo* m_language;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_mappings;
    QLineEdit* m_name;
    QLineEdit* m_manufacturer;
};

} // namespace RiskAssessmentUI
