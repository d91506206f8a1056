#include "productdb/catalog/dialogs/CESMEditorCatalogDlg.h"

#include "app/CLibraryElementSource.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "plcalc/pages/CElementDocDlg.h"
#include "plcalc/pages/CElementMTTFdDlg.h"
#include "productdb/catalog/dialogs/CElementTypePickerDlg.h"

#include <algorithm>

using namespace PerformanceLevelCalculation;
using namespace DeviceDialogTexts;

namespace ESDCatalogData {

namespace {

// The block every part is added to.
const QString PartsBlockName = QStringLiteral("BL01");
// The VDMA browser offers the devices of output function.
constexpr int VdmaOutputFunction = 4;
constexpr int VdmaLockOption = 1;

} // namespace

// ---------------------------------------------------------------- adding and deleting

void CESMEditorCatalogDlg::AddChannelElement(int channel)
{
    CElementTypePickerDlg picker(m_excludedFunctionTypes, this);
    if (picker.DoModal() != MsgBox::IDOK)
        return;
    // Ids of both channels: a part of an unspecified category must not take an id in use.
    std::set<unsigned long> used = EMechSafetySolution::GetChannelUsedIds(m_solution.FirstChannel());
    used.merge(EMechSafetySolution::GetChannelUsedIds(m_solution.SecondChannel()));
    const unsigned long id = used.empty() ? 1 : *used.rbegin() + 1;

    const elementDbTypes type = picker.GetSelectedType();
    QString typeName;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(type, typeName);
    ESafetyChannelElement element(id);
    element.SetName(QString::asprintf("%02lu - ", id) + typeName);
    element.SetQentarType(type);
    element.SetManufacturer(m_manufacturer);
    CElementDocDlg documentation(1, &element, this, 1);
    if (documentation.DoModal() != MsgBox::IDOK)
        return;

    // The blocks are made only for a part that is kept: a cancelled add changes nothing.
    const sbCategories category = m_solution.GetCategory();
    const int other = otherOf(channel);
    ESafetyChannel::Position otherBlock = channelOf(other).NullPosition();
    if (category >= Category2 && category <= Category4)
        otherBlock = ESafetyChannel::AddNamedBlockToChannel(channelOf(other), PartsBlockName);
    ESafetyChannel::AddNamedBlockToChannel(channelOf(channel), PartsBlockName)->AddElement(element);
    refillList(channel);
    if ((category == Category3 || category == Category4) && otherBlock != channelOf(other).NullPosition()) {
        if (AskYes(PLSection, "MSG_EMSADDELCH2", "Add same redundant element to the second channel?",
                   MsgBox::MB_ICONQUESTION))
            otherBlock->AddElement(element);
    }
    refillList(other);
    VerifyAndLog();
    reselect(channel, listOf(channel)->count() - 1);
    UpdateUIButtons();
}

void CESMEditorCatalogDlg::OnDeleteElement(int channel)
{
    const ESafetyChannelElement* element = selectedElement(channel);
    if (!element)
        return;
    if (element->GetId() == 0) {
        tell(QStringLiteral("ERROR: Element has no valid identifier assigned!"));
        return;
    }
    m_solution.DeleteElementById(element->GetId());
    RefreshArchitecture();
    VerifyAndLog();
    UpdateUIButtons();
    showSelectedValues();
}

// ---------------------------------------------------------------- selection and linkage

void CESMEditorCatalogDlg::OnSelectionChanged(int channel)
{
    UpdateUIButtons();
    ShowElementValues(channel, selectedElement(channel));
}

void CESMEditorCatalogDlg::OnLinkageChanged(int channel, int row)
{
    const std::vector<BL_EL_POS>& positions = positionsOf(channel);
    const QListWidgetItem* item = listOf(channel)->item(row);
    const int position = item ? item->data(Qt::UserRole).toInt() : -1;
    if (position < 0 || position >= int(positions.size()))
        return;
    ESafetyChannelElement& element = *positions[std::size_t(position)].element;
    const bool ticked = listOf(channel)->GetCheck(row) != 0;
    if (element.IsLinkingAllowed() == ticked)
        return;
    // Parts without an id are not one another's twins: the tick is theirs alone.
    if (element.GetId() == 0) {
        element.EnableLinking(ticked);
        return;
    }
    if (m_solution.EnableLinkageOfElementById(element.GetId(), ticked) > 0)
        SyncTwinElement(element, channel);
}

int CESMEditorCatalogDlg::SyncTwinElement(const ESafetyChannelElement& element, int channel)
{
    if (element.GetId() == 0)
        return 0;
    const int other = otherOf(channel);
    for (const BL_EL_POS& position : positionsOf(other)) {
        if (position.element->GetId() != element.GetId() || &*position.element == &element)
            continue;
        *position.element = element;
        refillList(other);
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- editing a part

void CESMEditorCatalogDlg::OnEditElement(int channel)
{
    ESafetyChannelElement* element = selectedElement(channel);
    if (!element)
        return;
    const int row = listOf(channel)->currentRow();
    ESafetyChannelElement edited(*element);
    CElementDocDlg documentation(1, &edited, this, 1);
    if (documentation.DoModal() != MsgBox::IDOK)
        return;
    *element = edited;
    SyncTwinElement(*element, channel);
    refillList(channel);
    VerifyAndLog();
    reselect(channel, row);
    UpdateUIButtons();
}

void CESMEditorCatalogDlg::elementValuesChanged(int channel, const ESafetyChannelElement& element)
{
    SyncTwinElement(element, channel);
    UpdateDCAvgButton();
    UpdateCCFButton();
    RecalculateAndVerify();
    showSelectedValues();
}

void CESMEditorCatalogDlg::OnElementDC(int channel)
{
    ESafetyChannelElement* element = selectedElement(channel);
    if (!element)
        return;
    CElementDCDlg page(element->GetName(), *element, element->GetNotEnoughPL(), 1, this);
    if (page.DoModal() != MsgBox::IDOK)
        return;
    static_cast<BElement&>(*element) = page.GetDCData();
    element->SetNotEnoughPL(page.GetNotEnoughPLString());
    elementValuesChanged(channel, *element);
}

void CESMEditorCatalogDlg::OnElementMTTFd(int channel)
{
    ESafetyChannelElement* element = selectedElement(channel);
    if (!element)
        return;
    ESafetyChannelElement edited(*element);
    CElementMTTFdDlg page(&edited, 0, 1, this);
    page.SetDefaultFIT(m_solution.GetFIT());
    if (page.DoModal() != MsgBox::IDOK)
        return;
    *element = edited;
    elementValuesChanged(channel, *element);
}

void CESMEditorCatalogDlg::OnElementFromLibrary(int channel)
{
    ESafetyChannelElement* element = selectedElement(channel);
    IAppInterface* app = IAppInterface::instance();
    if (!element || !app)
        return;
    const int row = listOf(channel)->currentRow();
    BElement loaded(*element);
    if (!CLibraryElementSource::AskAndLoad(*app, this, loaded, VdmaOutputFunction, VdmaLockOption)) {
        UpdateUIButtons();
        return;
    }
    element->Copy(loaded);
    SyncTwinElement(*element, channel);
    UpdateDCAvgButton();
    UpdateCCFButton();
    RecalculateAndVerify();
    refillList(channel);
    reselect(channel, row);
    UpdateUIButtons();
    showSelectedValues();
}

} // namespace ESDCatalogData
