#pragma once

#include <QIcon>
#include <QTabWidget>

#include <cstdint>
#include <vector>

class CMovrekDoc;
namespace RisksAssessmentSpace {
class MachineData;
}

namespace RiskAssessmentUI {

class CMachineLimitsDlg;

// The machine limits as nine tabs of field pages over one machine data object, put by its
// host in place of a placeholder control. The pages write every edit into the data at once.
class CMachineLimitsTab : public QTabWidget
{
    Q_OBJECT
public:
    static constexpr int PageCount = 9;
    static constexpr int MaxTabWidth = 192;

    explicit CMachineLimitsTab(QWidget* parent = nullptr);
    // The interface icons of the tabs, in tab order.
    static std::vector<uint32_t> TabIconKeys();
    ~CMachineLimitsTab() override;

    // The document whose edit rights open the pages and which their edits mark modified,
    // unless the data is a copy its host stores itself; set before CreateTabs.
    void SetDocument(CMovrekDoc* document, bool marksModified = true)
    {
        m_document = document;
        m_marksModified = marksModified;
    }
    // Takes the placeholder's place in the host (down to the host's bottom when asked) and
    // builds the pages over the data; 1 when built, 0 without host, data or placeholder, or
    // when the tabs exist already.
    int CreateTabs(QWidget* host, RisksAssessmentSpace::MachineData* data, int placeholderId, int extendToBottom);
    // Every page shows the data again, after it changed outside the pages.
    void UpdateAllPages();
    // Activates the tab; a scrolled page other than the first keeps its scroll position.
    void SetActiveTab(int index);

    int GetPageCount() const { return int(m_pages.size()); }
    // The page with its fields, built when it is first shown or asked for.
    CMachineLimitsDlg* GetPage(int index) const;

private:
    void placeOverPlaceholder(QWidget* host, QWidget* placeholder, int extendToBottom);

    std::vector<QIcon> m_icons;
    std::vector<CMachineLimitsDlg*> m_pages; // children of the tab control
    CMovrekDoc* m_document = nullptr;
    bool m_marksModified = true;
    bool m_created = false;
};

} // namespace RiskAssessmentUI
