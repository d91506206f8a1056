#pragma once

#include "controls/CDialogToolTips.h"

class QComboBox;
class QLineEdit;
class QTableWidget;
class QTreeWidgetItem;
namespace CustomUICtrls {
class CMFCButtonEx;
class CSpellCheckEdit;
class CStaticPicture;
}
namespace PerformanceLevelCalculation {
class FuncData;
}

// The "Info" page of a safety function in the node view: its descriptive data, its picture
// and the table of its subsystems, all written into the function selected in the tree.
// The page reads the tree form's selection whenever it acts, so it never holds a model object
// or a tree item beyond one handler.
class CPLInfo : public RiskAssessmentUI::CDialogToolTips
{
    Q_OBJECT
public:
    static constexpr int TemplateId = 1001;
    enum ControlId {
        IDC_STATICFUNCNAME = 1002,
        IDC_STATICFUNCTYPE = 1003,
        IDC_STATICFUNCEVENT = 1004,
        IDC_STATICFUNCREACT = 1005,
        IDC_STATICSAFESTATE = 1006,
        IDC_STATICDOCUMENTATION = 1007,
        IDC_STATICDOCUMENT = 1008,
        IDC_STATICPLR = 1009,
        IDC_STATICPFH = 1010,
        IDC_FRAMSUBSYSTXT = 1011,
        IDC_FUNCNAME = 1012,
        IDC_FUNCTYPE = 1013,
        IDC_FUNCEVENT = 1014,
        IDC_FUNCREACT = 1015,
        IDC_SAFESTATE = 1016,
        IDC_DOCUMENTATION = 1017,
        IDC_SUBSYSTEMS = 1018,
        IDC_BTADD = 1019,
        IDC_BTDEL = 1020,
        IDC_BTEDIT = 1021,
        IDC_BTNLOADSFPIC = 1022,
        IDC_BTNREMOVESFPIC = 1023,
        IDC_SFPICTURE = 1117,
    };
    // The module's pictures of the buttons.
    enum ButtonImage { AddImage = 1030, DeleteImage = 1031, EditImage = 244, LoadImage = 224 };
    static constexpr int SubsystemColumnCount = 8;

    // The page of the function selected in the tree form, set up at once.
    explicit CPLInfo(QWidget* parent = nullptr);
    ~CPLInfo() override;

    void OnInitDialog();
    void LoadSFData();
    void FillSubsystemList();

    void OnAddSubsystem();
    void OnDeleteSubsystem();
    // Selects the subsystem of the table's current row in the tree.
    void OnEditSubsystem();
    void OnLoadSFPicture();
    void OnRemoveSFPicture();

    void OnNameChanged();
    void OnEventChanged();
    void OnReactionChanged();
    void OnSafeStateChanged();
    void OnDocumentationChanged();
    void OnTypeEdited();
    void OnTypeChosen(int index);

    QWidget* Control(int id) const;
    QTableWidget* GetSubsystemList() const { return m_subsystems; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void setControlTexts();
    PerformanceLevelCalculation::FuncData* selectedSF() const;
    // The selected function when the user may change it; null otherwise.
    PerformanceLevelCalculation::FuncData* editableSF() const;
    bool mayEdit() const;
    void enableEditing();
    // A text field's value into the function through its setter when it differs.
    void storeText(const QString& text, QString (PerformanceLevelCalculation::FuncData::*get)() const,
                   void (PerformanceLevelCalculation::FuncData::*set)(QString));
    // The tree item of the table's current row; null without one.
    QTreeWidgetItem* currentRowItem() const;
    // The function's picture in the control, and the remove button by it.
    void showPicture(const PerformanceLevelCalculation::FuncData* sf);
    void fillSubsystemRows();
    // The selected function when the user may change its picture; told otherwise.
    PerformanceLevelCalculation::FuncData* pictureSF() const;

    QLineEdit* m_name = nullptr;
    QComboBox* m_type = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_event = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reaction = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_safeState = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_documentation = nullptr;
    CustomUICtrls::CStaticPicture* m_picture = nullptr;
    QTableWidget* m_subsystems = nullptr;
    CustomUICtrls::CMFCButtonEx* m_add = nullptr;
    CustomUICtrls::CMFCButtonEx* m_delete = nullptr;
    CustomUICtrls::CMFCButtonEx* m_edit = nullptr;
    CustomUICtrls::CMFCButtonEx* m_loadPicture = nullptr;
    CustomUICtrls::CMFCButtonEx* m_removePicture = nullptr;
    // Filling the controls from the function is no edit of the user's.
    bool m_filling = false;
};
