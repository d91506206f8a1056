#pragma once

#include "controls/CTreeCtrlX.h"

#include <QIcon>
#include <QString>

#include <array>
#include <vector>

class CMovrekDoc;
namespace PerformanceLevelCalculation {
class CommonSFData;
class FuncData;
class FuncDataPLGfx;
} // namespace PerformanceLevelCalculation
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// The project as a tree: access points, their modes, each mode's hazards with their HRN, task
// and corrective measures, and the safety functions. A node's kind is its image; its data points
// into the document, which owns everything shown. A hazard node holds its hazard and the
// hazard's index in the mode as values of its own.
class MCTree : public CustomUICtrls::CTreeCtrlX
{
    Q_OBJECT
public:
    enum NodeImage {
        AccessPointImage = 0,
        ModeImage = 1,
        HazardImage = 2,
        MeasureImage = 3,
        InfoImage = 4,
        ResultImage = 5,
        OptionImage = 6,
        ResultLineImage = 7,
        HRNImage = 8,
        HRNNegligibleImage = 9,
        PLrImage = 10,
        SFImage = 11,
        TaskImage = 12,
        UnusedImage = 13,
        InputsImage = 14,
        LogicImage = 15,
        OutputsImage = 16,
        DeviceImage = 17,
        ImageCount = 18,
    };
    // The display options by index; an index beyond the array counts as on.
    enum DisplayOption {
        ResultInfoOption = 0,
        MCInfoOption = 1,
        MCResultOption = 2,
        HideNonApplicableOption = 3,
        HRNValuesOption = 4,
        PLrOption = 5,
        DisplayOptionCount = 6,
    };
    static constexpr int HazardIndexRole = ImageRole + 1;
    // The id of a safety function of the PL diagram model, which outlives the function's
    // deletion so that its nodes can still be found.
    static constexpr int SFIdRole = ImageRole + 2;
    // The colour of a measure's additional information.
    static constexpr QRgb InfoColor = qRgb(0, 156, 255);

    explicit MCTree(QWidget* parent = nullptr);
    ~MCTree() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }
    // Colours the safety functions by their device lists and shows the devices under them.
    void SetDeviceDetail(bool on);
    bool HasDeviceDetail() const { return m_deviceDetail; }

    std::vector<int>& GetDisplayOptions() { return m_displayOptions; }
    bool IsFilterInfoActive(int index) const;
    bool DisplayResultInfo() const { return IsFilterInfoActive(ResultInfoOption); }
    bool DisplayMCInfo() const { return IsFilterInfoActive(MCInfoOption); }
    bool DisplayMCResult() const { return IsFilterInfoActive(MCResultOption); }
    bool HideNonApplicableRisks() const { return IsFilterInfoActive(HideNonApplicableOption); }
    bool DisplayHRNValues() const { return IsFilterInfoActive(HRNValuesOption); }
    bool DisplayPLr() const { return IsFilterInfoActive(PLrOption); }

    // ---- what a node is
    static int ImageOf(const QTreeWidgetItem* item);
    template <class T>
    static T* DataOf(const QTreeWidgetItem* item)
    {
        return item ? reinterpret_cast<T*>(quintptr(item->data(0, Qt::UserRole).toULongLong())) : nullptr;
    }
    const QIcon& Image(int image) const { return m_images[size_t(image)]; }
    RisksAssessmentSpace::ModeData* GetModeForRiskNode(const QTreeWidgetItem* item) const;
    RisksAssessmentSpace::CRiskZone* GetAccessPointForRiskNode(const QTreeWidgetItem* item) const;
    static int HazardIndexOf(const QTreeWidgetItem* hazardItem);

    // ---- building; a node made without a parent stays outside the tree until it is added
    QTreeWidgetItem* AddAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    QTreeWidgetItem* NewAccessPointItem(RisksAssessmentSpace::CRiskZone* point) const;
    QTreeWidgetItem* AddMode(QTreeWidgetItem* accessPointItem, const RisksAssessmentSpace::ModeData* mode);
    QTreeWidgetItem* AddSF(QTreeWidgetItem* parent, PerformanceLevelCalculation::FuncData* function);
    QTreeWidgetItem* AddSF(QTreeWidgetItem* parent, PerformanceLevelCalculation::FuncDataPLGfx* function, long id);
    QTreeWidgetItem* AddRiskNode(QTreeWidgetItem* modeItem, int hazardIndex, int hazardCode,
                                 const RisksAssessmentSpace::RiskData* hazard, const QString& tag);
    bool AddRiskMCs(QTreeWidgetItem* hazardItem, const RisksAssessmentSpace::RiskData* hazard);
    // Adds nodes built apart as roots; with device detail, their device groups are expanded.
    void AddTopLevelItems(const QList<QTreeWidgetItem*>& items);
    void ExpandDeviceGroups(QTreeWidgetItem* item);
    // The access point's own safety functions, by the document's PL model.
    void AddSafetyFunctions(RisksAssessmentSpace::CRiskZone* point, QTreeWidgetItem* accessPointItem);
    QTreeWidgetItem* InsertHRNData(QTreeWidgetItem* hazardItem, const RisksAssessmentSpace::RiskData* hazard);
    QTreeWidgetItem* InsertTask(QTreeWidgetItem* hazardItem, const RisksAssessmentSpace::RiskData* hazard);
    QTreeWidgetItem* InsertPLr(QTreeWidgetItem* measureItem, const RisksAssessmentSpace::MCData* measure);

    // ---- finding
    QTreeWidgetItem* FindAccessPoint(const RisksAssessmentSpace::CRiskZone* point) const;
    QTreeWidgetItem* FindMode(const RisksAssessmentSpace::ModeData* mode) const;
    QTreeWidgetItem* FindRisk(const RisksAssessmentSpace::ModeData* mode, int hazardIndex) const;
    QTreeWidgetItem* FindRisk(const RisksAssessmentSpace::ModeData* mode,
                              const RisksAssessmentSpace::RiskData* hazard) const;
    // The information or result line of the measure under the hazard's node.
    QTreeWidgetItem* FindMC(const RisksAssessmentSpace::ModeData* mode, const RisksAssessmentSpace::RiskData* hazard,
                            const RisksAssessmentSpace::MCData* measure) const;
    int FindSF(const void* function, std::vector<QTreeWidgetItem*>& found) const;

    // ---- single changes, which touch only their own nodes
    bool UpdateAccessPoint(const RisksAssessmentSpace::CRiskZone* point);
    bool UpdateRisk(const RisksAssessmentSpace::ModeData* mode, const RisksAssessmentSpace::RiskData* hazard);
    bool UpdateRisk(QTreeWidgetItem* hazardItem);
    bool UpdateSF(QTreeWidgetItem* item);
    bool DeleteAccessPoint(const RisksAssessmentSpace::CRiskZone* point);
    bool DeleteMode(const RisksAssessmentSpace::ModeData* mode);
    bool DeleteRisk(const RisksAssessmentSpace::ModeData* mode, int hazardIndex);
    bool DeleteSF(const void* function);
    // The nodes of the PL diagram model's safety function of that id.
    bool DeleteSFById(long id);

    // ---- display order
    QTreeWidgetItem* GetNextLineItem(QTreeWidgetItem* item) const;
    QTreeWidgetItem* GetPrevLineItem(QTreeWidgetItem* item) const;
    static QTreeWidgetItem* GetLastLineItemInSubTree(QTreeWidgetItem* item);
    // One search step from the selected node, wrapping once at either end; false for no match.
    bool FindOnTree(const QString& text, bool matchCase, bool wholeWord, bool down);

    // ---- what a click does
    void ProcessItemClick(QTreeWidgetItem* item, bool doubleClick);
    bool EditMCDataInformation(QTreeWidgetItem* infoItem, int& rebuildNeeded);
    void DisplayPicForRisk(QTreeWidgetItem* hazardItem);
    void DisplayPicForMC(QTreeWidgetItem* item);

signals:
    // An edit changed measure data that other hazards show too: the owner rebuilds and
    // selects the measure's line again.
    void fullUpdateRequested(const RisksAssessmentSpace::ModeData* mode, const RisksAssessmentSpace::RiskData* hazard,
                             const RisksAssessmentSpace::MCData* measure);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* newItem(QTreeWidgetItem* parent, const QString& text, int image) const;
    template <class T>
    static void setData(QTreeWidgetItem* item, T* data)
    {
        item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(quintptr(data)));
    }
    QTreeWidgetItem* newSFItem(QTreeWidgetItem* parent, PerformanceLevelCalculation::CommonSFData& function,
                               void* data);
    void addDeviceGroups(QTreeWidgetItem* sfItem, const PerformanceLevelCalculation::CommonSFData& function);
    void addMeasure(QTreeWidgetItem* hazardItem, const RisksAssessmentSpace::MCData& measure);
    void addLinkedSF(QTreeWidgetItem* measureItem, const RisksAssessmentSpace::MCData& measure);
    QTreeWidgetItem* addLines(QTreeWidgetItem* parent, const QString& text, int firstImage, int image,
                              const RisksAssessmentSpace::MCData* data);
    // Deletes the nodes (none nested in another) without repainting between them; false for none.
    bool deleteNodes(const std::vector<QTreeWidgetItem*>& nodes);
    void colorHazard(QTreeWidgetItem* hazardItem, const RisksAssessmentSpace::RiskData& hazard);
    bool isEditAllowed() const;
    void onSelectionMoved(QTreeWidgetItem* current);
    void openSafetyFunctionEditor(QTreeWidgetItem* item);

    CMovrekDoc* m_document = nullptr;
    std::vector<int> m_displayOptions;
    QString m_initialHRNPrefix;
    QString m_finalHRNPrefix;
    QString m_taskLabel;
    QString m_inputsLabel;
    QString m_logicLabel;
    QString m_outputsLabel;
    std::array<QIcon, ImageCount> m_images;
    bool m_selectingFromFind = false;
    bool m_deviceDetail = false;
};

} // namespace RiskAssessmentUI
