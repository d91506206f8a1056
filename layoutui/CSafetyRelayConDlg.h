#pragma once

#include "layoutui/CConnectionCheckListDlg.h"

namespace LayoutMatrixSpace {
class CLayoutLink;
class CLayoutSafetyRelay;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

// The elements that can be linked with one safety relay in one direction, each ticked when
// the link exists. A tick links the element at once (its safety function chosen through the
// document); an untick deletes the link after the user confirms.
class CSafetyRelayConDlg : public CConnectionCheckListDlg
{
    Q_OBJECT
public:
    enum
    {
        IDD = 440
    };
    enum linkOption
    {
        // The listed elements are the sources, the relay the target.
        LinksIntoRelay = 0,
        // The relay is the source.
        LinksOutOfRelay = 1
    };

    CSafetyRelayConDlg(LayoutMatrixSpace::CLayoutSafetyRelay* relay, int option, QWidget* parent = nullptr);
    ~CSafetyRelayConDlg() override;

    void OnInitDialog() override;
    // The number of rows.
    int PopulateElements();
    // The first link of the element in the dialog's direction with the relay; null for none.
    LayoutMatrixSpace::CLayoutLink* GetLinkToElement(LayoutMatrixSpace::CLayoutElement* element) const;
    // A link was added or deleted.
    bool IsChanged() const { return m_bChanged; }

protected:
    void OnRowCheckChanged(int row) override;
    void OnFilterChanged() override { PopulateElements(); }
    virtual void OnCheckChange(int row);

private:
    bool CanBeAddedToList(const LayoutMatrixSpace::CLayoutElement& element) const;
    void AddElementToLst(LayoutMatrixSpace::CLayoutElement& element, const LayoutMatrixSpace::CLayoutContainer* container);
    void ChangeElementLinkStateToSafetyRelay(LayoutMatrixSpace::CLayoutElement& element, int row);
    // A link from the source to the target with the safety function the user chooses.
    bool AddLink(LayoutMatrixSpace::CLayoutElement* source, LayoutMatrixSpace::CLayoutElement* target);

    bool m_bChanged = false;
    int m_linkOption;
    LayoutMatrixSpace::CLayoutSafetyRelay* m_pRelay;
    QString m_strAskDeleteLink;
};

} // namespace LayoutMatrixUI
