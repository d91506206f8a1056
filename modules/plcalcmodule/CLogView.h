#pragma once

#include "app/TUpdatableView.h"
#include "modules/plcalcmodule/PLTreeNodeData.h"

#include <QIcon>
#include <QString>
#include <QTreeWidget>

#include <vector>

// One entry of the log: the node it concerns by its record (never the tree item, which a
// rebuild replaces), the field to focus and the page of the node view to select.
struct errorItem
{
    // Below 1: the entry is not followed on double click.
    int valid = 0;
    PLTreeNodeData node;
    // The field's control id on the page; 0 for none.
    int control = 0;
    // The page's tab index; -1 for none.
    int page = -1;
};

// The lower right pane of the PL tree tab: the stops, warnings and informations the checks of
// the tree form found. A double click leads to the node, its page and its field.
class CLogView : public TUpdatableView<QTreeWidget>
{
    Q_OBJECT
public:
    enum Kind { Stop = 0, Warning = 1, Information = 2, KindCount };
    // The module's pictures of the kinds.
    static constexpr int KindBitmaps[KindCount] = {1038, 1039, 1040};
    static constexpr int KindColumnWidth = 100;
    // The item data of a row: its entry's position.
    static constexpr int EntryRole = Qt::UserRole;

    explicit CLogView(QWidget* parent = nullptr);
    ~CLogView() override;

    void OnInitialUpdate();
    // Entries linked to the tree item's node, its page and field.
    void AddStopMsg(const QTreeWidgetItem* item, int field, int page, const QString& text);
    void AddWarningMsg(const QTreeWidgetItem* item, int field, int page, const QString& text);
    void AddInfoMsg(const QTreeWidgetItem* item, int field, int page, const QString& text);
    // Appends the record ({0, none, 0, -1} for null) with its row.
    void AddLogEntry(const errorItem* record, const QString& text, int kind);
    void ClearLog();
    void OnDblClkLog();

    int GetEntryCount() const { return int(m_entries.size()); }
    const errorItem& GetEntry(int row) const { return m_entries.at(size_t(row)); }
    QString KindText(int kind) const;
    QIcon KindIcon(int kind) const;

private:
    void addMsg(const QTreeWidgetItem* item, int field, int page, const QString& text, int kind);

    QString m_kindTexts[KindCount];
    QIcon m_kindIcons[KindCount];
    std::vector<errorItem> m_entries;
};
