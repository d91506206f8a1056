#pragma once

#include "platform/MessageBoxStyles.h"
#include "productdb/manager/IUDMManagerDialogs.h"

// The manager's dialogs as a user who cancels each; tests override the ones they script.
class CancellingManagerDialogs : public UniversalDbUI::IUDMManagerDialogs
{
public:
    int RunValidations(QWidget*, const QString&, elementDbTypes, int, ValidationsChoice&) override
    {
        return MsgBox::IDCANCEL;
    }
    int EditAccessoryList(QWidget*, UniversalDb::CProductDatabase&, qint64, AccessoryListChoice&) override
    {
        return MsgBox::IDCANCEL;
    }
    int SearchProductImages(QWidget*, const QString&, std::vector<ImageItem>&, QString&) override
    {
        return MsgBox::IDCANCEL;
    }
    int PickVDMAImport(QWidget*, unsigned, VDMAImportChoice&) override { return MsgBox::IDCANCEL; }
    int ChangePLSourceOrigins(QWidget*, const std::list<UniversalDb::CProductDatabase::uniquePLSource>&,
                              std::list<UniversalDbUI::PLSourceOriginChange>&) override
    {
        return MsgBox::IDCANCEL;
    }
    int AskCrossVDMAReferences(QWidget*, CrossVDMAChoice&) override { return MsgBox::IDCANCEL; }
    int CheckForDatabaseUpdates(QWidget*) override { return MsgBox::IDCANCEL; }
    int ManageUserFolders(QWidget*) override { return MsgBox::IDCANCEL; }
};
