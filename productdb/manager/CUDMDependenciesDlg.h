#pragma once

#include "productdb/CProductDatabase.h"

#include <QDialog>
#include <list>
#include <map>

class QTreeWidget;

namespace UniversalDbUI {

// Shown at the end of start-up when open product databases take the PL data of products
// from component libraries or safety-solution catalogs that are not installed. The answer
// decides whether start-up goes on or looks for updates first.
class CUDMDependenciesDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 533,
        IDC_CONTINUE = 1,
        IDC_CHECKAGAIN = 2,
        IDC_EXPLANATION = 1232,
        IDC_LIST = 2096,
        IDC_ICON = 2098
    };
    enum Column { ColFile, ColVersion, ColType, ColDatabase };

    using MissingSources =
        std::map<UniversalDb::CProductDatabase*, std::list<UniversalDb::CProductDatabase::uniquePLSource>>;

    explicit CUDMDependenciesDlg(const MissingSources& missing, QWidget* parent = nullptr);

    // MsgBox::IDOK to go on normally, MsgBox::IDCANCEL to check for updates.
    int DoModal();

private:
    void TranslateStaticCtrls();
    void BuildLayout();
    void FillList();
    void AddRow(const UniversalDb::CProductDatabase& database, const UniversalDb::CProductDatabase::uniquePLSource& source);

    MissingSources m_missing;
    QTreeWidget* m_list = nullptr;
};

} // namespace UniversalDbUI
