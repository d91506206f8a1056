#include "app/CMovrekAppServices.h"
#include "platform/OpenRegularFile.h"

#include "platform/ArchiveVersion.h"
#include "platform/CArchive.h"
#include "plcalc/FuncData.h"

#include <QFile>

namespace {

const QString PLSection = QStringLiteral("PL_UI");

constexpr quint32 FunctionTemplateMagic = 0x00585054; // "TPX"
constexpr quint32 OldTemplateMagic = 0x004C5054;      // "TPL"
constexpr quint8 SafetyFunctionKind = 3;

} // namespace

int CMovrekAppServices::ImportSafetyFunctionTemplate(const QString& path, PerformanceLevelCalculation::FuncData& function)
{
    QFile file;
    if (!OpenRegularFile(file, path)) {
        ShowErrorMsgBox(QStringLiteral("MSG_ERR_LTPL"), PLSection, MsgBox::MB_ICONERROR,
                        QStringLiteral("ERROR: Could not load template file."));
        return 0;
    }
    try {
        CArchive ar(&file, CArchive::load);
        quint32 magic = 0;
        ar >> magic;
        if (magic != FunctionTemplateMagic && magic != OldTemplateMagic) {
            ShowErrorMsgBox(QStringLiteral("MSG_INV_TPL"), PLSection, MsgBox::MB_ICONERROR,
                            QStringLiteral("ERROR: Template file is not a valid template file."));
            return 0;
        }
        quint8 kind = 0;
        ar >> kind;
        if (kind != SafetyFunctionKind) {
            ShowErrorMsgBox(QStringLiteral("MSG_TPL_NFUNC"), PLSection, MsgBox::MB_ICONERROR,
                            QStringLiteral("The file you have selected does not belong to a safety function.\n"
                                           "Only safety functions could be loaded on zones."));
            return 0;
        }
        PerformanceLevelCalculation::FuncData read;
        read.Serialize(ar, magic == FunctionTemplateMagic ? CurrentDocVersion : VersionWord(1, 31), 0);
        read.SetCode(0);
        read.SerializeSubsistemas(ar);
        function = read;
        return 1;
    } catch (const CArchiveException&) {
        return 0;
    }
}
