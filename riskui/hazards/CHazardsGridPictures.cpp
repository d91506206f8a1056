#include "riskui/hazards/CHazardsGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "controls/grid/cell_cimg.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"
#include "serialization/CPicture.h"

#include <QCursor>
#include <QPixmap>

#include <algorithm>

using CustomUICtrls::base_cell_table;
using CustomUICtrls::cell_cimg;
using RisksAssessmentSpace::RiskGenData;

namespace RiskAssessmentUI {

namespace {

const QString PicturesUi = QStringLiteral("MOVREK_UI");

// What one picture column reads and changes of a hazard's record.
struct PictureSlot
{
    CPicture* (RiskGenData::*own)() const;
    // Null for the initial column, which always shows its own picture.
    int (RiskGenData::*usesInitial)() const;
    void (RiskGenData::*setUsesInitial)(int);
    int (RiskGenData::*load)();
    void (RiskGenData::*erase)();
    int (RiskGenData::*save)() const;
    int (RiskGenData::*rotate)(int);
    int (RiskGenData::*adopt)(CPicture*);
    int (RiskGenData::*fromBitmap)(const QImage&, int, int);
};

using Adopt = int (RiskGenData::*)(CPicture*);
using FromBitmap = int (RiskGenData::*)(const QImage&, int, int);

const PictureSlot InitialSlot = {&RiskGenData::GetInitialImg,
                                 nullptr,
                                 nullptr,
                                 &RiskGenData::LoadInitialDetailImg,
                                 &RiskGenData::DeleteInitialImg,
                                 &RiskGenData::SaveInitialDetailPicture,
                                 &RiskGenData::RotateInitialImg,
                                 static_cast<Adopt>(&RiskGenData::SetInitialDetailPicture),
                                 static_cast<FromBitmap>(&RiskGenData::SetInitialDetailPicture)};
const PictureSlot FinalSlot = {&RiskGenData::GetFinalImg,
                               &RiskGenData::GetUseInitialImg,
                               &RiskGenData::SetUseInitialImg,
                               &RiskGenData::LoadFinalDetailImg,
                               &RiskGenData::DeleteFinalImg,
                               &RiskGenData::SaveFinalDetailPicture,
                               &RiskGenData::RotateFinalImg,
                               static_cast<Adopt>(&RiskGenData::SetFinalDetailPicture),
                               static_cast<FromBitmap>(&RiskGenData::SetFinalDetailPicture)};
const PictureSlot GapSlot = {&RiskGenData::GetGapImage,
                             &RiskGenData::GetUseGapInitialImg,
                             &RiskGenData::SetGapUseInitialImg,
                             &RiskGenData::LoadGapDetailImg,
                             &RiskGenData::DeleteGapImg,
                             &RiskGenData::SaveGapDetailPicture,
                             &RiskGenData::RotateGapImg,
                             static_cast<Adopt>(&RiskGenData::SetGapDetailPicture),
                             static_cast<FromBitmap>(&RiskGenData::SetGapDetailPicture)};

// A picture cell, its hazard's record and the column's slot; empty when any is missing.
struct PictureTarget
{
    cell_cimg* cell = nullptr;
    RiskGenData* record = nullptr;
    const PictureSlot* slot = nullptr;

    explicit operator bool() const { return cell && record && slot; }
    bool UsesInitial() const { return slot->usesInitial && (record->*slot->usesInitial)(); }
    CPicture* Own() const { return (record->*slot->own)(); }
    // What the column shows: its own picture, or the initial one while its flag says so.
    const CPicture* Shown() const { return UsesInitial() ? record->GetInitialImg() : Own(); }
    void SetUsesInitial(int flag) const
    {
        if (slot->setUsesInitial)
            (record->*slot->setUsesInitial)(flag);
    }
};

PictureTarget targetOf(base_cell_table* cell, CHazardsGrid::PictureColumn column)
{
    PictureTarget target;
    target.cell = dynamic_cast<cell_cimg*>(cell);
    target.record = target.cell ? static_cast<RiskGenData*>(target.cell->GetItemDataPtr()) : nullptr;
    switch (column) {
    case CHazardsGrid::PictureColumn::Initial: target.slot = &InitialSlot; break;
    case CHazardsGrid::PictureColumn::Final: target.slot = &FinalSlot; break;
    case CHazardsGrid::PictureColumn::Gap: target.slot = &GapSlot; break;
    case CHazardsGrid::PictureColumn::None: break;
    }
    return target;
}

// The cell shows what its column shows now; its item data says whether it holds a picture,
// which the column's sort reads. 1 when it holds one.
int showInCell(const PictureTarget& target)
{
    const CPicture* picture = target.Shown();
    auto copy = picture && !picture->GetBitmap().isNull() ? std::make_unique<QImage>(picture->GetBitmap()) : nullptr;
    if (target.cell->SetBitmap(copy.get(), 1))
        copy.release();
    target.cell->SetItemData(target.cell->HasBitmap() ? 1 : 0);
    return target.cell->HasBitmap();
}

QSize samplingLimits()
{
    const IAppInterface* app = IAppInterface::instance();
    return app ? QSize(int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes())) : QSize(320, 240);
}

QIcon itemBitmap(const QImage& bitmap)
{
    return bitmap.isNull() ? QIcon() : QIcon(QPixmap::fromImage(bitmap));
}

QIcon applicationBitmap(uint32_t key)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? itemBitmap(services->GetHBITMAPFromResourceId(key)) : QIcon();
}

QAction* addPictureItem(QMenu& menu, int command, const QString& key, const QString& englishDefault, const QIcon& icon)
{
    QAction* action = menu.addAction(icon, IAppInterface::TextOf(PicturesUi, key, englishDefault));
    action->setData(command);
    return action;
}

} // namespace

CHazardsGrid::PictureColumn CHazardsGrid::PictureColumnOf(int columnId) const
{
    if (columnId <= 0)
        return PictureColumn::None;
    if (columnId == m_initialImgColId)
        return PictureColumn::Initial;
    if (columnId == m_finalImgColId)
        return PictureColumn::Final;
    if (columnId == m_gapImgColId)
        return PictureColumn::Gap;
    return PictureColumn::None;
}

bool CHazardsGrid::PicturesEditable() const
{
    if (m_pDoc)
        return m_pDoc->IsEditAllowed();
    const IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit();
}

bool CHazardsGrid::CanUseCamera() const
{
    return CMovrekAppServices::OSCanUseCamera();
}

// ---- the picture menu

int CHazardsGrid::DoImagePopupMenu(int row, int, base_cell_table* cell, int columnId)
{
    const QPoint cursor = QCursor::pos();
    if (row >= 0)
        SelectRow(unsigned(row), true);
    const int command = ShowMenuImagePopup(cursor, cell, columnId);
    const int result = RunPictureCommand(command, row, cell, columnId);
    // An export writes a file and leaves the project as it was.
    if (result && command != picExport && m_pDoc) {
        m_pDoc->SetModifiedFlag(true);
        UpdateDetailImagePanes();
    }
    return result;
}

int CHazardsGrid::ShowMenuImagePopup(const QPoint& screenPoint, base_cell_table* cell, int columnId)
{
    const std::unique_ptr<QMenu> menu = CreateImagePopupMenu(cell, columnId);
    const QAction* chosen = menu ? menu->exec(screenPoint) : nullptr;
    return chosen ? chosen->data().toInt() : 0;
}

std::unique_ptr<QMenu> CHazardsGrid::CreateImagePopupMenu(base_cell_table* cell, int columnId)
{
    const PictureColumn column = PictureColumnOf(columnId);
    const PictureTarget target = targetOf(cell, column);
    if (!target)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    const bool editable = PicturesEditable();
    const bool withFlag = column != PictureColumn::Initial;
    const bool showsOwn = target.cell->HasBitmap() && !target.UsesInitial();
    const int iconSize = int(CustomUICtrls::base_cell_table::m_defaultImgWidth);

    const QIcon videoIcon =
        itemBitmap(CProgramResources::LoadBitmap(227, QSize(iconSize, iconSize), CProgramResources::LoadTransparent));
    // Acquiring a picture changes the hazard: the camera too is closed to a read-only table.
    addPictureItem(*menu, picLoad, QStringLiteral("IDC_LOADDETAILIMG"), QStringLiteral("Load Image..."),
                   applicationBitmap(11))
        ->setEnabled(editable);
    addPictureItem(*menu, picDelete, QStringLiteral("IDC_DELETEIMG"), QStringLiteral("Delete Image..."),
                   applicationBitmap(9))
        ->setEnabled(editable && showsOwn);
    addPictureItem(*menu, picWebSearch, QStringLiteral("IDC_LOADIMGGOOGLE"),
                   QStringLiteral("Load Image From Google Search Image..."), applicationBitmap(12))
        ->setEnabled(editable);
    addPictureItem(*menu, picVideo, QStringLiteral("IDC_LOADDETAILIMGVID"), QStringLiteral("Capture..."), videoIcon)
        ->setEnabled(editable);
    if (CanUseCamera())
        addPictureItem(*menu, picWebcam, QStringLiteral("IDC_WEBCAMCAP"), QStringLiteral("From Webcam..."), QIcon())
            ->setEnabled(editable);
    if (withFlag) {
        QAction* useInitial = addPictureItem(*menu, picUseInitial, QStringLiteral("MNU_USEINITIALIMG"),
                                             QStringLiteral("Use initial image"), QIcon());
        useInitial->setCheckable(true);
        useInitial->setChecked(target.UsesInitial());
        useInitial->setEnabled(editable && target.record->GetInitialImg());
    }
    menu->addSeparator();
    // Exporting changes nothing: a read-only table offers it too.
    addPictureItem(*menu, picExport, QStringLiteral("IDC_RISKDATAFRM_SAVEIMG_DETALLE"), QStringLiteral("Export..."),
                   applicationBitmap(13))
        ->setEnabled(showsOwn);
    addPictureItem(*menu, picRotateRight, QStringLiteral("MNU_ROTATECWISE"), QStringLiteral("Rotate right..."), QIcon())
        ->setEnabled(editable && showsOwn);
    addPictureItem(*menu, picRotateLeft, QStringLiteral("MNU_ROTATECCWISE"), QStringLiteral("Rotate left..."), QIcon())
        ->setEnabled(editable && showsOwn);
    return menu;
}

int CHazardsGrid::RunPictureCommand(int command, int row, base_cell_table* cell, int columnId)
{
    switch (command) {
    case picLoad: return LoadHazardDetailImage(row, cell, columnId);
    case picDelete: return DeleteHazardDetailImg(row, cell, columnId);
    case picWebSearch: return LoadHazardImgFromGoogle(row, cell, columnId);
    case picVideo: return CaptureHazardDetailImgFromVideo(row, cell, columnId);
    case picWebcam: return CaptureHazardDetailImgFromWebCam(row, cell, columnId);
    case picExport: return ExportHazardDetailImg(row, cell, columnId);
    case picRotateRight: return RotateHazardDetailImg(row, cell, true, columnId);
    case picRotateLeft: return RotateHazardDetailImg(row, cell, false, columnId);
    case picUseInitial: return UseHazardInitialDetailImg(row, cell, columnId);
    default: return 0;
    }
}

// ---- the commands

int CHazardsGrid::LoadHazardDetailImage(int, base_cell_table* cell, int columnId)
{
    const PictureTarget target = targetOf(cell, PictureColumnOf(columnId));
    if (!target || !PicturesEditable() || !(target.record->*target.slot->load)())
        return 0;
    // A picture of its own ends the column's use of the initial one.
    target.SetUsesInitial(0);
    showInCell(target);
    return 1;
}

int CHazardsGrid::DeleteHazardDetailImg(int, base_cell_table* cell, int columnId)
{
    const PictureTarget target = targetOf(cell, PictureColumnOf(columnId));
    if (!target || !PicturesEditable() || !target.Own())
        return 0;
    const CWaitCursor wait;
    (target.record->*target.slot->erase)();
    showInCell(target);
    return 1;
}

int CHazardsGrid::LoadHazardImgFromGoogle(int, base_cell_table* cell, int columnId)
{
    const PictureTarget target = targetOf(cell, PictureColumnOf(columnId));
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    QImage chosen;
    if (!target || !PicturesEditable() || !dialogs || !dialogs->SearchWebImage(nullptr, QString(), chosen)
        || chosen.isNull())
        return 0;
    auto found = std::make_unique<CPicture>();
    if (!found->CreateFromTrueColorBitmap(chosen))
        return 0;
    // The user is asked before the picture is reduced; a failed reduction has been shown.
    IAppInterface* app = IAppInterface::instance();
    const QSize limits = samplingLimits();
    if (app && !app->ResizePicture(found.get(), limits.width(), limits.height(), true))
        return 0;
    auto own = std::make_unique<CPicture>();
    if (!own->Copy(found.get()) || !(target.record->*target.slot->adopt)(own.release()))
        return 0;
    target.SetUsesInitial(0);
    return showInCell(target);
}

int CHazardsGrid::CaptureHazardDetailImgFromVideo(int, base_cell_table* cell, int columnId)
{
    const PictureTarget target = targetOf(cell, PictureColumnOf(columnId));
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    if (!target || !PicturesEditable() || !dialogs)
        return 0;
    QString videoFile = target.record->HasVideoFileName() ? *target.record->GetVideoFileName() : QString();
    QImage frame;
    if (!dialogs->CaptureVideoFrame(nullptr, videoFile, frame) || frame.isNull())
        return 0;
    if (!(target.record->*target.slot->adopt)(new CPicture(frame)))
        return 0;
    if (!videoFile.isEmpty())
        target.record->SetVideoFileName(videoFile);
    target.SetUsesInitial(0);
    return showInCell(target);
}

int CHazardsGrid::CaptureHazardDetailImgFromWebCam(int, base_cell_table* cell, int columnId)
{
    const PictureTarget target = targetOf(cell, PictureColumnOf(columnId));
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    QImage captured;
    if (!target || !PicturesEditable() || !dialogs || !dialogs->CaptureWebcamImage(this, WebcamCaptureOption, captured)
        || captured.isNull())
        return 0;
    const CWaitCursor wait;
    const QSize limits = samplingLimits() * 2;
    if (!(target.record->*target.slot->fromBitmap)(captured, limits.width(), limits.height()))
        return 0;
    // The new picture is what the column shows from now on, as after any other acquisition.
    target.SetUsesInitial(0);
    return showInCell(target);
}

int CHazardsGrid::ExportHazardDetailImg(int, base_cell_table* cell, int columnId)
{
    const PictureColumn column = PictureColumnOf(columnId);
    const PictureTarget target = targetOf(cell, column);
    if (!target)
        return 0;
    const CWaitCursor wait;
    if (column == PictureColumn::Final && !target.Own())
        return target.record->SaveInitialDetailPicture();
    return (target.record->*target.slot->save)();
}

int CHazardsGrid::UseHazardInitialDetailImg(int, base_cell_table* cell, int columnId)
{
    const PictureColumn column = PictureColumnOf(columnId);
    const PictureTarget target = targetOf(cell, column);
    if (!target || column == PictureColumn::Initial || !PicturesEditable())
        return 0;
    // Either way the column's own picture goes: the user says whether it may.
    if (target.Own()) {
        IAppInterface* app = IAppInterface::instance();
        const QString question = IAppInterface::TextOf(
            PicturesUi, QStringLiteral("MSG_ASKDELETEOWNIMG"),
            QStringLiteral("The picture of this column will be deleted. Do you want to continue?"));
        if (!app || app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
            return 0;
    }
    const bool useInitial = !target.UsesInitial() && (column == PictureColumn::Final || target.record->GetInitialImg());
    target.SetUsesInitial(useInitial ? 1 : 0);
    (target.record->*target.slot->erase)();
    showInCell(target);
    return 1;
}

int CHazardsGrid::RotateHazardDetailImg(int, base_cell_table* cell, bool clockwise, int columnId)
{
    const PictureTarget target = targetOf(cell, PictureColumnOf(columnId));
    if (!target || !PicturesEditable() || !target.Own())
        return 0;
    const CWaitCursor wait;
    const int rotated = (target.record->*target.slot->rotate)(clockwise ? 1 : 0);
    showInCell(target);
    return rotated;
}

// ---- the viewer and the panes

int CHazardsGrid::DoMiddleClickOnCell(int row, int col, const QPoint&, base_cell_table* cell)
{
    const base_cell_table* header = col >= 0 ? GetCell(0, unsigned(col)) : nullptr;
    const int descriptionCol = GetColumnIndexById(colDescription);
    const base_cell_table* description =
        row >= 0 && descriptionCol >= 0 ? GetCell(unsigned(row), unsigned(descriptionCol)) : nullptr;
    if (!cell || !header || !description)
        return 0;
    PictureTarget target = targetOf(cell, PictureColumnOf(int(header->GetItemData())));
    target.record = static_cast<RiskGenData*>(description->GetItemDataPtr());
    const CPicture* picture = target ? target.Shown() : nullptr;
    IDocumentDialogs* dialogs = m_pDoc ? m_pDoc->GetDialogs() : nullptr;
    return picture && dialogs && dialogs->ViewPicture(nullptr, *picture) ? 1 : 0;
}

bool CHazardsGrid::OnHazardsTableMiddleClick(CustomUICtrls::NMTABLECELL& record, long& result)
{
    result = 0;
    if (record.row >= 1 && record.hdr.hwndFrom == this)
        result = DoMiddleClickOnCell(record.row, record.col, record.pt, record.cell);
    return false;
}

void CHazardsGrid::UpdateDetailImagePanes()
{
    IDocumentFrame* frame = m_pDoc ? m_pDoc->GetFrame() : nullptr;
    if (!frame)
        return;
    const RisksAssessmentSpace::CRiskZone* point = m_pDoc->GetWorkAccessPoint();
    const long row = GetSelectedRow();
    const int descriptionCol = GetColumnIndexById(colDescription);
    const base_cell_table* description = point && row >= GetFixedRowCount() && descriptionCol >= 0
                                             ? GetCell(unsigned(row), unsigned(descriptionCol))
                                             : nullptr;
    const RiskGenData* record = description ? static_cast<const RiskGenData*>(description->GetItemDataPtr()) : nullptr;
    // Only a hazard of the current access point: a row left over from another shows nothing.
    const bool current = record
                         && std::any_of(point->GetGenericRiskData().begin(), point->GetGenericRiskData().end(),
                                        [record](const auto& entry) { return entry.get() == record; });
    frame->ShowHazardDetailPanes(current ? record : nullptr);
}

} // namespace RiskAssessmentUI
