#include "complib/CDeviceType.h"

namespace vdml {

void CDeviceType1::Init()
{
    *this = CDeviceType1();
}

void CDeviceType1::SetFields(const QString& pl, const QString& silcl, double pfhd, std::int32_t missionTime)
{
    Init();
    m_pl = pl;
    m_silcl = silcl;
    m_pfhd = pfhd;
    m_missionTime = missionTime;
}

void CDeviceType2::Init()
{
    *this = CDeviceType2();
}

void CDeviceType2::SetFields(std::int32_t mttfd, std::int32_t rdf, std::int32_t missionTime)
{
    Init();
    m_mttfd = mttfd;
    m_rdf = rdf;
    m_missionTime = missionTime;
}

void CDeviceType3::Init()
{
    *this = CDeviceType3();
}

void CDeviceType3::SetFields(double b10d, double b10, std::int32_t rdf, std::int32_t missionTime)
{
    Init();
    m_b10d = b10d != 0.0 ? b10d : 2.0 * b10;
    m_rdf = rdf;
    m_missionTime = missionTime;
}

void CDeviceType4::Init()
{
    *this = CDeviceType4();
}

void CDeviceType4::SetFields(const QString& pl, const QString& silcl, std::int32_t missionTime)
{
    Init();
    m_pl = pl;
    m_silcl = silcl;
    m_missionTime = missionTime;
}

} // namespace vdml
