#pragma once

#include "riskdata/CResponsibleData.h"

#include <QDateTime>

namespace RisksAssessmentSpace {

// The implementation or the validation record of a corrective measure: status, date,
// descriptions, two evidence pictures and the record's own responsible person. The flags
// tell whether the project's default person and date stand in for the record's own.
class MCValidationData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(MCValidationData)

public:
    // The kinds of getStatusString.
    enum StatusKind : int { ValidationStatus = 0, ImplementationStatus = 1 };
    // The class reference and the schema of the stored record came with 1.96.
    static constexpr quint16 FirstClassRecordMinor = 96;
    // The record's own responsible person is stored from 1.102 on, its schema unchanged.
    static constexpr quint16 OwnResponsibleMinor = 102;

    // A record about to be read from a file, which gives it its date: no clock is asked.
    struct ToBeRead
    {
    };

    // A record made new is dated now.
    MCValidationData();
    explicit MCValidationData(ToBeRead);
    // The copy takes every field, the own responsible person too.
    MCValidationData(const MCValidationData& other);
    MCValidationData& operator=(const MCValidationData& other);
    ~MCValidationData() override = default;

    QString getDesc() const { return m_desc; }
    void setDesc(const QString& text) { m_desc = text; }
    QString getDescGap() const { return m_descGap; }
    void setDescGap(const QString& text) { m_descGap = text; }
    QDateTime getDate() const { return m_date.toLocalTime(); }
    // Kept to the second, as the file stores it, and held in UTC: a project holds thousands of
    // these records and every local-time conversion asks the system for its time zone.
    void setDate(const QDateTime& date);
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    int isValInfoIsOwn() const { return m_valInfoIsOwn; }
    void setValInfoIsOwn(int flag) { m_valInfoIsOwn = flag; }
    int isDateDefault() const { return m_dateDefault; }
    void setDateDefault(int flag) { m_dateDefault = flag; }
    CResponsibleData* getResponsible() { return &m_responsible; }
    const CResponsibleData* getResponsible() const { return &m_responsible; }
    void setResponsible(const CResponsibleData& person) { m_responsible = person; }

    const QImage* getMCPic1() const { return &m_pic1; }
    const QImage* getMCPic2() const { return &m_pic2; }
    // A null bitmap keeps the picture and gives 0.
    int setMCPic1(const QImage& bitmap);
    int setMCPic2(const QImage& bitmap);
    // The picture goes first: a null pointer or an empty image gives 0 and leaves none.
    int setMCPic1(const QImage* image);
    int setMCPic2(const QImage* image);
    // 1 when no image remains.
    int deleteMCPic1();
    int deleteMCPic2();
    int HasMCPic1Picture() const { return !m_pic1.isNull(); }
    int HasMCPic2Picture() const { return !m_pic2.isNull(); }
    int GetImageCount() const { return HasMCPic1Picture() + HasMCPic2Picture(); }

    // With keepContent 0 the texts, pictures, date and status are reset too; both flags
    // become 1 and the own person is emptied in every case.
    void Clear(int keepContent);
    // The display text of the status for a validation (kind 0) or an implementation
    // record; empty for a status the kind does not have.
    QString getStatusString(int kind) const;

    // Storing writes the newest form; loading reads the form of the version word given.
    void Serialize(CArchive& ar, quint32 version);
    int MapMembersOfClassToXML() override;

private:
    void deepCopy(const MCValidationData& other);

    QString m_desc;
    QString m_descGap;
    QImage m_pic1;
    QImage m_pic2;
    QDateTime m_date;
    int m_status = 0;
    int m_valInfoIsOwn = 1;
    int m_dateDefault = 1;
    CResponsibleData m_responsible;
};

} // namespace RisksAssessmentSpace
