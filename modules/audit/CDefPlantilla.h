#pragma once

#include "document/audit/AuditTemplate.h"
#include "modules/audit/TemplatePageChange.h"

#include <QDialog>

class QTabWidget;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace Audit {

class CAuditDoc;
class CCriterioDlg;
class CScoreDlg;

// Defines the audit template of the project on a working copy: its criteria with their
// questions, and, while the project holds no machine, its scores and priority ranges. The
// copy can be saved as a template file and replaced by one; only OK hands it to the project.
class CDefPlantilla : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 113;
    static constexpr int IDC_SAVE = 1021;
    static constexpr int IDC_LOAD = 1022;
    static constexpr int IDC_TABS = 1020;

    CDefPlantilla(CAuditDoc& audit, QWidget* parent = nullptr);
    ~CDefPlantilla() override;

    const AuditTemplate& WorkingCopy() const { return m_workingCopy; }
    CCriterioDlg* CriterionPage() const { return m_criterionPage; }
    // Null while the project holds machines.
    CScoreDlg* ScorePage() const { return m_scorePage; }
    // Where the template files are proposed: Templates/Audit in the program's folder.
    static QString TemplateFolder();

    void OnSave();
    void OnLoad();

public slots:
    // The project's template becomes the working copy.
    void accept() override;

private:
    void OnTemplatePageChanged(TemplatePageChange change);
    // Load is offered while the project has no machine or its own template no criterion;
    // Save while the working copy has a criterion and a score.
    void applyButtonRule();
    // The file's criteria, and with the score page its scores and ranges, replace the
    // working copy's.
    void takeTemplate(AuditTemplate& file);

    CAuditDoc& m_audit;
    AuditTemplate m_workingCopy;
    QTabWidget* m_tabs;
    CCriterioDlg* m_criterionPage;
    CScoreDlg* m_scorePage = nullptr;
    CustomUICtrls::CMFCButtonEx* m_load;
    CustomUICtrls::CMFCButtonEx* m_save;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace Audit
