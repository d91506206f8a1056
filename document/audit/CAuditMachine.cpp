#include "document/audit/CAuditMachine.h"

#include "riskdata/ArchiveForms.h"
#include "riskdata/ImageRecordField.h"
#include "serialization/CEnBitmap.h"

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(CAuditMachine, CObject, 3 | VERSIONABLE_SCHEMA)

namespace {

const quint32 PictureBackground = 0x00FFFFFFu;

// A flag 1, the byte count and a PNG file; a flag 0 alone when there is no bitmap or it
// cannot be encoded.
void serializeMachinePicture(CArchive& ar, CPicture& picture)
{
    if (ar.IsStoring()) {
        RisksAssessmentSpace::ImageRecordField::Store(ar, picture.IsBitmap() ? picture.GetBitmap() : QImage());
        return;
    }
    QImage bitmap;
    RisksAssessmentSpace::ImageRecordField::Load(ar, bitmap);
    picture.CreateFromTrueColorBitmap(bitmap);
}

} // namespace

CAuditMachine::CAuditMachine(QString name, QString model, QString serial)
    : m_name(std::move(name)), m_model(std::move(model)), m_serial(std::move(serial))
{
}

CAuditMachine::CAuditMachine(const std::list<Criterio*>* answers)
{
    if (answers)
        AddCriterios(*answers);
}

CAuditMachine::CAuditMachine(const CAuditMachine& other) : CObject(), ISerializableObject()
{
    *this = other;
}

CAuditMachine& CAuditMachine::operator=(const CAuditMachine& other)
{
    if (&other == this)
        return *this;
    m_name = other.m_name;
    m_model = other.m_model;
    m_serial = other.m_serial;
    m_comment = other.m_comment;
    copyPicture(m_picture1, &other.m_picture1);
    copyPicture(m_picture2, &other.m_picture2);
    m_answers = other.m_answers;
    return *this;
}

int CAuditMachine::setPicture(CPicture& picture, const QImage& bitmap)
{
    if (bitmap.isNull())
        return 0;
    CEnBitmap copy(PictureBackground);
    if (!copy.CopyImage(bitmap))
        return 0;
    picture.Free();
    return picture.CreateFromTrueColorBitmap(copy.Detach()) ? 1 : 0;
}

int CAuditMachine::copyPicture(CPicture& picture, const CPicture* source)
{
    // Emptying first would lose a picture given as its own source.
    if (source == &picture)
        return picture.IsBitmap() ? 1 : 0;
    picture.Free();
    if (!source || !source->IsBitmap())
        return 0;
    return setPicture(picture, source->GetBitmap());
}

int CAuditMachine::deleteMachinePic1()
{
    m_picture1.Free();
    return 1;
}

int CAuditMachine::deleteMachinePic2()
{
    m_picture2.Free();
    return 1;
}

Criterio* CAuditMachine::GetCriterioWithCritQuestion(const QString& criterion, const QString& question) const
{
    for (const auto& answer : m_answers) {
        if (answer && answer->getCriterio() == criterion && answer->getDesc() == question)
            return answer.get();
    }
    return nullptr;
}

int CAuditMachine::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_name, "Name");
    MapMemberToXMLNode(&m_model, "Model");
    MapMemberToXMLNode(&m_serial, "Serial");
    MapMemberToXMLNode(&m_comment, "Comment");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_answers, "Criteria");
    MapMemberToXMLNode(&m_picture1, "MachineImage1");
    MapMemberToXMLNode(&m_picture2, "MachineImage2");
    return 1;
}

void CAuditMachine::Serialize(CArchive& ar)
{
    const quint32 schema = RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    ar.Exchange(m_name);
    ar.Exchange(m_model);
    ar.Exchange(m_serial);
    if (schema >= CommentSchema)
        ar.Exchange(m_comment);
    else
        m_comment.clear();
    if (schema >= PicturesSchema) {
        serializeMachinePicture(ar, m_picture1);
        serializeMachinePicture(ar, m_picture2);
    } else {
        m_picture1.Free();
        m_picture2.Free();
    }
    m_answers.Serialize(ar);
}

} // namespace Audit
