#include "layoutui/CEditValidationDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "layout/libraries/CXMLValidations.h"
#include "layoutui/CValidationTestGrid.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Texts = DeviceDialogTexts;
using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

namespace {

constexpr int EditorOkBitmap = 228;
constexpr int EditorCancelBitmap = 229;
constexpr int EditorAddBitmap = 225;
constexpr int EditorDeleteBitmap = 226;

} // namespace

CEditValidationDlg::CEditValidationDlg(ValidationParamList* tests, const CXMLValidations* library, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_tests(tests)
    , m_library(library)
    , m_add(new CustomUICtrls::CMFCButtonEx(this))
    , m_delete(new CustomUICtrls::CMFCButtonEx(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
    , m_grid(new CValidationTestGrid(this))
    , m_copyFrom(new CustomUICtrls::CComboBoxImg(this))
    , m_fromFile(new CustomUICtrls::CMFCButtonEx(this))
    , m_copyFromLabel(new QLabel(QStringLiteral("Copy From:"), this))
{
    if (m_tests)
        CopyValidationList(m_edited, *m_tests);
    Texts::NameControls({{m_ok, IDC_OK},
                         {m_cancel, IDC_CANCEL},
                         {m_grid, IDC_GRID},
                         {m_copyFromLabel, IDC_COPYFROM_LABEL},
                         {m_delete, IDC_DELETE},
                         {m_fromFile, IDC_FROMFILE},
                         {m_add, IDC_ADD},
                         {m_copyFrom, IDC_COPYFROM}});
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_fromFile->setText(QStringLiteral("From file"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_copyFromLabel);
    top->addWidget(m_copyFrom, 1);
    top->addWidget(m_fromFile);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_add);
    bottom->addWidget(m_delete);
    bottom->addStretch(1);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
    resize(818, 770);

    connect(m_ok, &QPushButton::clicked, this, &CEditValidationDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &CEditValidationDlg::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CEditValidationDlg::OnDelete);
    connect(m_fromFile, &QPushButton::clicked, this, &CEditValidationDlg::OnFromFile);
    connect(m_copyFrom, &QComboBox::activated, this, &CEditValidationDlg::OnCopyFromType);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &CEditValidationDlg::UpdateDeleteButton);
}

CEditValidationDlg::~CEditValidationDlg() = default;

int CEditValidationDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CEditValidationDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    m_grid->SetUp(Texts::Text(Texts::RodeSection, "COL_DESC", "Description"), CValidationTestGrid::TestTypeNames());
    m_grid->SetTextPrompts(CValidationTestGrid::Prompts(DescriptionLimit, MethodLimit));
    PopulateGrid();
    m_copyFrom->setEnabled(PopulateExistingTypes() > 0);
}

void CEditValidationDlg::TranslateStaticCtrls()
{
    setWindowTitle(Texts::Text(Texts::RodeSection, "DLG_CAPXMLEDITOR", "Validation Editor"));
    Texts::SetIfFound(m_ok, Texts::MovrekSection, "OK_BUTTON");
    Texts::SetIfFound(m_cancel, Texts::MovrekSection, "CANCEL_BUTTON");
    Texts::SetIfFound(m_fromFile, Texts::PLSection, "BT_LOADFILE");
    Texts::SetIfFound(m_copyFromLabel, Texts::RodeSection, "LABEL_COPYFROM");
    m_delete->setText(Texts::Text(Texts::RodeSection, "BT_DELETE", "Delete"));
    m_add->setText(Texts::Text(Texts::MovrekSection, "IDC_ADD", "Add"));
    m_ok->SetImage(EditorOkBitmap);
    m_cancel->SetImage(EditorCancelBitmap);
    m_add->SetImage(EditorAddBitmap);
    m_delete->SetImage(EditorDeleteBitmap);
}

void CEditValidationDlg::PopulateGrid()
{
    long number = 0;
    for (auto& test : m_edited)
        test->SetTestNum(++number);
    m_grid->Fill(m_edited);
    UpdateDeleteButton();
}

void CEditValidationDlg::UpdateDeleteButton()
{
    m_delete->setEnabled(!m_grid->selectedRanges().isEmpty());
}

int CEditValidationDlg::PopulateExistingTypes()
{
    m_copyFrom->ResetContent();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services && m_library)
        services->FillComboBoxImgWithElements(
            m_copyFrom, [this](uint16_t type) { return m_library->Find(elementDbTypes(type)) != nullptr; });
    m_copyFrom->SetCurSel(-1);
    return m_copyFrom->GetCount();
}

bool CEditValidationDlg::VerifyTestDuplication() const
{
    return CValidationTestGrid::AllNumbersDiffer(m_edited);
}

void CEditValidationDlg::OnAdd()
{
    if (!m_tests)
        return;
    auto test = std::make_unique<ValidationParam>();
    test->SetTestNum(long(m_edited.size()) + 1);
    m_edited.push_back(std::move(test));
    PopulateGrid();
}

void CEditValidationDlg::OnDelete()
{
    if (CValidationTestGrid::RemovePositions(m_edited, m_grid->SelectedPositions()) > 0)
        PopulateGrid();
}

void CEditValidationDlg::OnCopyFromType(int index)
{
    if (!m_library || index < 0 || index >= m_copyFrom->GetCount())
        return;
    if (!m_edited.empty() &&
        Texts::Ask(Texts::Text(QStringLiteral("CHECKMATRIX_UI"), "MSG_REPLACEVALS", "Replace existing validations?"),
                   MsgBox::MB_YESNOCANCEL) != MsgBox::IDYES) {
        m_copyFrom->SetCurSel(-1);
        return;
    }
    ValidationParamList copied;
    if (m_library->Get(elementDbTypes(m_copyFrom->GetItemData(index)), copied)) {
        m_edited = std::move(copied);
        PopulateGrid();
    }
}

void CEditValidationDlg::OnFromFile()
{
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->LoadValidationParamListFromFile(m_edited);
    PopulateGrid();
}

void CEditValidationDlg::accept()
{
    if (!VerifyTestDuplication()) {
        Texts::Ask(Texts::Text(Texts::RodeSection, "MSG_WAR_DUPTN",
                               "Warning: there are duplicated test numbers in the validation, you should correct this"),
                   MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    if (m_tests)
        CopyValidationList(*m_tests, m_edited);
    CDialogExPos::accept();
}

} // namespace LayoutMatrixUI
