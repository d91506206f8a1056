#pragma once

#include "layout/PLCCfgParams.h"
#include "layout/elementAddInfo.h"

class CArchive;

namespace LayoutMatrixSpace {

// What an element that drives a load holds of its feedback: the feedback value, the PLC
// parameters of the feedback signal and the additional information of its output and of its
// feedback.
class COutputFeedbackInfo
{
public:
    int GetFeebackVal() const { return m_feedbackVal; }
    void SetFeedbackVal(int value) { m_feedbackVal = value; }
    PLCCfgParams* GetPLCFeedbackParams() { return &m_plcFeedbackParams; }
    const PLCCfgParams* GetPLCFeedbackParams() const { return &m_plcFeedbackParams; }
    const elementAddInfo* GetAddInfo() const { return &m_addInfo; }
    // The fields of the given information replace the element's own; a null one changes nothing.
    void SetAddInfo(const elementAddInfo* info) { m_addInfo.Replace(info); }
    const elementAddInfo* GetAddFbInfo() const { return &m_addFbInfo; }
    void SetAddFbInfo(const elementAddInfo* info) { m_addFbInfo.Replace(info); }
    // With the PLC's feedback parameters gone, what was noted about them goes too.
    void ClearAddFbInfo() { m_addFbInfo.Clear(); }
    // 1 when some PLC feedback parameter has a value.
    int HasFeedBackInfoFilled() const { return m_plcFeedbackParams.ParamsAreEmpty() ? 0 : 1; }

protected:
    // The stored form knows only whether there is feedback: any value other than 0 is stored,
    // and so read back, as 1.
    void SerializeFeedbackVal(CArchive& ar);
    // Both additional infos, in the current form or, for older element schemas, in their
    // older form with or without the second channel.
    void SerializeAddInfos(CArchive& ar);
    void SerializeOlderAddInfos(CArchive& ar, quint32 schema, int twoChannels);
    void CopyFeedbackInfo(const COutputFeedbackInfo& source);
    void CopyAddInfos(const COutputFeedbackInfo& source);

    int m_feedbackVal = 0;
    PLCCfgParams m_plcFeedbackParams;
    elementAddInfo m_addInfo;
    elementAddInfo m_addFbInfo;
};

} // namespace LayoutMatrixSpace
