#pragma once

#include "app/TUpdatableView.h"
#include "modules/pldiagram/CTreeCtrlPL.h"

#include <QString>
#include <QTreeWidget>

#include <list>

// One line of the PL error log. A line about a node of the safety-function tree keeps the
// node by value, so a double click finds the node as the tree is now, or nothing.
struct errorPLItem
{
    int nRefKind = 0; // 1: hItem names a node of the safety-function tree
    CTreeCtrlPL::NodeRef hItem;
    int nSeverity = 0; // 0 stop, 1 warning, 2 information
};

// The PL error log tab: what the verification of the selected tree node finds, a line per
// finding with its severity.
class CPLLogView : public TUpdatableView<QTreeWidget>
{
    Q_OBJECT
public:
    explicit CPLLogView(QWidget* parent = nullptr);
    ~CPLLogView() override;

    // Appends a line; reference null for a line about no node.
    int AddLogItem(const errorPLItem* reference, const QString& text, int severity);
    // Every line and record removed.
    void ClearLog();
    int GetLineCount() const;
    const errorPLItem* GetRecord(int line) const;
    // The line's node selected in the tree, when the line names one that still exists.
    void OnDblClick(int line);

private:
    QString m_severityTexts[3];
    std::list<errorPLItem> m_records;
};
