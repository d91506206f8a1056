#pragma once

#include "layout/CParamData.h"
#include "services/IAppInterface.h"

#include <QDialog>

#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace CustomUICtrls {
class CListCtrlEx;
}
namespace LayoutMatrixSpace {
class CXMLPLCParamManager;
class XMLElementPLCParams;
} // namespace LayoutMatrixSpace
namespace RiskAssessmentUI {
class CLanguageCombo;
}

namespace LayoutMatrixUI {

// The PLC parameter mapping tool: the values of the PLC's parameters per element type, kept in
// a template that is saved to and loaded from files. After OK the caller assigns the template
// to the PLC's elements.
class CPLCTemplateManagerDlg : public QDialog
{
    Q_OBJECT
public:
    using ParamMap = LayoutMatrixSpace::CParamData::ParamMap;

    enum ControlId
    {
        IDD = 3093,
        IDC_ELEMENTS = 3094,
        IDC_INPUTS = 3095,
        IDC_FEEDBACKS = 3096,
        IDC_KEEP = 3097,
        IDC_OVERWRITE = 3098,
        IDC_NAME = 3099,
        IDC_MANUFACTURER = 3100,
        IDC_LANGUAGE = 3101,
        IDC_LOAD = 3102,
        IDC_SAVE = 3103,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum Column
    {
        ColumnParameter = 0,
        ColumnValue = 1
    };
    enum Option
    {
        KeepData = 0,
        OverwriteData = 1
    };
    // Shown in a value cell whose parameter has no value for the type.
    static inline const QString NotMapped = QStringLiteral("-");

    explicit CPLCTemplateManagerDlg(QWidget* parent = nullptr);
    ~CPLCTemplateManagerDlg() override;

    // The PLC's input parameters and its output parameters used as feedback, copied in.
    void SetParamDefinitions(const ParamMap& inputs, const ParamMap& feedbacks);
    LayoutMatrixSpace::CXMLPLCParamManager& GetTemplate() { return *m_template; }

    // Opening fills the dialog.
    void OnInitDialog();
    // The selected type's mapping in both lists and the option.
    void ShowMapping();
    // The value kept for the parameter of the selected type; "-" or nothing takes it away.
    void StoreValue(bool feedback, quint32 parameter, const QString& value);
    // The option buttons' choice kept as the selected type's overwrite flag.
    void OnOptionChanged();
    void OnLoad();
    void OnSave();
    // Applies only a template with parameters and at least one type mapped.
    void accept() override;

    // The type selected in the element list; none while the list is empty.
    elementDbTypes SelectedType() const;
    QListWidget* GetElementList() const { return m_elements; }
    CustomUICtrls::CListCtrlEx* GetInputList() const { return m_inputs; }
    CustomUICtrls::CListCtrlEx* GetFeedbackList() const { return m_feedbacks; }
    QPushButton* GetOkButton() const { return m_ok; }

protected:
    // Enter and Escape end the editing of a value, never the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TranslateTexts();
    void InitParameterList(CustomUICtrls::CListCtrlEx& list, const ParamMap& definitions, bool feedback);
    void FillElementTypes();
    // The selected type's entry, made when it has none, changed and written back.
    void EditSelectedEntry(const std::function<void(LayoutMatrixSpace::XMLElementPLCParams&)>& edit);
    void EnableOk();
    // Name, manufacturer, language and the definitions written into the template.
    void StoreHeader();
    void ShowValues(CustomUICtrls::CListCtrlEx& list, const ParamMap& values);
    void ShowLanguage(const QString& language);

    ParamMap m_inputDefinitions;
    ParamMap m_feedbackDefinitions;
    std::unique_ptr<LayoutMatrixSpace::CXMLPLCParamManager> m_template;

    QLabel* m_elementsLabel;
    QListWidget* m_elements;
    QLabel* m_optionLabel;
    QRadioButton* m_keep;
    QRadioButton* m_overwrite;
    QButtonGroup* m_option;
    QLabel* m_inputsLabel;
    CustomUICtrls::CListCtrlEx* m_inputs;
    QLabel* m_feedbacksLabel;
    CustomUICtrls::CListCtrlEx* m_feedbacks;
    // The one edit field both lists edit their values with.
    QLineEdit* m_valueEdit;
    QWidget* m_templateGroup;
    QLabel* m_templateLabel;
    QLineEdit* m_name;
    QLineEdit* m_manufacturer;
    RiskAssessmentUI::CLanguageCombo* m_language;
    QPushButton* m_load;
    QPushButton* m_save;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace LayoutMatrixUI
