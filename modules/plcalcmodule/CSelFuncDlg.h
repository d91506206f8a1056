#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidgetItem;
namespace CustomUICtrls {
class CMFCButtonEx;
}

// The access point's page: its description and its safety functions, to which the user adds
// a function by name or from which he deletes one, through the tree's own commands.
class CSelFuncDlg : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr unsigned TemplateId = 1002;
    enum ControlId {
        IDC_ZONEDESC = 1003,
        IDC_TXTFUNCSELDLG = 1005,
        IDC_PLACTFUNC = 1006,
        IDC_ASSIGNEDFUNCS = 1007,
        IDC_NEWFUNCNAME = 1008,
        IDC_FUNCTYPES = 1009,
        IDC_BTADD = 1010,
        IDC_BTDEL = 1011,
    };
    // The module's pictures of the buttons.
    enum ButtonImage { AddImage = 1030, DeleteImage = 1031 };

    // The page of the access point selected in the tree form, filled at once.
    explicit CSelFuncDlg(QWidget* parent = nullptr);

    // The description and the functions of the selected access point.
    void Fill();
    void OnNameChanged();
    void OnFunctionSelected();
    void OnAdd();
    void OnDelete();

    QLabel* Description() const { return m_description; }
    QListWidget* AssignedFunctions() const { return m_functions; }
    QLineEdit* NewName() const { return m_name; }
    QListWidget* FunctionTypes() const { return m_types; }
    CustomUICtrls::CMFCButtonEx* AddButton() const { return m_add; }
    CustomUICtrls::CMFCButtonEx* DeleteButton() const { return m_delete; }

protected:
    bool showsOnly(const QWidget* control) const override;

private:
    // The selected tree item when it is an access point; null otherwise.
    static QTreeWidgetItem* accessPointItem();

    QLabel* m_description;
    QListWidget* m_functions;
    QLineEdit* m_name;
    QListWidget* m_types;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
};
