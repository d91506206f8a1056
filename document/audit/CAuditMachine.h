#pragma once

#include "document/audit/Criterio.h"
#include "document/audit/OwnedList.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableObject.h"

namespace Audit {

// One audited machine: its identification, two pictures and the answers it was given.
class CAuditMachine : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CAuditMachine)

public:
    // Schema 2 brought the comment, schema 3 the pictures.
    static constexpr quint32 CommentSchema = 2;
    static constexpr quint32 PicturesSchema = 3;

    using CriterioList = OwnedList<Criterio>;

    CAuditMachine() = default;
    CAuditMachine(QString name, QString model, QString serial);
    // Copies of the answers given, null entries skipped; a null list gives none.
    explicit CAuditMachine(const std::list<Criterio*>* answers);
    CAuditMachine(const CAuditMachine& other);
    CAuditMachine& operator=(const CAuditMachine& other);
    CAuditMachine& deepCopy(const CAuditMachine& other) { return *this = other; }
    ~CAuditMachine() override = default;

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    const QString& GetModel() const { return m_model; }
    void SetModel(const QString& model) { m_model = model; }
    const QString& GetSerial() const { return m_serial; }
    void SetSerial(const QString& serial) { m_serial = serial; }
    const QString& GetComment() const { return m_comment; }
    void SetComment(const QString& comment) { m_comment = comment; }

    CPicture* getMachinePic1() { return &m_picture1; }
    CPicture* getMachinePic2() { return &m_picture2; }
    const CPicture* getMachinePic1() const { return &m_picture1; }
    const CPicture* getMachinePic2() const { return &m_picture2; }
    // Null without a picture.
    const void* getMachinePic1Handle() const { return m_picture1.GetHandle(); }
    const void* getMachinePic2Handle() const { return m_picture2.GetHandle(); }

    // A copy of the bitmap on white becomes the picture: 1. A null bitmap, or one that cannot
    // be copied, leaves the picture as it was: 0.
    int SetMachinePic1(const QImage& bitmap) { return setPicture(m_picture1, bitmap); }
    int SetMachinePic2(const QImage& bitmap) { return setPicture(m_picture2, bitmap); }
    // The picture is emptied, then takes a copy of the source's bitmap: 1. A null source,
    // one without a bitmap, or a bitmap that cannot be copied leave it empty: 0.
    int SetMachinePic1(const CPicture* source) { return copyPicture(m_picture1, source); }
    int SetMachinePic2(const CPicture* source) { return copyPicture(m_picture2, source); }
    // The picture is empty afterwards: TRUE.
    int deleteMachinePic1();
    int deleteMachinePic2();

    // The first answer to that question of that criterion; null when none.
    Criterio* GetCriterioWithCritQuestion(const QString& criterion, const QString& question) const;

    CriterioList& GetListOfCriterios() { return m_answers; }
    const CriterioList& GetListOfCriterios() const { return m_answers; }
    // Appends copies of the answers given, null entries skipped; how many were appended.
    int AddCriterios(const std::list<Criterio*>& answers) { return m_answers.appendCopies(answers); }
    void emptyCriterios() { m_answers.clear(); }

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    // Stores the newest schema; reads the one of the class record.
    void Serialize(CArchive& ar) override;

private:
    static int setPicture(CPicture& picture, const QImage& bitmap);
    static int copyPicture(CPicture& picture, const CPicture* source);

    QString m_name;
    QString m_model;
    QString m_serial;
    QString m_comment;
    // Bitmaps only: what is no bitmap is neither copied nor stored.
    CPicture m_picture1;
    CPicture m_picture2;
    CriterioList m_answers;
};

} // namespace Audit
