#pragma once

#include "productdb/catalog/dialogs/CESSolutionForm.h"

class QKeyEvent;

namespace ESDCatalogData {

// Edits one electronic embedded safety solution of a catalog device for the device editor:
// its kind, element type, name and description, PL data and, for a safety function, its
// safety-function type and parameters. The caller copies its solution into m_solution, runs
// the dialog and reads m_solution back after OK.
class CESSolutionCatalogDlg : public CESSolutionForm
{
    Q_OBJECT
public:
    // The ids of this editor's own; the others are the form's.
    enum ControlId {
        IDD = 5005, IDC_ADDPARAM = 1026, IDC_DELPARAM = 1027, IDC_DELETEALL = 1159, IDC_TYPEGROUP = 2054,
        IDC_STATICPL = 1036, IDC_STATICCAT = 1037, IDC_STATICPFHD = 1038, IDC_INPUTTYPES = 1040, IDC_OUTPUTTYPES = 1041
    };
    // The element type ids the lists offer run from 1 to this one.
    static constexpr elementDbTypes LastElementType = 57;
    // What a solution of each kind stands for when no type is chosen for it.
    static constexpr elementDbTypes DefaultInputType = 14;
    static constexpr elementDbTypes DefaultOutputType = 13;
    static constexpr elementDbTypes ResetType = 21;

    explicit CESSolutionCatalogDlg(QWidget* parent = nullptr);
    ~CESSolutionCatalogDlg() override;

    void OnInitDialog() override;

protected:
    // The element types of the kind in id order, the solution's own (else the kind's default)
    // chosen.
    void FillElementTypes() override;
    // An input or output without a chosen type is refused; a reset is always type 21.
    bool TakeElementType() override;
    // Enter and Escape only end an edit in the parameter list: keeping the text, or dropping it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool TakeListedType(const CustomUICtrls::CComboBoxImg& list, Part refusal);
};

} // namespace ESDCatalogData
