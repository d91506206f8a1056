#include "media/dialogs/CGoogleSearchSettingsDlg.h"

#include "app/LanguageSections.h"
#include "riskui/DialogControls.h"
#include "serialization/ShellUtils.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using RiskAssessmentUI::TranslateControl;
using RiskAssessmentUI::WithControlId;

CGoogleSearchSettingsDlg::CGoogleSearchSettingsDlg(Preferences* preferences, QWidget* parent)
    : QWidget(parent), m_pPreferences(preferences)
{
    setObjectName(QString::number(IDD));
    buildControls();
    TranslateStaticCtrls();
    m_keyEdit->setText(preferences->GetGoogleAPIKey());
    m_engineEdit->setText(preferences->GetSearchEngineID());
    // Typed changes only: filling the edits above must not write back.
    connect(m_keyEdit, &QLineEdit::textEdited, this, &CGoogleSearchSettingsDlg::OnEnChangeApiKey);
    connect(m_engineEdit, &QLineEdit::textEdited, this, &CGoogleSearchSettingsDlg::OnEnChangeSearchEngineId);
    connect(m_keyAndIdButton, &QPushButton::clicked, this, &CGoogleSearchSettingsDlg::OnBnClickedGetKeyAndId);
}

void CGoogleSearchSettingsDlg::buildControls()
{
    m_keyLabel = WithControlId(new QLabel(QStringLiteral("Google API Key:"), this), IDC_LBL_APIKEY);
    m_keyEdit = WithControlId(new QLineEdit(this), IDC_APIKEY);
    m_engineLabel = WithControlId(new QLabel(QStringLiteral("Search Engine ID:"), this), IDC_LBL_ENGINEID);
    m_engineEdit = WithControlId(new QLineEdit(this), IDC_ENGINEID);
    m_keyAndIdButton = WithControlId(new QPushButton(QStringLiteral("Get the Key and Id"), this), IDC_GETKEYANDID);
    // Someone looking over the user's shoulder sees the key only while it is typed.
    m_keyEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    m_keyLabel->setBuddy(m_keyEdit);
    m_engineLabel->setBuddy(m_engineEdit);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{m_keyLabel, m_keyEdit, m_engineLabel, m_engineEdit,
                                                           m_keyAndIdButton})
        layout->addWidget(control);
    layout->addStretch();
}

void CGoogleSearchSettingsDlg::TranslateStaticCtrls()
{
    TranslateControl(m_keyAndIdButton, MovrekUi, QStringLiteral("LABEL_GETKEYANDID"));
    TranslateControl(m_keyLabel, MovrekUi, QStringLiteral("LABEL_GOOGLEAPIKEY"));
    TranslateControl(m_engineLabel, MovrekUi, QStringLiteral("LABEL_SEARCHENGINEID"));
}

void CGoogleSearchSettingsDlg::OnEnChangeApiKey()
{
    m_pPreferences->SetGoogleAPIKey(m_keyEdit->text());
}

void CGoogleSearchSettingsDlg::OnEnChangeSearchEngineId()
{
    m_pPreferences->SetSearchEngineID(m_engineEdit->text());
}

void CGoogleSearchSettingsDlg::OnBnClickedGetKeyAndId()
{
    OpenWebLink(QLatin1String(KeyAndIdHelpUrl));
}
