#include "modules/reqmatrix/CMatrixView.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/COutputXLSImport.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"

#include <set>

namespace {

using LayoutMatrixSpace::elementAddInfo;

// The channel, module, slot and pages of the row, with the given I/O module text.
elementAddInfo withRow(const elementAddInfo& current, const QString& ioModule, const EPlanRecord& record)
{
    elementAddInfo info(current);
    info.SetIOModule(ioModule);
    info.SetChNumber(record.channelNumber);
    info.SetModule(record.module);
    info.SetSlot(record.slot);
    info.SetElectricalPage(record.electricalPage);
    info.SetAutomatismPage(record.automatismPage);
    return info;
}

template <class Element>
void writeRow(Element& element, const QString& ioModule, const EPlanRecord& record)
{
    const elementAddInfo info = withRow(*element.GetAddInfo(), ioModule, record);
    element.SetAddInfo(&info);
}

void writeGeneralData(LayoutMatrixSpace::CLayoutElement& element, const EPlanRecord& record)
{
    element.SetUserCode(record.userCode);
    element.SetLocation(record.location);
    element.SetManufacturer(record.manufacturer);
    element.SetReference(record.reference);
    element.SetDescription(record.description);
}

// The matched records written into their elements: an element's first row gives its
// values and general data; a second row of an input gives its second channel, of an output
// or a reset nothing; each feedback row replaces the output's feedback information. The
// number of records written.
int applyRecords(const std::vector<EPlanRecord>& records)
{
    using namespace LayoutMatrixSpace;
    std::set<long> written;
    int applied = 0;
    for (const EPlanRecord& record : records) {
        if (!record.element)
            continue;
        const long id = record.element->GetId();
        const bool again = written.count(id) != 0;
        if (record.kind == EPlanRecord::Feedback) {
            auto& output = static_cast<CLayoutOutputElement&>(*record.element);
            const elementAddInfo info = withRow(*output.GetAddFbInfo(), record.inputModule, record);
            output.SetAddFbInfo(&info);
            ++applied;
            continue;
        }
        if (again) {
            if (record.kind == EPlanRecord::Input) {
                auto& input = static_cast<CLayoutInputElement&>(*record.element);
                elementAddInfo info(*input.GetAddInfo());
                info.SetIOModule2(record.inputModule);
                info.SetChNumber2(record.channelNumber);
                input.SetAddInfo(&info);
                ++applied;
            }
            continue;
        }
        if (record.kind == EPlanRecord::Output)
            writeRow(static_cast<CLayoutOutputElement&>(*record.element), record.outputModule, record);
        else if (record.kind == EPlanRecord::Input)
            writeRow(static_cast<CLayoutInputElement&>(*record.element), record.inputModule, record);
        else if (record.kind == EPlanRecord::Reset)
            writeRow(static_cast<CLayoutResetElement&>(*record.element), record.inputModule, record);
        else
            continue;
        writeGeneralData(*record.element, record);
        written.insert(id);
        ++applied;
    }
    return applied;
}

} // namespace

void CMatrixView::OnImportEPlanData()
{
    CMovrekDoc* document = GetDocument();
    if (!ReqMatrixModule::EditAllowed(document))
        return;
    COutputXLSImport dialog(this);
    dialog.SetDocument(document);
    if (ReqMatrixModule::RunModal(dialog) != MsgBox::IDOK)
        return;
    const CWaitCursor wait;
    if (applyRecords(dialog.GetRecords()) > 0)
        document->SetModifiedFlag(true);
    RefreshGridTabs(1, 1, 1, 0, 0, 0, 0);
}
