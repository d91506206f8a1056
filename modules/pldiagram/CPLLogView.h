#pragma once

#include "app/TUpdatableView.h"
#include "modules/pldiagram/CTreeCtrlPL.h"

#include <QIcon>
#include <QString>
#include <QTreeWidget>

#include <vector>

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
    enum Severity { SeverityStop = 0, SeverityWarning = 1, SeverityInformation = 2, SeverityCount };
    // The pictures of the severities: the program's bitmap, then the module's two.
    static constexpr int ProgramStopBitmap = 25;
    static constexpr int SeverityBitmaps[SeverityCount] = {ProgramStopBitmap, 164, 1040};
    static constexpr int SeverityColumnWidth = 100;

    explicit CPLLogView(QWidget* parent = nullptr);
    ~CPLLogView() override;

    // Appends a line; reference null for a line about no node. 1 once the text is set.
    int AddLogItem(const errorPLItem* reference, const QString& text, int severity);
    // Every line and record removed.
    void ClearLog();
    int GetLineCount() const;
    const errorPLItem* GetRecord(int line) const;
    QIcon SeverityIcon(int severity) const;
    // The line's node selected in the tree, when the line names one that still exists.
    void OnDblClick(int line);


private:
    QString m_severityTexts[SeverityCount];
    QIcon m_severityIcons[SeverityCount];
    std::vector<errorPLItem> m_records;
};
