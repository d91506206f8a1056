#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QImage>
#include <QString>

namespace RisksAssessmentSpace {

// A person responsible for implementing or validating measures, with a signature picture.
class CResponsibleData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CResponsibleData)

public:
    CResponsibleData();
    CResponsibleData(const CResponsibleData& other);
    CResponsibleData& operator=(const CResponsibleData& other);
    ~CResponsibleData() override = default;

    QString getCompany() const { return m_company; }
    void setCompany(const QString& text) { m_company = text; }
    QString getDepartment() const { return m_department; }
    void setDepartment(const QString& text) { m_department = text; }
    QString getName() const { return m_name; }
    void setName(const QString& text) { m_name = text; }
    QString getMail() const { return m_mail; }
    void setMail(const QString& text) { m_mail = text; }

    const QImage* getSignature() const { return &m_signature; }
    // As the evidence pictures of MCValidationData: a null bitmap keeps the signature, a
    // null image pointer removes it.
    int setSignature(const QImage& bitmap);
    int setSignature(const QImage* image);
    // 1 when no image remains.
    int deleteSignature();
    int HasSignature() const { return !m_signature.isNull(); }

    void Clear();

    // Company, department, name, mail, then the signature's picture field.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    void deepCopy(const CResponsibleData& other);

    QString m_company;
    QString m_department;
    QString m_name;
    QString m_mail;
    QImage m_signature;
};

} // namespace RisksAssessmentSpace
