#include "productdb/catalog/dialogs/CESDValidationDlg.h"

#include "controls/CMFCButtonEx.h"
#include "productdb/catalog/dialogs/CatalogDialogPictures.h"
#include "layoutui/CValidationTestGrid.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using LayoutMatrixSpace::ValidationParam;
using LayoutMatrixUI::CValidationTestGrid;

namespace ESDCatalogData {

namespace {

// The catalog keeps the test type as a byte that indexes these texts.
const QStringList& testTypeTexts()
{
    static const QStringList texts{QStringLiteral("Abnormal"), QStringLiteral("Normal"), QStringLiteral("IO-Check")};
    return texts;
}

std::unique_ptr<ESSDValParam> catalogTestOf(const ValidationParam& test)
{
    return std::make_unique<ESSDValParam>(ESSDValParam{quint8(test.GetType()), qint32(test.GetTestNum()),
                                                       test.GetDescription(), test.GetMethod()});
}

} // namespace

CESDValidationDlg::CESDValidationDlg(QWidget* parent)
    : QDialog(parent)
    , m_header(new QLabel(this))
    , m_grid(new CValidationTestGrid(this))
    , m_add(new CustomUICtrls::CMFCButtonEx(this))
    , m_delete(new CustomUICtrls::CMFCButtonEx(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    DeviceDialogTexts::NameControls({{m_ok, IDC_OK},
                                     {m_cancel, IDC_CANCEL},
                                     {m_header, IDC_HEADER},
                                     {m_grid, IDC_GRID},
                                     {m_delete, IDC_DELETE},
                                     {m_add, IDC_ADD}});
    setWindowTitle(QStringLiteral("Validation Editor"));
    m_add->setText(QStringLiteral("Add Test"));
    m_delete->setText(QStringLiteral("Delete Test/s"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(629, 590);

    connect(m_ok, &QPushButton::clicked, this, &CESDValidationDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &CESDValidationDlg::OnAddTest);
    connect(m_delete, &QPushButton::clicked, this, &CESDValidationDlg::OnDeleteTests);
}

CESDValidationDlg::~CESDValidationDlg() = default;

int CESDValidationDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CESDValidationDlg::OnInitDialog()
{
    m_header->setText(QStringLiteral("Define test validations for solution: %1").arg(m_solutionName));
    m_add->SetImage(DialogPictures::Add);
    m_delete->SetImage(DialogPictures::Delete);
    m_ok->SetImage(DialogPictures::Ok);
    m_cancel->SetImage(DialogPictures::Cancel);
    m_grid->SetUp(QStringLiteral("Description"), testTypeTexts());
    m_grid->SetTextPrompts({QStringLiteral("Enter description:"), QStringLiteral("Enter comments:"), TextLimit,
                            TextLimit});
    m_edited.clear();
    for (const auto& test : m_tests)
        m_edited.push_back(std::make_unique<ValidationParam>(*test));
    RebuildGrid();
}

void CESDValidationDlg::RebuildGrid()
{
    long number = 0;
    for (auto& test : m_edited)
        test->SetTestNum(++number);
    m_grid->Fill(m_edited);
}

void CESDValidationDlg::OnAddTest()
{
    m_edited.push_back(std::make_unique<ValidationParam>());
    RebuildGrid();
}

void CESDValidationDlg::OnDeleteTests()
{
    if (CValidationTestGrid::RemovePositions(m_edited, m_grid->SelectedPositions()) > 0)
        RebuildGrid();
}

void CESDValidationDlg::accept()
{
    m_tests.clear();
    for (const auto& test : m_edited)
        m_tests.push_back(catalogTestOf(*test));
    QDialog::accept();
}

} // namespace ESDCatalogData
