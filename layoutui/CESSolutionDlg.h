#pragma once

#include "productdb/catalog/dialogs/CESSolutionForm.h"

namespace LayoutMatrixUI {

// Edits one embedded safety solution before the device editor turns it into a contained
// element or an embedded safety function: its kind, name and description, the layout element
// type of an input or output, its PL data and, for a safety function, the drive function and a
// list of free parameters. The caller copies its solution into m_solution, runs the dialog and
// reads m_solution back after OK.
class CESSolutionDlg : public ESDCatalogData::CESSolutionForm
{
    Q_OBJECT
public:
    // The ids of this editor's own; the others are the form's.
    enum ControlId {
        IDD = 427,
        IDC_STATICNAME = 1232,
        IDC_STATICDESC = 1020,
        IDC_TYPEGROUP = 1718,
        IDC_STATICPL = 1581,
        IDC_STATICCAT = 1312,
        IDC_DELETEALL = 1206,
        IDC_ADDPARAM = 1181,
        IDC_DELPARAM = 1185,
        IDC_INPUTTYPES = 1537,
        IDC_OUTPUTTYPES = 1538,
        IDC_STATICPFHD = 1869,
    };

    explicit CESSolutionDlg(QWidget* parent = nullptr);
    ~CESSolutionDlg() override;

    // Mode 0 takes the type from the solution and restricts nothing; any other mode keeps the
    // type given and offers only the kinds that go with it (input and output, or safety
    // function).
    void SetUp(int mode, int type);

    void OnInitDialog() override;

protected:
    int InitialType() const override;
    // Every element type of the kind, by name; a kind without any cannot be chosen.
    void FillElementTypes() override;
    // An input or output takes the type chosen in its list; no kind is refused.
    bool TakeElementType() override;

private:
    int m_mode = 0;
    int m_presetType = TypeInput;
};

} // namespace LayoutMatrixUI
