#pragma once

#include "app/TUpdatableView.h"

#include <QWidget>

class CMovrekDoc;
class CXPTabCtrl;

// The upper right pane of the PL tree tab: the pages of the node selected in the tree, as tabs.
// The view owns the pages and destroys them whenever the selection changes.
class CPerformanceLevel : public TUpdatableView<QWidget>
{
    Q_OBJECT
public:
    static constexpr int TabCtrlId = 1004;

    explicit CPerformanceLevel(QWidget* parent = nullptr);
    ~CPerformanceLevel() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }
    void OnInitialUpdate();
    CXPTabCtrl* GetTabCtrl() const { return m_tabs; }

    void RemoveAllPages();
    void DestroyPages();
    // Each builds the pages of one node kind: 1 when built, 0 when they exist or failed.
    int ShowAccessPointPage();
    int ShowSFPages();
    int ShowSubsystemPages();
    int ShowChannelPage();
    int ShowBlockPages();
    int ShowElementPages();

private:
    CMovrekDoc* m_document = nullptr;
    CXPTabCtrl* m_tabs = nullptr;
};
