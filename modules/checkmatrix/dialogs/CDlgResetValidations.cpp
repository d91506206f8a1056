#include "modules/checkmatrix/dialogs/CDlgResetValidations.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "riskui/DialogControls.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using CustomUICtrls::CMFCButtonEx;
using RiskAssessmentUI::WithControlId;
using namespace CheckMatrixModule;

namespace {

constexpr int BrowseBitmap = 224;

} // namespace

CDlgResetValidations::CDlgResetValidations(QWidget* parent)
    : QDialog(parent)
    , m_methods(WithControlId(new QComboBox(this), IDC_METHOD))
    , m_currentFile(
          WithControlId(new QRadioButton(QStringLiteral("Reset validation on current file"), this), IDC_CURRENT_FILE))
    , m_newFile(WithControlId(new QRadioButton(QStringLiteral("Reset validations and save a new project file"), this),
                       IDC_NEW_FILE))
    , m_path(WithControlId(new QLineEdit(this), IDC_NEW_PATH))
    , m_browse(WithControlId(new CMFCButtonEx(this), IDC_BROWSE))
    , m_ok(WithControlId(new CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Reset validations options"));
    m_currentFile->setChecked(true);
    buildLayout();
    translateControls();
    enableTargetControls();

    connect(m_currentFile, &QRadioButton::toggled, this, &CDlgResetValidations::enableTargetControls);
    connect(m_methods, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_method = index;
    });
    connect(m_browse, &QPushButton::clicked, this, &CDlgResetValidations::onBrowse);
    connect(m_ok, &QPushButton::clicked, this, &CDlgResetValidations::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgResetValidations::~CDlgResetValidations() = default;

void CDlgResetValidations::buildLayout()
{
    auto* label = WithControlId(new QLabel(QStringLiteral("Validation method:"), this), IDC_LABEL_METHOD);
    SetTextByKey(label, CheckMatrixUi, QStringLiteral("LABEL_VALMETHODCHOOSE"));
    auto* targets = new QButtonGroup(this);
    targets->addButton(m_currentFile, 0);
    targets->addButton(m_newFile, 1);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    auto* page = new QVBoxLayout(this);
    page->addWidget(label);
    page->addWidget(m_methods);
    page->addWidget(m_currentFile);
    page->addWidget(m_newFile);
    page->addLayout(pathRow);
    page->addLayout(ValidationDialogButtons(m_ok, m_cancel));
}

void CDlgResetValidations::translateControls()
{
    QString title = windowTitle();
    if (LookupText(CheckMatrixUi, QStringLiteral("IDD_DLGRESETVALIDATIONS"), title))
        setWindowTitle(title);
    SetTextByKey(m_currentFile, CheckMatrixUi, QStringLiteral("LABEL_RESETCURRENTFILE"));
    SetTextByKey(m_newFile, CheckMatrixUi, QStringLiteral("LABEL_RESETONNEWFILE"));
    TranslateValidationDialogButtons(m_ok, m_cancel);
    m_browse->setIcon(Icon(BrowseBitmap));
    // The list's positions are the methods.
    m_methods->addItem(Text(MovrekUi, QStringLiteral("LABEL_EXPERTMODE"), QStringLiteral("Fast Mode (for experts)")));
    m_methods->addItem(Text(MovrekUi, QStringLiteral("LABEL_STEPBYSTEP"), QStringLiteral("Step by Step")));
}

void CDlgResetValidations::SetMethod(int method)
{
    m_method = method;
    if (method >= 0 && method < m_methods->count())
        m_methods->setCurrentIndex(method);
}

int CDlgResetValidations::GetMethod() const
{
    return m_method;
}

int CDlgResetValidations::GetTarget() const
{
    return m_newFile->isChecked() ? 1 : 0;
}

QString CDlgResetValidations::GetNewPath() const
{
    return m_path->text();
}

void CDlgResetValidations::enableTargetControls()
{
    const bool newFile = GetTarget() == 1;
    m_path->setEnabled(newFile);
    m_browse->setEnabled(newFile);
}

void CDlgResetValidations::onBrowse()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.initialDirectory = QStringLiteral("*.zub");
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_QEN"));
    // Cancel empties the path as well.
    m_path->setText(CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request));
}

void CDlgResetValidations::accept()
{
    if (GetTarget() == 1) {
        QString path = m_path->text();
        if (path.isEmpty()) {
            m_path->setFocus();
            return;
        }
        if (!path.endsWith(ProjectSuffix, Qt::CaseSensitive)) {
            path += ProjectSuffix;
            m_path->setText(path);
        }
    }
    QDialog::accept();
}
