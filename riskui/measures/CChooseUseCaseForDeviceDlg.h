#pragma once

#include "layout/CLayoutObjectList.h"
#include "platform/CRuntimeClass.h"
#include "plcalc/PLCCFData.h"
#include "riskui/measures/UseCaseDataParams.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace RiskAssessmentUI {

// Chooses which use case of a component-library device applies, shows its PL data, fixes
// a missing category and, for a device that becomes a subsystem of components, asks for
// the DC of its channels, its CCF measures and how the redundancy is made. The DC and CCF
// answers are kept for the whole class so that the next use of the same library device
// starts from them; another device starts from the defaults.
class CChooseUseCaseForDeviceDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CChooseUseCaseForDeviceDlg)
public:
    enum ControlId {
        IDD = 460,
        IDC_USECASES_LABEL = 1809,
        IDC_USECASES = 1227,
        IDC_CATEGORY_LABEL = 2006,
        IDC_CATEGORY_VALUE = 2007,
        IDC_CATEGORY = 2025,
        IDC_CCF = 3027,
        IDC_DC1 = 2106,
        IDC_DC2 = 2107,
        IDC_FULFIL = 1636,
        IDC_FUNCTYPE_LABEL = 2011,
        IDC_INPUT = 2008,
        IDC_LOGIC = 2009,
        IDC_OUTPUT = 2010,
        IDC_PLDATA_LABEL = 2013,
        IDC_PLDATA = 2012,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };

    // (allowOmit, allowPickFromLayout) -> redundancyGeneration.
    using RedundancyQuestion = std::function<int(int, int)>;

    CChooseUseCaseForDeviceDlg(const USECASEDATA_INPARAMS& request, vdml::eDeviceType deviceTypes,
                               QWidget* parent = nullptr);
    ~CChooseUseCaseForDeviceDlg() override;

    void SetDefaultElementId(int id) { m_defaultElementId = id; }
    // The objects the redundant component is picked from; null offers none.
    void SetLayoutObjects(const LayoutMatrixSpace::CLayoutObjectList* objects) { m_layoutObjects = objects; }
    // The application's redundancy question; without one the question has no answer.
    void SetRedundancyQuestion(RedundancyQuestion question) { m_askRedundancy = std::move(question); }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // Index in the offered (filtered) list, -1 for none.
    int GetSelectedUseCase() const { return m_selectedUseCase; }
    // The offered use case at the selected index, null for none. The offered list is
    // filtered, so its indexes are not those of the device's own list.
    const vdml::CUsecase* GetChosenUseCase() const;
    vdml::eDeviceCategory GetDeviceCategory() const;
    PerformanceLevelCalculation::redundancyGeneration GetRedundancyType() const { return m_redundancy; }
    LayoutMatrixSpace::CLayoutElement* GetPickedElement() const { return m_pickedElement; }

    static const PerformanceLevelCalculation::PLCCFData& GetCCFData() { return s_ccfData; }
    static const PerformanceLevelCalculation::PLCommonDCData& GetDCData1() { return s_dcData1; }
    static const PerformanceLevelCalculation::PLCommonDCData& GetDCData2() { return s_dcData2; }
    static QString GetDCText1() { return s_dcText1; }
    static QString GetDCText2() { return s_dcText2; }
    static int GetCheckState() { return s_fulfilCategory; }
    // What tells library devices apart: the library's folder, identifier, part number and name.
    static QString DeviceKey(const vdml::CDevice* device);

protected:
    void showEvent(QShowEvent* event) override;
    // The layout's element picker; null when nothing single was picked.
    virtual LayoutMatrixSpace::CLayoutElement* SelectElementFromLayout();

private:
    void buildControls();
    void OnInitDialog();
    void translateControls();
    void fillCategoryList();
    void fillUseCaseList();
    // Whether OK may be enabled.
    bool OnUseCaseTicked(int index);
    void showElectronicCategory();
    void showComponentCategory();
    void selectCategory(int category);
    void enableCategoryList(bool enable);
    void layoutDataButtons();
    void showFunction(const vdml::CFunction* function);
    bool showPLData(const vdml::CUsecase& useCase);
    void OnCheckChange(QListWidgetItem* item);
    void OnCategoryChanged(int row);
    static void clearDCResults();
    static void startResultsFor(const vdml::CDevice* device);
    void askRedundancy();
    void pickRedundantElement();
    bool canCarryPLData(LayoutMatrixSpace::CLayoutElement* element) const;
    int firstTickedUseCase() const;
    void OnCCF();
    void OnDC(int channel);
    void updateCCFText();
    void updateDCTexts();
    void OnOK();
    void setDataButton(QPushButton* button, bool on);

    vdml::CDevice* m_device;
    vdml::eDeviceType m_deviceTypes;
    vdml::eFuncType m_funcTypes;
    int m_category = -1;
    int m_selectedUseCase = -1;
    int m_subsystemData;
    int m_categoryChoice;
    int m_pickFromLayout;
    bool m_electronic = false;
    PerformanceLevelCalculation::redundancyGeneration m_redundancy = -1;
    std::vector<vdml::CUsecase> m_useCases;
    LayoutMatrixSpace::CLayoutElement* m_pickedElement = nullptr;
    int m_defaultElementId = 0;
    const LayoutMatrixSpace::CLayoutObjectList* m_layoutObjects = nullptr;
    RedundancyQuestion m_askRedundancy;
    bool m_initialised = false;

    // Results shared by every use of the dialog for the life of the program.
    static PerformanceLevelCalculation::PLCCFData s_ccfData;
    static PerformanceLevelCalculation::PLCommonDCData s_dcData1;
    static PerformanceLevelCalculation::PLCommonDCData s_dcData2;
    static QString s_dcText1;
    static QString s_dcText2;
    static int s_fulfilCategory;
    // The device the CCF and DC results were given for.
    static QString s_resultsDevice;

    QLabel* m_useCasesLabel;
    CustomUICtrls::CMultiLineCheckListBox* m_useCaseList;
    QLabel* m_categoryLabel;
    QComboBox* m_categoryList;
    QPushButton* m_ccfButton;
    QPushButton* m_dc1Button;
    QPushButton* m_dc2Button;
    QCheckBox* m_fulfil;
    QLabel* m_funcTypeLabel;
    QCheckBox* m_input;
    QCheckBox* m_logic;
    QCheckBox* m_output;
    QLabel* m_plDataLabel;
    QTreeWidget* m_plData;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace RiskAssessmentUI
