#include "riskdata/CResponsibleData.h"

#include "platform/CArchive.h"
#include "riskdata/ImageRecordField.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(CResponsibleData, CObject, 1 | VERSIONABLE_SCHEMA)

CResponsibleData::CResponsibleData()
{
    RegisterObjectClass(*this);
}

CResponsibleData::CResponsibleData(const CResponsibleData& other) : CObject(), ISerializableObject()
{
    deepCopy(other);
    RegisterObjectClass(*this);
}

CResponsibleData& CResponsibleData::operator=(const CResponsibleData& other)
{
    deepCopy(other);
    return *this;
}

void CResponsibleData::deepCopy(const CResponsibleData& other)
{
    if (&other == this)
        return;
    m_company = other.m_company;
    m_department = other.m_department;
    m_name = other.m_name;
    m_mail = other.m_mail;
    setSignature(other.getSignature());
}

int CResponsibleData::setSignature(const QImage& bitmap)
{
    return ImageRecordField::SetFromBitmap(m_signature, bitmap);
}

int CResponsibleData::setSignature(const QImage* image)
{
    return ImageRecordField::SetFromImage(m_signature, image);
}

int CResponsibleData::deleteSignature()
{
    m_signature = QImage();
    return 1;
}

void CResponsibleData::Clear()
{
    m_company.clear();
    m_department.clear();
    m_name.clear();
    m_mail.clear();
    deleteSignature();
}

void CResponsibleData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_company << m_department << m_name << m_mail;
        ImageRecordField::Store(ar, m_signature);
    } else {
        ar >> m_company >> m_department >> m_name >> m_mail;
        ImageRecordField::Load(ar, m_signature);
    }
}

int CResponsibleData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_company, "Company");
    MapMemberToXMLNode(&m_department, "Department");
    MapMemberToXMLNode(&m_name, "Name");
    MapMemberToXMLNode(&m_mail, "Mail");
    MapMemberToXMLNode(&m_signature, "Signature");
    return 1;
}

} // namespace RisksAssessmentSpace
