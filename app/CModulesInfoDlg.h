#pragma once

#include <QDialog>

class CExModuleManager;
class QTreeWidget;

// The loaded plug-in modules with their libraries' versions (Help, "Loaded modules...").
class CModulesInfoDlg : public QDialog
{
    Q_OBJECT
public:
    CModulesInfoDlg(const CExModuleManager& modules, QWidget* parent = nullptr);

private:
    void FillList(const CExModuleManager& modules);

    QTreeWidget* m_list = nullptr;
};
