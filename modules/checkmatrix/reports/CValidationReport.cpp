// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CValidationReport.h"

#include <QTemporaryDir>

CValidationReport::CValidationReport(CMovrekDoc& document, const ZubFormatRpt& format)
    : m_document(document), m_format(format), m_folder(std::make_unique<QTemporaryDir>())
{
}

CValidationReport::~CValidationReport() = default;

bool CValidationReport::IsValid() const
{
    return m_folder->isValid();
}

QString CValidationReport::PartPath(const QString& fileName) const
{
    return m_folder->filePath(fileName);
}

int CValidationReport::OpenReportPart(CRTFWriter&, const QString&, bool) const
{
    return 0;
}

void CValidationReport::WritePageHeaderFooter(CRTFWriter&, int) const {}

bool CValidationReport::InsertElementPicture(CRTFWriter&, LayoutMatrixSpace::CLayoutElement*, int) const
{
    return false;
}

bool CValidationReport::Join(const QStringList&, const QString&) const
{
    return false;
}

void CValidationReport::SetProgress(int) const {}
