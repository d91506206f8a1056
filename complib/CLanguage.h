#pragma once

#include "complib/CDescription.h"
#include "complib/CDocFile.h"
#include "complib/CGroup.h"
#include "complib/CInformation.h"
#include "complib/CLangConstraint.h"
#include "complib/CName.h"

#include <vector>

namespace vdml {

// The language tables of one library, in the language it was read in.
class CLanguage {
public:
    void Init();

    void SetGroups(const std::vector<CGroup>& groups) { m_groups = groups; }
    void SetNames(const std::vector<CName>& names) { m_names = names; }
    void SetDescriptions(const std::vector<CDescription>& descriptions) { m_descriptions = descriptions; }
    void SetConstraints(const std::vector<CLangConstraint>& constraints) { m_constraints = constraints; }
    void SetInformations(const std::vector<CInformation>& informations) { m_informations = informations; }
    void SetInfos(const std::vector<CInformation>& infos) { m_infos = infos; }
    void SetDocFiles(const std::vector<CDocFile>& docFiles) { m_docFiles = docFiles; }

    const std::vector<CGroup>& GetGroups() const { return m_groups; }
    const std::vector<CName>& GetNames() const { return m_names; }
    const std::vector<CDescription>& GetDescriptions() const { return m_descriptions; }
    const std::vector<CLangConstraint>& GetConstraints() const { return m_constraints; }
    const std::vector<CInformation>& GetInformations() const { return m_informations; }
    const std::vector<CInformation>& GetInfos() const { return m_infos; }
    const std::vector<CDocFile>& GetDocFiles() const { return m_docFiles; }

    // The first entry with the key wins; out is left alone when there is none.
    bool GetGroupValueForKey(const QString& key, QString& out) const;
    bool GetNameValueForKey(const QString& key, QString& out) const;
    bool GetDescriptionValueForKey(const QString& key, QString& out) const;
    bool GetConstraintValueForKey(const QString& key, QString& out) const;
    bool GetDocValueForKey(const QString& key, QString& out) const;

private:
    std::vector<CGroup> m_groups;
    std::vector<CName> m_names;
    std::vector<CDescription> m_descriptions;
    std::vector<CLangConstraint> m_constraints;
    std::vector<CInformation> m_informations;
    std::vector<CInformation> m_infos;
    std::vector<CDocFile> m_docFiles;
};

} // namespace vdml
