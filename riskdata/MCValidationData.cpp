#include "riskdata/MCValidationData.h"

#include "services/IAppInterface.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "platform/IClock.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/ImageRecordField.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(MCValidationData, CObject, 4 | VERSIONABLE_SCHEMA)

namespace {

QDateTime utcSeconds(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QDateTime utcNow()
{
    return utcSeconds(IClock::Current().Now().toSecsSinceEpoch());
}

struct StatusText
{
    int kind;
    int status;
    const char* section;
    const char* key;
    const char* english;
};

constexpr StatusText StatusTexts[] = {
    {MCValidationData::ValidationStatus, 0, "CHECKMATRIX_UI", "OPT_NOTTESTED", "Not Tested"},
    {MCValidationData::ValidationStatus, 1, "RODEDEZAV_UI", "LABEL_PASS", "Pass"},
    {MCValidationData::ValidationStatus, 2, "RODEDEZAV_UI", "LABEL_FAIL", "Fail"},
    {MCValidationData::ImplementationStatus, 0, "CHECKMATRIX_UI", "OPT_NOTIMPLEMENTED", "Not Implemented"},
    {MCValidationData::ImplementationStatus, 1, "CHECKMATRIX_UI", "OPT_IMPLEMENTED", "Implemented"},
};

// Both kinds of record share the status field: a stored status is one of either kind's.
constexpr int LargestStatus = [] {
    int largest = 0;
    for (const StatusText& row : StatusTexts)
        largest = row.status > largest ? row.status : largest;
    return largest;
}();

} // namespace

MCValidationData::MCValidationData() : m_date(utcNow())
{
    RegisterObjectClass(*this);
}

MCValidationData::MCValidationData(ToBeRead)
{
    RegisterObjectClass(*this);
}

MCValidationData::MCValidationData(const MCValidationData& other) : CObject(), ISerializableObject()
{
    deepCopy(other);
    RegisterObjectClass(*this);
}

MCValidationData& MCValidationData::operator=(const MCValidationData& other)
{
    deepCopy(other);
    return *this;
}

void MCValidationData::deepCopy(const MCValidationData& other)
{
    if (&other == this)
        return;
    m_desc = other.m_desc;
    m_descGap = other.m_descGap;
    setMCPic1(other.getMCPic1());
    setMCPic2(other.getMCPic2());
    m_date = other.m_date;
    m_valInfoIsOwn = other.m_valInfoIsOwn;
    m_dateDefault = other.m_dateDefault;
    m_status = other.m_status;
    // A copied record that names its own person must keep that person.
    m_responsible = other.m_responsible;
}

void MCValidationData::setDate(const QDateTime& date)
{
    m_date = utcSeconds(date.toSecsSinceEpoch());
}

int MCValidationData::setMCPic1(const QImage& bitmap)
{
    return ImageRecordField::SetFromBitmap(m_pic1, bitmap);
}

int MCValidationData::setMCPic2(const QImage& bitmap)
{
    return ImageRecordField::SetFromBitmap(m_pic2, bitmap);
}

int MCValidationData::setMCPic1(const QImage* image)
{
    return ImageRecordField::SetFromImage(m_pic1, image);
}

int MCValidationData::setMCPic2(const QImage* image)
{
    return ImageRecordField::SetFromImage(m_pic2, image);
}

int MCValidationData::deleteMCPic1()
{
    m_pic1 = QImage();
    return 1;
}

int MCValidationData::deleteMCPic2()
{
    m_pic2 = QImage();
    return 1;
}

void MCValidationData::Clear(int keepContent)
{
    if (!keepContent) {
        m_desc.clear();
        m_descGap.clear();
        deleteMCPic1();
        deleteMCPic2();
        m_date = utcNow();
        m_status = 0;
    }
    m_valInfoIsOwn = 1;
    m_dateDefault = 1;
    m_responsible.Clear();
}

QString MCValidationData::getStatusString(int kind) const
{
    const int textKind = kind ? ImplementationStatus : ValidationStatus;
    for (const StatusText& row : StatusTexts) {
        if (row.kind != textKind || row.status != m_status)
            continue;
        const QString english = QString::fromLatin1(row.english);
        IAppInterface* app = IAppInterface::instance();
        return app ? app->Text(QString::fromLatin1(row.section), QString::fromLatin1(row.key), english) : english;
    }
    return {};
}

void MCValidationData::Serialize(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        ar.WriteClass(staticClass());
        ar << m_desc << m_date << qint32(m_valInfoIsOwn);
        ImageRecordField::Store(ar, m_pic1);
        ImageRecordField::Store(ar, m_pic2);
        ar << qint32(m_status) << m_descGap << qint32(m_dateDefault);
        m_responsible.Serialize(ar);
        return;
    }
    const quint32 schema = IsVersionFrom(version, FirstClassRecordMinor) ? SerializeExactClass(ar, staticClass()) : 1;
    qint64 seconds = 0;
    ar >> m_desc >> seconds >> m_valInfoIsOwn;
    m_date = utcSeconds(seconds);
    ImageRecordField::Load(ar, m_pic1);
    ImageRecordField::Load(ar, m_pic2);
    if (schema >= 2)
        ar >> m_status;
    if (schema >= 3)
        ar >> m_descGap;
    if (schema >= 4)
        ar >> m_dateDefault;
    // Files before this field kept no own person: loading them leaves it as it is.
    if (IsVersionFrom(version, OwnResponsibleMinor))
        m_responsible.Serialize(ar);
    RequireStoredFlag(m_valInfoIsOwn, "validation own information flag");
    RequireStoredFlag(m_dateDefault, "validation default date flag");
    RequireInDomain(m_status, 0, LargestStatus, "validation status");
}

int MCValidationData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_desc, "Desc");
    MapMemberToXMLNode(&m_descGap, "DescGap");
    MapMemberToXMLNode(&m_date, "Date");
    MapMemberToXMLNode(&m_status, "Status");
    MapMemberToXMLNode(&m_valInfoIsOwn, "ValInfoIsOwn");
    MapMemberToXMLNode(&m_dateDefault, "DateDefault");
    MapMemberToXMLNode(&m_pic1, "MCPic1");
    MapMemberToXMLNode(&m_pic2, "MCPic2");
    MapMemberToXMLNode(&m_responsible, "Responsible");
    return 1;
}

} // namespace RisksAssessmentSpace
