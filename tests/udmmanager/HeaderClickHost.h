#pragma once

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableNotify.h"

#include <QMenu>
#include <QWidget>

#include <vector>

// The window holding a grid: it records the columns of the header clicks the grid leaves to it.
class HeaderClickHost : public QWidget, public CustomUICtrls::ITableNotifySink
{
public:
    std::vector<int> headerClicks;
    long OnTableNotify(CustomUICtrls::NMTABLECELL&) override { return 0; }
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override
    {
        headerClicks.push_back(record.iItem);
        return 0;
    }
    void OnTableMenuCommand(unsigned, QMenu*) override {}
};
