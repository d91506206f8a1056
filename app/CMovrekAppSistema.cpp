#include "app/CMovrekAppServices.h"

#include "exchange/dialogs/CLibraryDlg.h"
#include "platform/MessageBoxStyles.h"

using namespace PerformanceLevelCalculation;

namespace {
// The browser's kinds of target: a subsystem, a channel (which takes a block) and a block
// (which takes an element).
constexpr quint8 SubsystemTarget = 8;
constexpr quint8 ChannelTarget = 6;
constexpr quint8 BlockTarget = 9;
} // namespace

int CMovrekAppServices::LoadElementFromSistema(QWidget* parent, BElement& element)
{
    CLibraryDlg browser(parent);
    browser.SetLibrary(m_sistemaLib);
    // The element keeps its own values wherever the library leaves them.
    browser.m_element.Copy(element);
    browser.SetDataFilter(BlockTarget);
    if (runModal(browser) != MsgBox::IDOK)
        return 0;
    element = browser.m_element;
    return 1;
}

int CMovrekAppServices::LoadBlockFromSistema(QWidget* parent, Bloque& block)
{
    CLibraryDlg browser(parent);
    browser.SetLibrary(m_sistemaLib);
    browser.SetDataFilter(ChannelTarget);
    if (runModal(browser) != MsgBox::IDOK)
        return 0;
    block = browser.m_block;
    return 1;
}

int CMovrekAppServices::LoadSubsystemFromSistema(QWidget* parent, Subsistema& subsystem, QByteArray* text)
{
    // Callers name the subsystems they want by the program's own clauses; SQL of theirs is
    // never run.
    const std::optional<SistemaQueries::SubsystemFilter> filter = SistemaQueries::FilterOfClause(text);
    if (!filter)
        return 0;
    CLibraryDlg browser(parent);
    browser.SetLibrary(m_sistemaLib);
    browser.SetDataFilter(SubsystemTarget, *filter);
    if (runModal(browser) != MsgBox::IDOK)
        return 0;
    subsystem.Copy(browser.m_subsystem, 0, 1, 1);
    return 1;
}
