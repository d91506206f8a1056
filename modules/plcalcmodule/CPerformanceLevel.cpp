// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CPerformanceLevel.h"

#include "modules/plcalcmodule/CXPTabCtrl.h"

#include <QVBoxLayout>

namespace {
std::array<CPerformanceLevel::PageFactory, CPerformanceLevel::PageSlotCount>& factories()
{
    static std::array<CPerformanceLevel::PageFactory, CPerformanceLevel::PageSlotCount> registered;
    return registered;
}
} // namespace

void CPerformanceLevel::SetPageFactory(PageSlot slot, PageFactory factory) { factories()[size_t(slot)] = std::move(factory); }
CPerformanceLevel::PageFactory CPerformanceLevel::GetPageFactory(PageSlot slot) { return factories()[size_t(slot)]; }

CPerformanceLevel::CPerformanceLevel(QWidget* parent) : TUpdatableView<QWidget>(parent), m_tabs(new CXPTabCtrl(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}
CPerformanceLevel::~CPerformanceLevel() = default;
void CPerformanceLevel::OnInitialUpdate() {}
void CPerformanceLevel::RemoveAllPages() { m_tabs->DeleteAllItems(); }
void CPerformanceLevel::DestroyPages() {}
int CPerformanceLevel::ShowAccessPointPage() { return 0; }
int CPerformanceLevel::ShowSFPages() { return 0; }
int CPerformanceLevel::ShowSubsystemPages() { return 0; }
int CPerformanceLevel::ShowChannelPage() { return 0; }
int CPerformanceLevel::ShowBlockPages() { return 0; }
int CPerformanceLevel::ShowElementPages() { return 0; }
