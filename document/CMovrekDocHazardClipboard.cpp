// A hazard with its measures and pictures on the clipboard, as one hazard record.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace RisksAssessmentSpace;

namespace {

void showClipboardError(const char* key, const QString& englishDefault, const QString& detail)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(app->Text(QStringLiteral("MOVREK_UI"), QLatin1String(key), englishDefault).arg(detail),
                          MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

// The hazard record on the clipboard; empty when there is none.
QByteArray clipboardHazardRecord()
{
    if (!CMovrekDoc::IsHazardDataOnClipBoard())
        return {};
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QString::fromLatin1(CMovrekDoc::HazardMimeType)) : QByteArray();
}

} // namespace

int CMovrekDoc::OnCopyHazardToClipBoard(CRiskZone* point, const ModeData* mode, unsigned index)
{
    if (!point || !mode || index >= point->GetRiskCount()
        || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    QByteArray record;
    int written = 0;
    try {
        QBuffer buffer(&record);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        written = point->SaveRiskAsTemplate(ar, mode, index, 1, m_normativeGraph, &m_hrnFactors.GetGUID());
    } catch (const CArchiveException& e) {
        showClipboardError("MSG_HAZARDNOTCOPIED", QStringLiteral("The hazard could not be copied: %1"), e.message());
        return 0;
    }
    if (!written)
        return 0;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(HazardMimeType), record);
    QGuiApplication::clipboard()->setMimeData(data);
    m_clipboardAccessPoint = point;
    return written;
}

int CMovrekDoc::OnPasteHazardFromClipBoard(CRiskZone* point, ModeData* mode)
{
    if (!point || !mode || !IsHazardDataOnClipBoard())
        return 0;
    HazardPasteChoice choice;
    if (!m_dialogs || !m_dialogs->ChooseHazardPaste(*point, mode, choice))
        return 0;
    // A measure keeps its safety function only where that function is: the graphic model's are
    // the project's, the standard model's the access point's. A hazard copied in another
    // project (or from an access point deleted since) names functions this project lacks, or
    // others of the same number.
    const bool keepSafetyFunctions = m_plModule == PLDiagramModel ? m_clipboardAccessPoint != nullptr
                                                                  : m_plModule == StandardPLModel
                                                                        && point == m_clipboardAccessPoint;
    const int resetSafetyFunctions = keepSafetyFunctions ? 0 : 1;
    QByteArray record = clipboardHazardRecord();
    int result = 0;
    try {
        QBuffer buffer(&record);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        result = point->LoadRiskAsTemplate(ar, m_normativeGraph, !choice.existingOnly, 0, resetSafetyFunctions,
                                           choice.option, choice.destination, &m_hrnFactors);
    } catch (const CArchiveException& e) {
        showClipboardError("MSG_HAZARDNOTPASTED", QStringLiteral("The hazard on the clipboard could not be pasted: %1"),
                           e.message());
        return 0;
    }
    if (result) {
        SetModifiedFlag(true);
        UpdateAllViews(nullptr, 2);
        refreshMCTree();
    }
    return result;
}
