#pragma once

#include "layoutui/CConnectionCheckListDlg.h"

#include <set>

class CRuntimeClass;

namespace LayoutMatrixSpace {
class CLayoutPLC;
}

namespace LayoutMatrixUI {

// The layout's elements of the allowed classes that are free or already on the PLC, each
// ticked when connected to it. A tick connects the element to the PLC at once, an untick
// leaves it on none (-1); elements of another PLC are not offered.
class CPLCConDlg : public CConnectionCheckListDlg
{
    Q_OBJECT
public:
    enum
    {
        IDD = 1123
    };

    explicit CPLCConDlg(QWidget* parent = nullptr);
    ~CPLCConDlg() override;

    // The PLC whose connections are edited; before DoModal.
    void SetPLC(LayoutMatrixSpace::CLayoutPLC* plc) { m_pPLC = plc; }
    LayoutMatrixSpace::CLayoutPLC* GetPLC() const { return m_pPLC; }
    // 0 for a class that is no layout element class; 1 otherwise, also when it was allowed.
    int AddFilterClass(const CRuntimeClass* runtimeClass);
    int IsClassAllowed(const CRuntimeClass* runtimeClass) const;

    void OnInitDialog() override;
    // Rebuilds the list from the layout; the rows' ticks follow the elements.
    void PopulateElements();

protected:
    void OnRowCheckChanged(int row) override;
    void OnFilterChanged() override { PopulateElements(); }

private:
    void AddElementToList(LayoutMatrixSpace::CLayoutElement& element,
                          const LayoutMatrixSpace::CLayoutContainer* container);
    // The row's tick written to its element.
    void WriteEntry(int row);

    LayoutMatrixSpace::CLayoutPLC* m_pPLC = nullptr;
    std::set<const CRuntimeClass*> m_allowedClasses;
};

} // namespace LayoutMatrixUI
