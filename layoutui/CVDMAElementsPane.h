#pragma once

#include "complib/CVDMALibManager.h"
#include "layoutui/CElementsPane.h"

#include <vector>

class QComboBox;

namespace PropertyPanels {

// A page naming the loaded VDMA 66413 libraries in a drop-down list over its list.
class CVDMAElementsPane : public CElementsPane
{
    Q_OBJECT
public:
    enum ControlId { IDC_LIBRARIES = 1536 };

    using CElementsPane::CElementsPane;
    ~CVDMAElementsPane() override;

    QComboBox* GetLibraryCombo() const { return m_libraries; }
    // The library chosen in the list; null for none.
    const vdml::CVDMALib* GetSelectedLibrary() const { return m_selected; }

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;

private:
    void OnLibraryChanged(int index);

    QComboBox* m_libraries = nullptr;
    std::vector<vdml::CVDMALibManager::libraryInformation> m_libraryInfos;
    const vdml::CVDMALib* m_selected = nullptr;
};

} // namespace PropertyPanels
