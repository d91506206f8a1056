#include "app/CDocumentDialogs.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "app/WindowUtils.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CChangePLCDlg.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CLayChgBkImgDlg.h"
#include "productdb/manager/CUDMDataCopyOptions.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"
#include "platform/CLogFont.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CPasteHazardDlg.h"
#include "riskui/hazards/CDlgAPCopyOptions.h"
#include "riskui/hazards/CEditModeDlg.h"
#include "riskui/hazards/CSortHazardsDlg.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

bool CDocumentDialogs::ChooseFont(CLogFont& font, quint32& colour)
{
    QWidget* parent = m_mainWindow ? m_mainWindow() : nullptr;
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font.toQFont(), parent);
    if (!accepted)
        return false;
    const QColor chosenColour = QColorDialog::getColor(toQColor(colour), parent);
    if (!chosenColour.isValid())
        return false;
    font = CLogFont::fromQFont(chosen, CLogFont::DefaultDpi, font.faceForm());
    colour = fromQColor(chosenColour);
    return true;
}

bool CDocumentDialogs::ChooseLayoutBackgroundSource(QWidget* parent, int& source)
{
    LayoutMatrixUI::CLayChgBkImgDlg dialog(parent ? parent : (m_mainWindow ? m_mainWindow() : nullptr));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    source = dialog.GetBkgSource();
    return true;
}

unsigned CDocumentDialogs::ChooseProductCopyOptions(QWidget* parent, unsigned lacking, unsigned offered)
{
    UniversalDbUI::CUDMDataCopyOptions::SetCopyOptions(lacking);
    UniversalDbUI::CUDMDataCopyOptions dialog(offered, parent ? parent : (m_mainWindow ? m_mainWindow() : nullptr));
    return dialog.exec() == QDialog::Accepted ? UniversalDbUI::CUDMDataCopyOptions::GetCopyOptions() : 0;
}

bool CDocumentDialogs::BrowseUDMProduct(QWidget* parent, int elementType, UniversalDb::CProductDataReg& chosen)
{
    return UniversalDbUI::CUDMProductBrowserDlg::ChooseProduct(dialogParent(parent), elementDbTypes(elementType), chosen);
}

bool CDocumentDialogs::LoadSubsystemFromVDMA(QWidget* parent, PerformanceLevelCalculation::Subsistema& subsystem,
                                             int functionType)
{
    // The function types the callers pass are the library's own function bits.
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->LoadSubsystemFromVDMA_Type1_4(subsystem, functionType, dialogParent(parent)) == 1;
}

bool CDocumentDialogs::LoadUDMSubsystem(QWidget*, PerformanceLevelCalculation::Subsistema& subsystem, int elementType)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->LoadUDMSubsystem(subsystem, elementDbTypes(elementType)) == 1;
}

bool CDocumentDialogs::LoadUDMElement(QWidget*, PerformanceLevelCalculation::Subsistema& subsystem,
                                      PerformanceLevelCalculation::BElement& element, int elementType)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->LoadUDMElement(subsystem, element, elementDbTypes(elementType)) == 1;
}

bool CDocumentDialogs::ChooseAccessPointCopyOptions(CMovrekDoc& document, int accessPointId,
                                                   std::map<long, int>& choices)
{
    RiskAssessmentUI::CDlgAPCopyOptions dialog(&document, accessPointId, m_mainWindow ? m_mainWindow() : nullptr);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    choices = dialog.GetOptions();
    return true;
}

QString CDocumentDialogs::AskOpenFile(const QString& filter, const QString& folder)
{
    QFileDialog dialog(m_mainWindow ? m_mainWindow() : nullptr, QString(), folder,
                       CMovrekAppServices::QtFileFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void CDocumentDialogs::ChangeElementsPLC(CMovrekDoc& document, LayoutMatrixSpace::CLayoutObjectList& elements)
{
    LayoutMatrixUI::CChangePLCDlg dialog(m_mainWindow ? m_mainWindow() : nullptr, &document);
    dialog.SetElements(&elements);
    dialog.DoModal();
}

bool CDocumentDialogs::SelectLayoutElements(QWidget* parent, CMovrekDoc& document, const CRuntimeClass* runtimeClass,
                                            const std::set<long>& leftOut,
                                            std::vector<LayoutMatrixSpace::CLayoutElement*>& selected)
{
    LayoutMatrixUI::CDlgElementSelect dialog(parent ? parent : (m_mainWindow ? m_mainWindow() : nullptr));
    std::set<long> excluded = leftOut;
    dialog.SetDocument(&document);
    dialog.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    dialog.SetFilterClass(runtimeClass);
    dialog.SetFilterOfIds(&excluded);
    dialog.AllowOneCheckOnly(1);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    selected = dialog.GetSelectedElements();
    return true;
}

QString CDocumentDialogs::AskSaveFileName(const QString& proposedName, const QString& defaultExtension,
                                          const QString& filter)
{
    // The extension comes as a pattern ("*.xml").
    const QString suffix = QString(defaultExtension).remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    return ::AskSaveFileName(m_mainWindow ? m_mainWindow() : nullptr, proposedName,
                             CMovrekAppServices::QtFileFilter(filter), suffix);
}

bool CDocumentDialogs::ChooseColor(QWidget* parent, quint32& colour)
{
    const QColor chosen = QColorDialog::getColor(toQColor(colour), parent ? parent : (m_mainWindow ? m_mainWindow() : nullptr));
    if (!chosen.isValid())
        return false;
    colour = fromQColor(chosen);
    return true;
}

// ---------------------------------------------------------------- modes and task steps

bool CDocumentDialogs::EditAccessPointMode(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode)
{
    RiskAssessmentUI::CEditModeDlg dialog(dialogParent(nullptr));
    dialog.SetAccessPoint(&point);
    dialog.SetMode(&mode);
    return dialog.DoModal() == QDialog::Accepted;
}

bool CDocumentDialogs::SortHazards(QWidget* parent, RisksAssessmentSpace::CRiskZone& point,
                                   std::map<unsigned, unsigned>& positions)
{
    RiskAssessmentUI::CSortHazardsDlg dialog(dialogParent(parent));
    dialog.SetAccessPoint(&point);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    dialog.GetNewIndexes(positions);
    return true;
}

bool CDocumentDialogs::ChooseHazardPaste(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData* mode,
                                         HazardPasteChoice& choice)
{
    using RiskAssessmentUI::CPasteHazardDlg;
    CPasteHazardDlg dialog(&point, mode, dialogParent(nullptr));
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    choice.option = CPasteHazardDlg::PasteOption;
    choice.existingOnly = CPasteHazardDlg::CopyInExistingOnly != 0;
    choice.destination = dialog.DestinationMode;
    return true;
}

// ---- the assessment views (CAssessmentFormView)

bool CDocumentDialogs::EditHazardTablePreferences(QWidget*)
{
    auto* frame = qobject_cast<CMainFrame*>(m_mainWindow ? m_mainWindow() : nullptr);
    return frame && frame->ShowEditPredeferencesDlg(true, false, false, false) != 0;
}
