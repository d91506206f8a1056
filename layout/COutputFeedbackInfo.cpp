#include "layout/COutputFeedbackInfo.h"

#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

void COutputFeedbackInfo::SerializeFeedbackVal(CArchive& ar)
{
    quint32 stored = m_feedbackVal ? 1 : 0;
    ar.Exchange(stored);
    m_feedbackVal = stored ? 1 : 0;
}

void COutputFeedbackInfo::SerializeAddInfos(CArchive& ar)
{
    m_addInfo.Serialize(ar);
    m_addFbInfo.Serialize(ar);
}

void COutputFeedbackInfo::SerializeOlderAddInfos(CArchive& ar, quint32 schema, int twoChannels)
{
    m_addInfo.Serialize(ar, schema, twoChannels);
    m_addFbInfo.Serialize(ar, schema, twoChannels);
}

void COutputFeedbackInfo::CopyFeedbackInfo(const COutputFeedbackInfo& source)
{
    m_feedbackVal = source.m_feedbackVal;
    m_plcFeedbackParams.Replace(source.m_plcFeedbackParams);
    CopyAddInfos(source);
}

void COutputFeedbackInfo::CopyAddInfos(const COutputFeedbackInfo& source)
{
    m_addInfo.DeepCopy(source.m_addInfo);
    m_addFbInfo.DeepCopy(source.m_addFbInfo);
}

} // namespace LayoutMatrixSpace
