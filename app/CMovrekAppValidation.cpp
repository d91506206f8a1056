#include "app/CMovrekAppServices.h"
#include "platform/OpenRegularFile.h"

#include "layout/CValidableElement.h"
#include "platform/CArchive.h"
#include "platform/SaveArchiveFile.h"
#include "serialization/SafeFormat.h"

#include <QFile>
#include <QFileDialog>

namespace {

const QString ValidationUi = QStringLiteral("RODEDEZAV_UI");

constexpr quint32 ValidationTemplateMagic = 0x00505443; // "CTP"

} // namespace

int CMovrekAppServices::SaveElementValidation(LayoutMatrixSpace::CValidableElement& element, const QString& path)
{
    return SaveArchiveFile(path, [&element](CArchive& ar) {
        ar << ValidationTemplateMagic;
        element.SerializeValidationParams(ar);
        return 1;
    });
}

int CMovrekAppServices::LoadValidationParamListFromFile(LayoutMatrixSpace::ValidationParamList& list)
{
    QString filter;
    if (!GetUICtrlTxt(ValidationUi, QStringLiteral("FILE_FILTER_CTP"), filter))
        return 0;
    const QString path = askOpenFileName(GetTPLPath(), filter, QStringLiteral("ctp"));
    if (path.isEmpty())
        return 0;

    const auto cannotLoad = [this] {
        ShowErrorMsgBox(QStringLiteral("MSG_ERR_LCTP"), ValidationUi, MsgBox::MB_ICONERROR,
                        QStringLiteral("ERROR: Could not load template file."));
        return 0;
    };
    QFile file;
    if (!OpenRegularFile(file, path))
        return cannotLoad();
    LayoutMatrixSpace::CValidableElement read;
    try {
        CArchive ar(&file, CArchive::load);
        quint32 magic = 0;
        ar >> magic;
        if (magic != ValidationTemplateMagic) {
            ShowErrorMsgBox(QStringLiteral("MSG_ERR_INV_CTP"), ValidationUi, MsgBox::MB_ICONERROR,
                            QStringLiteral("ERROR: Selected file is not a valid template file."));
            return 0;
        }
        read.SerializeValidationParams(ar);
    } catch (const CArchiveException&) {
        // A damaged template is reported as one that cannot be loaded; the list stays as it was.
        return cannotLoad();
    }

    const LayoutMatrixSpace::ValidationParamList& tests = read.GetValidationParams();
    if (QString added; GetUICtrlTxt(ValidationUi, QStringLiteral("MSG_CTP_ADDED"), added))
        DoMessageBox(SafeFormat(added, {qulonglong(tests.size())}), MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    list = LayoutMatrixSpace::UntestedCopies(tests);
    return 1;
}

QString CMovrekAppServices::askOpenFileName(const QString& startFolder, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(mainWindow(), QString(), startFolder, QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
