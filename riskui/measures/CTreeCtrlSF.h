#pragma once

#include "controls/CTreeCtrlX.h"
#include "platform/CImageList.h"
#include "platform/CRuntimeClass.h"

#include <vector>

class CMovrekDoc;
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// One safety function's relations: the function at the root, the modes using it with their access
// point, the hazards under the modes and the corrective measures under the hazards with their PLr,
// further options and information. An item's data (Qt::UserRole) is, by level, the safety function,
// the mode, the access point, the hazard's index in its access point or the measure; the PLr,
// option and information lines carry none. Every insertion says whether the item gets a check
// box. Plug-in modules build their own trees on it.
class CTreeCtrlSF : public CustomUICtrls::CTreeCtrlX, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CTreeCtrlSF)
public:
    enum Image {
        SFImage = 0,
        ModeImage = 1,
        HazardImage = 2,
        MeasureImage = 3,
        OptionImage = 4,
        InfoImage = 5,
        PLrImage = 6,
        AccessPointImage = 7,
        ImageCount = 8,
    };
    static constexpr QRgb InfoColor = qRgb(0, 156, 255);

    explicit CTreeCtrlSF(QWidget* parent = nullptr);
    ~CTreeCtrlSF() override;

    // The project whose safety functions the roots show; without one, the main frame's.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    const CImageList& Images() const { return m_images; }

    // Each returns the new item, or null when nothing was added.
    // Null for an id below 1.
    QTreeWidgetItem* AddSF(const RisksAssessmentSpace::CRiskZone* point, long id, bool checkable);
    // The mode's item when there is one already.
    QTreeWidgetItem* AddMode(QTreeWidgetItem* parent, const RisksAssessmentSpace::ModeData* mode, bool checkable);
    // The access point's item under the mode when there is one already; never checkable.
    QTreeWidgetItem* AddSharedZone(QTreeWidgetItem* modeItem, const RisksAssessmentSpace::CRiskZone* point);
    // Null without the mode's item, for a hazard already under it, an index outside the access
    // point's hazards or a negative hazard code.
    QTreeWidgetItem* AddHazard(const RisksAssessmentSpace::CRiskZone* point, const RisksAssessmentSpace::ModeData* mode,
                               int index, bool checkable);
    // Null without the hazard's item or for a measure without options.
    QTreeWidgetItem* AddMC(const RisksAssessmentSpace::CRiskZone* point, const RisksAssessmentSpace::ModeData* mode,
                           int index, const RisksAssessmentSpace::MCData* measure, bool checkable);
    QTreeWidgetItem* InsertPLr(QTreeWidgetItem* parent, const RisksAssessmentSpace::MCData* measure, bool checkable);

    QTreeWidgetItem* FindMode(const RisksAssessmentSpace::ModeData* mode) const;
    // Among the hazards of the mode's own item.
    QTreeWidgetItem* FindHazard(const RisksAssessmentSpace::ModeData* mode, int index) const;
    // Among the children of the item.
    QTreeWidgetItem* FindSharedAccessPoint(QTreeWidgetItem* item, const RisksAssessmentSpace::CRiskZone* point) const;

    QTreeWidgetItem* GetFirstItem() const { return topLevelItem(0); }
    // Depth first; null after the last item.
    QTreeWidgetItem* GetNextItem(QTreeWidgetItem* item) const;
    // The ticked items that have a check box, in GetNextItem order; their count.
    int GetAllCheckedItems(std::vector<QTreeWidgetItem*>& items) const;
    static bool HasCheckBox(const QTreeWidgetItem* item);

    // The space bar on an item with a check box reports the state it had at the key press, so
    // that subclasses can keep items standing for the same object in step.
    virtual void ItemCheckChanged(QTreeWidgetItem* item, Qt::CheckState state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A child of the parent (a root without one) at that row (last for -1).
    QTreeWidgetItem* insertItem(QTreeWidgetItem* parent, const QString& text, Image image, bool checkable,
                                int row = -1);
    QTreeWidgetItem* findChild(QTreeWidgetItem* item, Image image, quintptr data) const;
    void makeVisible(QTreeWidgetItem* item);
    CMovrekDoc* document() const;

    CMovrekDoc* m_document = nullptr;
    CImageList m_images;
};

} // namespace RiskAssessmentUI
