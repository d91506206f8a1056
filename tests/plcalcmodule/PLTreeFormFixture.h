#pragma once

#include "../document/DocumentTestHost.h"
#include "PLTreeProject.h"
#include "controls/CTreeCtrlX.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"

#include <QStringList>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>

// The PL tree form over the test project with the node view and the log beside it, wired as
// the tab wires them, set up and built.
struct PLTreeFormSetup
{
    PLTreeFormSetup()
    {
        PLTreeProject::Fill(document);
        form = std::make_unique<CPSMRSTreeForm>();
        nodeView = std::make_unique<CPerformanceLevel>();
        log = std::make_unique<CLogView>();
        g_pTreePane = form.get();
        g_pNodePane = nodeView.get();
        g_pLogPane = log.get();
        form->SetDocument(&document);
        nodeView->SetDocument(&document);
        form->resize(320, 700);
        form->OnInitialUpdate();
        nodeView->OnInitialUpdate();
        log->OnInitialUpdate();
        form->BuildPLTree();
    }
    ~PLTreeFormSetup()
    {
        g_pTreePane = nullptr;
        g_pNodePane = nullptr;
        g_pLogPane = nullptr;
    }

    // The item reached from the root by child indexes.
    QTreeWidgetItem* item(std::initializer_list<int> path) const
    {
        QTreeWidgetItem* found = nullptr;
        for (int index : path)
            found = found ? found->child(index) : form->GetTree()->topLevelItem(index);
        return found;
    }

    // The texts of the item's children, in their order.
    static QStringList childTexts(const QTreeWidgetItem* parent)
    {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts << parent->child(i)->text(0);
        return texts;
    }

    // Selects the item of the path, as a click in the tree does, and brings the page of the
    // slot to the front; null when the node's pages have none of that class in the slot.
    template <class Page>
    Page* showPage(std::initializer_list<int> path, CPerformanceLevel::PageSlot slot)
    {
        form->GetTree()->setCurrentItem(item(path));
        QWidget* page = nodeView->GetPage(slot);
        if (!page)
            return nullptr;
        CXPTabCtrl* tabs = nodeView->GetTabCtrl();
        tabs->SelectTab(tabs->indexOf(page));
        return qobject_cast<Page*>(page);
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    std::unique_ptr<CPSMRSTreeForm> form;
    std::unique_ptr<CPerformanceLevel> nodeView;
    std::unique_ptr<CLogView> log;
};

struct PLTreeFormTest : ::testing::Test, PLTreeFormSetup
{
};
