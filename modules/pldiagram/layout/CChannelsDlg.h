#pragma once

#include "plcalc/SCanal.h"

#include "modules/pldiagram/layout/WizardStepInputs.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <utility>
#include <vector>

class CMovrekDoc;
class QFrame;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
namespace CustomUICtrls {
class CStaticPicture;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace PerformanceLevelCalculation {
class BElement;
class Subsistema;
}

// The last step of the element wizard, "Component and Elements definitions": the channels of
// the working subsystem built out of blocks and elements, each element linked to a layout
// element, with the figures ISO 13849-1 gives and the verification's findings. Results: 1 OK,
// 2 Cancel, 11 back to the subsystem step.
class CChannelsDlg : public QDialog, public WizardStepInputs
{
    Q_OBJECT
public:
    // A layout element whose own subsystem was integrated into the second channel, with that
    // subsystem's id: the opener detaches them after OK.
    using Integration = std::pair<LayoutMatrixSpace::CLayoutElement*, long>;
    // Where a list row's element stands: its block in the channel, the element in the block.
    struct BL_EL_POS
    {
        PerformanceLevelCalculation::SCanal::Position block;
        PerformanceLevelCalculation::Bloque::Position element;
    };
    using RowRecords = std::vector<BL_EL_POS>;
    // The two lists: channel 1, and channel 2 or the test channel of category 2.
    enum ListNumber { FirstList = 1, SecondList = 2 };
    enum Result { ResultOK = 1, ResultCancel = 2, ResultBack = 11 };
    // The controls' object names are these numbers.
    enum ControlId {
        IDD = 3016,
        IDC_FRAME_COMPONENT = 3138,
        IDC_FRAME_CH1 = 3017,
        IDC_FRAME_CH2 = 3018,
        IDC_LIST_CH1 = 3023,
        IDC_LIST_CH2 = 3025,
        IDC_MTTFD_CH1 = 3019,
        IDC_MTTFD_CH2 = 3020,
        IDC_DC_CH1 = 3021,
        IDC_DC_CH2 = 3022,
        IDC_CCF = 3027,
        IDC_ADD_CH1 = 3030,
        IDC_ADD_CH2 = 3028,
        IDC_DELETE_CH1 = 3031,
        IDC_DELETE_CH2 = 3029,
        IDC_DOC_CH1 = 3032,
        IDC_DOC_CH2 = 3033,
        IDC_DRAW_CH1 = 3057,
        IDC_DRAW_CH2 = 3056,
        IDC_LIBRARY_CH1 = 3058,
        IDC_LIBRARY_CH2 = 3059,
        IDC_COPY_CH1_TO_CH2 = 3037,
        IDC_ONE_CHANNEL = 3035,
        IDC_TWO_CHANNELS = 3036,
        IDC_LINK_HINT = 3034,
        IDC_CATEGORY_PICTURE = 3004,
        IDC_PREVIEW_CH1 = 3012,
        IDC_PREVIEW_CH2 = 3043,
        IDC_EL_MTTFD_CH1 = 1050,
        IDC_EL_DC_CH1 = 1059,
        IDC_EL_MTTFD_CH2 = 1051,
        IDC_EL_DC_CH2 = 1060,
        IDC_CHANNEL_MTTFD_CH1 = 1052,
        IDC_CHANNEL_DC_CH1 = 1061,
        IDC_CHANNEL_MTTFD_CH2 = 1053,
        IDC_CHANNEL_DC_CH2 = 1062,
        IDC_SB_MTTFD = 1049,
        IDC_SB_DC = 1057,
        IDC_SB_PFH = 1058,
        IDC_SB_PL = 1033,
        IDC_LOG = 1036,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_BACK = 3016
    };
    // The language database's section of the dialog's texts.
    inline static const QString TextSection = QStringLiteral("PL_UI");
    // The module's pictures of the category diagrams are this number plus the category.
    static constexpr int CategoryDiagramBase = 9100;

    explicit CChannelsDlg(QWidget* parent = nullptr);
    ~CChannelsDlg() override;

    // Where the element's data came from: 0 entered manually to 6 a product database element.
    void SetSourceKind(int kind) { m_sourceKind = kind; }
    int GetSourceKind() const { return m_sourceKind; }
    const std::vector<Integration>& GetIntegrationList() const { return m_integrations; }

    // Prepares the channels from the inputs and runs the dialog through the program's services:
    // 1 OK (the channel-count choice read back), 2 Cancel, 11 back. Set the inputs and the
    // module's channel-count choice first.
    int DoModal();
    // Prepares the channels and the controls from the inputs, once; DoModal and the first
    // showing run it.
    void OnInitDialog();

    int FillChannelList(PerformanceLevelCalculation::SCanal& channel, QListWidget* list, RowRecords& rows);
    // The lists laid out for the category; the rows of both.
    int FillChannelLists();
    // A new element at the end of the block, made from the layout element or named "<...>"
    // without one; null when the channel has no such block.
    PerformanceLevelCalculation::BElement* AddElementToBlock(PerformanceLevelCalculation::SCanal& channel,
                                                             PerformanceLevelCalculation::SCanal::Position block,
                                                             const LayoutMatrixSpace::CLayoutElement* layoutElement,
                                                             bool withPicture);
    // The chooser's result; 2 without a selected row.
    int LinkElementToLayout(int list);
    // The first element of the other list linked to the same layout element becomes a copy.
    void SyncTwinElement(const PerformanceLevelCalculation::BElement& element, int list);
    void UpdateLog();
    void UpdateFigures();
    void UpdateChannelControls();
    void ShowElementPreview(int list, const LayoutMatrixSpace::CLayoutElement* layoutElement);

    // The buttons' handlers, for the list given.
    void OnAddElement(int list);
    void OnDeleteElement(int list);
    void OnElementMTTFd(int list);
    void OnElementDC(int list);
    void OnElementDocumentation(int list);
    void OnDrawElements(int list);
    void OnElementFromLibrary(int list);
    void OnCopyChannel1To2();
    void OnCCF();
    void OnRowDoubleClicked(int list);
    void OnRowSelected(int list);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QLayout* buildChannelColumn(int list);
    QLayout* buildChoiceRow();
    QLayout* buildSubsystemRow();
    QLayout* buildClosingRow();
    void translateStaticCtrls();
    void setButtonImages();
    void prepareStructure();
    void buildNewStructure();
    void buildStructureFromSource();
    void recalculate(int withBlocks);
    void showCategoryDiagram();
    void readChannelChoice();
    bool canEdit() const;

    PerformanceLevelCalculation::SCanal& channelOf(int list);
    QListWidget* listOf(int list) const { return m_lists[list == FirstList ? 0 : 1]; }
    RowRecords& rowsOf(int list) { return m_rows[list == FirstList ? 0 : 1]; }
    // The element of the list's selected row; null without one.
    PerformanceLevelCalculation::BElement* selectedElement(int list);
    void refillList(int list);
    void selectRow(int list, int row);
    void showElementFigures(int list, const PerformanceLevelCalculation::BElement* element);
    void followRowInLayout(int list, const PerformanceLevelCalculation::BElement* element);
    void enableRowButtons(int list, bool enable);
    // After an element of the list changed its PL data.
    void elementDataChanged(int list, const PerformanceLevelCalculation::BElement& element);
    // Runs the layout element chooser for a row of the list; chosen is the one element
    // taken, or null. The chooser's result.
    int chooseLayoutElement(int list, LayoutMatrixSpace::CLayoutElement*& chosen);
    bool isMainElement(const PerformanceLevelCalculation::BElement& element) const;
    const PerformanceLevelCalculation::BElement* integrationCandidate(LayoutMatrixSpace::CLayoutElement& chosen);
    LayoutMatrixSpace::CLayoutElement* layoutElementOf(long id) const;

    int m_sourceKind = 0;
    std::vector<Integration> m_integrations;
    std::array<RowRecords, 2> m_rows;
    int m_endCode = ResultCancel;
    bool m_initialised = false;

    QString m_logSignals;
    QString m_logNotLinked;
    QString m_captionCh1;
    QString m_captionCh2;
    QString m_captionTest;
    std::array<QString, 3> m_logTypes;

    std::array<QListWidget*, 2> m_lists{};
    std::array<QLabel*, 2> m_frames{};
    std::array<QPushButton*, 2> m_mttfd{}, m_dc{}, m_add{}, m_delete{}, m_doc{}, m_draw{}, m_library{};
    std::array<QLabel*, 2> m_elementMTTFd{}, m_elementDC{}, m_channelMTTFd{}, m_channelDC{};
    std::array<CustomUICtrls::CStaticPicture*, 2> m_previews{};
    // The pictures the previews show; the previews do not copy them.
    std::array<QImage, 2> m_previewImages;
    QImage m_categoryImage;
    QLabel* m_componentFrame = nullptr;
    QLabel* m_linkHint = nullptr;
    QFrame* m_line = nullptr;
    QPushButton* m_ccf = nullptr;
    QPushButton* m_copy = nullptr;
    QRadioButton* m_oneChannel = nullptr;
    QRadioButton* m_twoChannels = nullptr;
    CustomUICtrls::CStaticPicture* m_categoryPicture = nullptr;
    QLabel* m_sbMTTFd = nullptr;
    QLabel* m_sbDC = nullptr;
    QLabel* m_sbPFh = nullptr;
    QLabel* m_sbPL = nullptr;
    QTreeWidget* m_log = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_back = nullptr;
};
