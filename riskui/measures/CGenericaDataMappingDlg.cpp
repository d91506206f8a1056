#include "riskui/measures/CGenericaDataMappingDlg.h"

#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "layout/CGenericElementData.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CEditGenElDataDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QLabel>

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CGenericaDataMappingDlg, CValMappingManagerDlg)

CGenericaDataMappingDlg::CGenericaDataMappingDlg(IDocumentDialogs* fileDialogs, QWidget* parent)
    : CValMappingManagerDlg(fileDialogs, parent, IDD)
{
}

CGenericaDataMappingDlg::~CGenericaDataMappingDlg() = default;

void CGenericaDataMappingDlg::TranslateStaticCtrls()
{
    CValMappingManagerDlg::TranslateStaticCtrls();
    setWindowTitle(IAppInterface::TextOf(PlUi, QStringLiteral("DLG_CAPELDATAMAPM"),
                                         QStringLiteral("Generic Element Data Mapping Manager")));
    description()->setText(IAppInterface::TextOf(
        PlUi, QStringLiteral("LABEL_GDATAMANAGERD"),
        QStringLiteral("The mapping manager tool allows you to auto fill your element's generic data using "
                       "parametrized mappings for each element type. You could store this mappings for later use in a "
                       "file or to share them with others.")));
}

CValMappingManagerDlg::Mapping CGenericaDataMappingDlg::mappingOf(elementDbTypes type)
{
    if (!LayoutMatrixSpace::CLayoutElement::CouldBeSubsystem(type))
        return Mapping::Skipped;
    return m_dataTemplate.Find(type) ? Mapping::Checked : Mapping::Unchecked;
}

void CGenericaDataMappingDlg::setTemplateActive(elementDbTypes type, bool active)
{
    m_dataTemplate.SetActive(type, active ? 1 : 0);
}

CValMappingManagerDlg::TemplateHeader CGenericaDataMappingDlg::templateHeader() const
{
    return headerOf(m_dataTemplate);
}

void CGenericaDataMappingDlg::setTemplateHeader(const TemplateHeader& header)
{
    setHeaderOf(m_dataTemplate, header);
}

bool CGenericaDataMappingDlg::openTemplate(const QString& path)
{
    return m_dataTemplate.Open(path) != 0;
}

bool CGenericaDataMappingDlg::saveTemplate(const QString& path)
{
    return m_dataTemplate.Save(path) != 0;
}

QString CGenericaDataMappingDlg::saveErrorText() const
{
    return IAppInterface::TextOf(PlUi, QStringLiteral("MSG_ERR_SAVEXML"), QStringLiteral("ERROR: Could not save XML file."));
}

void CGenericaDataMappingDlg::editMapping(elementDbTypes type)
{
    m_dataTemplate.Add(type);
    LayoutMatrixSpace::CGenericElementData data;
    m_dataTemplate.Get(type, data);
    if (runDataEditor(type, data))
        m_dataTemplate.Set(type, data);
}

bool CGenericaDataMappingDlg::runDataEditor(elementDbTypes type, LayoutMatrixSpace::CGenericElementData& data)
{
    LayoutMatrixUI::CEditGenElDataDlg editor(this);
    editor.m_elementType = type;
    editor.m_data = data;
    if (editor.DoModal() != MsgBox::IDOK)
        return false;
    data = editor.m_data;
    return true;
}

int CGenericaDataMappingDlg::assignTemplate(CMovrekDoc& document, const LayoutMatrixSpace::CLayoutObjectList& elements)
{
    return document.AssignGenericDataToElementList(elements, m_dataTemplate);
}

} // namespace RiskAssessmentUI
