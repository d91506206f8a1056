#pragma once

#include "complib/vdmlTypes.h"

namespace vdml {

// The safety data of a use case; which of the four blocks is valid depends on the device type.
class CDeviceType {
public:
    explicit CDeviceType(eDeviceType type) : m_type(type) {}
    virtual ~CDeviceType() = default;
    CDeviceType(const CDeviceType&) = default;
    CDeviceType& operator=(const CDeviceType&) = default;

    virtual CDeviceType* GetDevTypeObject() { return this; }
    eDeviceType GetType() const { return m_type; }

private:
    eDeviceType m_type;
};

// Electronic device rated by PL, SILCL and PFHd.
class CDeviceType1 : public CDeviceType {
public:
    CDeviceType1() : CDeviceType(eDevType1) {}

    void Init();
    void SetFields(const QString& pl, const QString& silcl, double pfhd, std::int32_t missionTime);

    const QString& GetPL() const { return m_pl; }
    const QString& GetSILCL() const { return m_silcl; }
    const double& GetPFH_D() const { return m_pfhd; }
    const std::int32_t& GetTM_T1() const { return m_missionTime; }

private:
    QString m_pl;
    QString m_silcl;
    double m_pfhd = 0.0;
    std::int32_t m_missionTime = 0;
};

// Electro-mechanical device rated by MTTFd.
class CDeviceType2 : public CDeviceType {
public:
    CDeviceType2() : CDeviceType(eDevType2) {}

    void Init();
    void SetFields(std::int32_t mttfd, std::int32_t rdf, std::int32_t missionTime);

    const std::int32_t& GetMTTFd() const { return m_mttfd; }
    const std::int32_t& GetRDF() const { return m_rdf; }
    const std::int32_t& GetTM_T1() const { return m_missionTime; }

private:
    std::int32_t m_mttfd = 0;
    std::int32_t m_rdf = 0;
    std::int32_t m_missionTime = 0;
};

// Electro-mechanical device rated by B10d.
class CDeviceType3 : public CDeviceType {
public:
    CDeviceType3() : CDeviceType(eDevType3) {}

    void Init();
    // Libraries may state B10 alone; ISO 13849-1 takes B10d = 2 x B10 then.
    void SetFields(double b10d, double b10, std::int32_t rdf, std::int32_t missionTime);

    const double& GetB10d() const { return m_b10d; }
    const std::int32_t& GetRDF() const { return m_rdf; }
    const std::int32_t& GetTM_T1() const { return m_missionTime; }

private:
    double m_b10d = 0.0;
    std::int32_t m_rdf = 0;
    std::int32_t m_missionTime = 0;
};

// Electronic device rated by PL and SILCL only.
class CDeviceType4 : public CDeviceType {
public:
    CDeviceType4() : CDeviceType(eDevType4) {}

    void Init();
    void SetFields(const QString& pl, const QString& silcl, std::int32_t missionTime);

    const QString& GetPL() const { return m_pl; }
    const QString& GetSILCL() const { return m_silcl; }
    const std::int32_t& GetTM_T1() const { return m_missionTime; }

private:
    QString m_pl;
    QString m_silcl;
    std::int32_t m_missionTime = 0;
};

} // namespace vdml
