#include "productdb/manager/CUDMValidationsDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "layout/libraries/CXMLValidationManager.h"
#include "layout/libraries/CXMLValidations.h"
#include "layoutui/CValidationTestGrid.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CLanguageCombo.h"
#include "serialization/SafeFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Texts = DeviceDialogTexts;
using LayoutMatrixSpace::CXMLValidations;
using LayoutMatrixUI::CValidationTestGrid;

namespace UniversalDbUI {

namespace {

constexpr int TemplatesAddBitmap = 225;
constexpr int TemplatesDeleteBitmap = 226;
constexpr int TemplatesOkBitmap = 228;
constexpr int TemplateGridWidths[] = {40, 75, 100, 275};

CMovrekAppServices& templateServices()
{
    return *CMovrekAppServices::Instance();
}

} // namespace

CUDMValidationsDlg::CUDMValidationsDlg(const QString& templateFile, elementDbTypes type, int mode, QWidget* parent)
    : QDialog(parent)
    , m_manager(templateServices().GetTestsValidationsManager())
    , m_mode(mode == ManagerMode ? ManagerMode : PickMode)
    , m_preselectedFile(templateFile)
    , m_preselectedType(type < 1 ? -1 : type)
    , m_library(new QComboBox(this))
    , m_libraryMenu(new CustomUICtrls::CMFCButtonEx(this))
    , m_libraryLabel(new QLabel(this))
    , m_templateGroup(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_name(new QLineEdit(this))
    , m_languageLabel(new QLabel(this))
    , m_language(new RiskAssessmentUI::CLanguageCombo(this))
    , m_manufacturerLabel(new QLabel(this))
    , m_manufacturer(new QLineEdit(this))
    , m_version(new QLabel(this))
    , m_elementLabel(new QLabel(this))
    , m_elementTypes(new CustomUICtrls::CComboBoxImg(this))
    , m_add(new CustomUICtrls::CMFCButtonEx(this))
    , m_delete(new CustomUICtrls::CMFCButtonEx(this))
    , m_grid(new CValidationTestGrid(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setObjectName(QString::number(IDD));
    BuildLayout();
    OnInitDialog();
}

CUDMValidationsDlg::~CUDMValidationsDlg() = default;

int CUDMValidationsDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CUDMValidationsDlg::BuildLayout()
{
    Texts::NameControls({{m_library, IDC_LIBRARY},
                         {m_libraryMenu, IDC_LIBRARYMENU},
                         {m_libraryLabel, IDC_LIBRARYLABEL},
                         {m_templateGroup, IDC_TEMPLATEGROUP},
                         {m_nameLabel, IDC_NAMELABEL},
                         {m_name, IDC_NAME},
                         {m_languageLabel, IDC_LANGUAGELABEL},
                         {m_language, IDC_LANGUAGE},
                         {m_manufacturerLabel, IDC_MANUFACTURERLABEL},
                         {m_manufacturer, IDC_MANUFACTURER},
                         {m_version, IDC_VERSION},
                         {m_elementLabel, IDC_ELEMENTLABEL},
                         {m_elementTypes, IDC_ELEMENTTYPE},
                         {m_add, IDC_ADD},
                         {m_delete, IDC_DELETE},
                         {m_grid, IDC_GRID},
                         {m_ok, IDC_OK},
                         {m_cancel, IDC_CANCEL}});
    // The dialog is left without saving through the close box or Escape.
    m_cancel->hide();
    m_language->setEditable(true);
    // 383 x 328 dialog units of the 8-point dialog font.
    resize(575, 533);

    auto* library = new QHBoxLayout;
    library->addWidget(m_libraryLabel);
    library->addWidget(m_library, 1);
    library->addWidget(m_libraryMenu);
    auto* details = new QGridLayout;
    details->addWidget(m_templateGroup, 0, 0, 1, 4);
    details->addWidget(m_nameLabel, 1, 0);
    details->addWidget(m_name, 1, 1);
    details->addWidget(m_languageLabel, 1, 2);
    details->addWidget(m_language, 1, 3);
    details->addWidget(m_manufacturerLabel, 2, 0);
    details->addWidget(m_manufacturer, 2, 1);
    details->addWidget(m_version, 2, 2, 1, 2);
    details->setColumnStretch(1, 1);
    auto* types = new QHBoxLayout;
    types->addWidget(m_elementLabel);
    types->addWidget(m_elementTypes, 1);
    types->addWidget(m_add);
    types->addWidget(m_delete);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(library);
    layout->addLayout(details);
    layout->addLayout(types);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CUDMValidationsDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_library, &QComboBox::activated, this, &CUDMValidationsDlg::OnCbnSelchangeLibrary);
    connect(m_elementTypes, &QComboBox::activated, this, &CUDMValidationsDlg::OnCbnSelchangeElementType);
    // Only the user's typing counts as a change, not the details shown.
    connect(m_name, &QLineEdit::textEdited, this, &CUDMValidationsDlg::OnTemplateFieldChanged);
    connect(m_manufacturer, &QLineEdit::textEdited, this, &CUDMValidationsDlg::OnTemplateFieldChanged);
    connect(m_language, &QComboBox::activated, this, &CUDMValidationsDlg::OnTemplateFieldChanged);
    connect(m_language->lineEdit(), &QLineEdit::textEdited, this, &CUDMValidationsDlg::OnTemplateFieldChanged);
    connect(m_libraryMenu, &QPushButton::clicked, this, &CUDMValidationsDlg::OnBnClickedLibraryMenu);
    connect(m_add, &QPushButton::clicked, this, &CUDMValidationsDlg::OnBnClickedAddTest);
    connect(m_delete, &QPushButton::clicked, this, &CUDMValidationsDlg::OnBnClickedDeleteTests);
    connect(m_grid, &CValidationTestGrid::testEdited, this, [this] {
        if (MayEdit())
            m_pending = true;
    });
}

void CUDMValidationsDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    const QFont font = templateServices().GetFont();
    m_templateGroup->setFont(font);
    m_libraryLabel->setFont(font);
    SetupTestGrid();
    m_language->FillCombo();
    if (FillLibraries() > 0)
        OnCbnSelchangeLibrary();
    else
        ShowTemplateDetails(nullptr);
    UpdateControlStates();
}

void CUDMValidationsDlg::TranslateStaticCtrls()
{
    const QString& rode = Texts::RodeSection;
    const QString& movrek = Texts::MovrekSection;
    const QString& pl = Texts::PLSection;
    m_libraryLabel->setText(Texts::Text(movrek, "LABEL_LIBRARY", "Library:"));
    m_manufacturerLabel->setText(Texts::Text(rode, "COL_MANU", "Manufacturer:") + QLatin1Char(':'));
    m_languageLabel->setText(Texts::Text(movrek, "LABEL_LANGUAGE", "Language:"));
    m_templateGroup->setText(Texts::Text(pl, "LABEL_CURMAP", "Current template:"));
    m_nameLabel->setText(Texts::Text(pl, "LABEL_NAME", "Name:"));
    m_elementLabel->setText(Texts::Text(rode, "COL_ELE", "Element") + QLatin1Char(':'));
    m_add->setText(Texts::Text(rode, "BT_ADDNEW", "Add New"));
    m_add->SetImage(TemplatesAddBitmap);
    m_delete->setText(Texts::Text(rode, "BT_DELETE", "Delete"));
    m_delete->SetImage(TemplatesDeleteBitmap);
    m_cancel->setText(Texts::Text(movrek, "CANCEL_BUTTON", "Cancel"));
    m_ok->setText(Texts::Text(movrek, "OK_BUTTON", "Ok"));
    m_ok->SetImage(TemplatesOkBitmap);
    m_ok->setDefault(true);
    m_libraryMenu->setText(Texts::Text(movrek, "BUTTON_LIBRARY", "Library..."));
    m_typeNames = CValidationTestGrid::TestTypeNames();
    setWindowTitle(Texts::Text(movrek, "DLG_UDMVALIDATIONS", "Universal Test Validations Manager"));
}

void CUDMValidationsDlg::SetupTestGrid()
{
    m_grid->SetUp(Texts::Text(Texts::RodeSection, "LABEL_MANUDESC", "Manufaturer's Description"), m_typeNames);
    m_grid->SetTextPrompts(CValidationTestGrid::Prompts(DescriptionLimit, MethodLimit));
    m_grid->SetEditOnDoubleClick(true);
    m_grid->SetEditable(MayEdit());
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int column = 0; column < int(std::size(TemplateGridWidths)); ++column)
        m_grid->setColumnWidth(column, TemplateGridWidths[column]);
}

bool CUDMValidationsDlg::MayEdit() const
{
    return m_mode == ManagerMode && templateServices().UserCanEdit();
}

// ---- the lists

int CUDMValidationsDlg::FillLibraries()
{
    m_library->clear();
    m_fileNames = m_manager.GetAllTemplateFileNames();
    int preselected = -1;
    for (const QString& name : m_fileNames) {
        if (preselected < 0 && !m_preselectedFile.isEmpty() && name == m_preselectedFile) {
            preselected = m_library->count();
            m_preselectedFile.clear();
        }
        m_library->addItem(name);
    }
    if (preselected < 0 && m_library->count() > 0)
        preselected = 0;
    m_library->setCurrentIndex(preselected);
    return m_library->count();
}

CXMLValidations* CUDMValidationsDlg::SelectedTemplate() const
{
    const QString file = m_library->currentText();
    return file.isEmpty() ? nullptr : m_manager.GetTemplateByFileName(file);
}

elementDbTypes CUDMValidationsDlg::SelectedElementType() const
{
    const int index = m_elementTypes->GetCurSel();
    return index < 0 ? -1 : elementDbTypes(m_elementTypes->GetItemData(index));
}

void CUDMValidationsDlg::OnCbnSelchangeLibrary()
{
    // The tests shown still belong to the template shown before: they are saved first.
    if (!SavePendingChanges(m_chosenType)) {
        m_library->setCurrentIndex(m_shown ? m_library->findText(m_shown->GetFileName()) : -1);
        return;
    }
    ClearTests();
    CXMLValidations* found = SelectedTemplate();
    ShowTemplateDetails(found);
    m_shown = found;
    m_chosenType = found ? -1 : 0;
    if (m_mode == PickMode) {
        m_elementTypes->ResetContent();
        if (found && FillElementTypesFromTemplate(*found) > 0)
            OnCbnSelchangeElementType();
    } else {
        m_elementTypes->ResetContent();
        if (found) {
            FillValidableElementTypes();
            if (m_elementTypes->GetCount() > 0) {
                m_elementTypes->SetCurSel(0);
                OnCbnSelchangeElementType();
            }
        }
    }
    UpdateControlStates();
}

int CUDMValidationsDlg::FillElementTypesFromTemplate(const CXMLValidations& library)
{
    CMovrekAppServices& services = templateServices();
    m_elementTypes->SetImageList(&services.GetLayoutElementsImageList());
    int preselected = -1;
    for (const auto& [type, tests] : library.GetSorted()) {
        if (!CXMLValidations::IsValidable(type))
            continue;
        QString name;
        services.GetLayoutElementNameByType(type, name);
        const int position = m_elementTypes->GetCount();
        m_elementTypes->InsertItem(position, name, services.LayoutElementIdToImgIndex(type),
                                   SafeFormat(Texts::Text(Texts::MovrekSection, "LABEL_TESTSCOUNT", "Tests #%u"),
                                              {library.GetCountById(type)}));
        m_elementTypes->SetItemData(position, type);
        if (preselected < 0 && type == m_preselectedType) {
            preselected = position;
            m_preselectedType = -1;
        }
    }
    m_elementTypes->AdjustDropWidthToData();
    if (preselected < 0 && m_elementTypes->GetCount() > 0)
        preselected = 0;
    m_elementTypes->SetCurSel(preselected);
    return m_elementTypes->GetCount();
}

void CUDMValidationsDlg::FillValidableElementTypes()
{
    templateServices().FillComboBoxImgWithElements(m_elementTypes,
                                                   [](uint16_t type) { return CXMLValidations::IsValidable(type); });
    m_elementTypes->AdjustDropWidthToData();
}

bool CUDMValidationsDlg::ShowTemplateDetails(const CXMLValidations* library)
{
    m_name->setText(library ? library->GetLibraryName() : QString());
    m_manufacturer->setText(library ? library->GetManufacturer() : QString());
    const QString language = library ? library->GetLanguage() : QString();
    m_language->setCurrentIndex(language.isEmpty() ? -1 : m_language->findText(language));
    m_language->setEditText(language);
    m_version->setText(library ? SafeFormat(QStringLiteral("%s: %s"),
                                            {Texts::Text(Texts::MovrekSection, "COL_VER_FILE", ""),
                                             library->GetVersion()})
                               : QString());
    return library != nullptr;
}

void CUDMValidationsDlg::OnCbnSelchangeElementType()
{
    CXMLValidations* found = SelectedTemplate();
    if (!found) {
        m_chosenType = 0;
        return;
    }
    if (!SavePendingChanges(m_chosenType)) {
        m_elementTypes->SetCurSel(m_elementTypes->findData(QVariant::fromValue(qintptr(m_chosenType))));
        return;
    }
    ClearTests();
    if (found->Get(SelectedElementType(), m_tests)) {
        m_pending = false;
        FillTestGrid();
    }
    m_chosenType = SelectedElementType();
}

void CUDMValidationsDlg::ClearTests()
{
    LayoutMatrixSpace::FreeValidationParamList(m_tests);
    m_grid->Fill(m_tests);
}

void CUDMValidationsDlg::FillTestGrid()
{
    long number = 0;
    for (auto& test : m_tests)
        test->SetTestNum(++number);
    m_grid->Fill(m_tests);
}

void CUDMValidationsDlg::UpdateControlStates()
{
    const bool mayEdit = MayEdit();
    const bool selected = m_library->currentIndex() >= 0 && m_shown;
    m_libraryMenu->setEnabled(mayEdit);
    m_name->setReadOnly(!mayEdit);
    m_manufacturer->setReadOnly(!mayEdit);
    m_name->setEnabled(m_mode == ManagerMode && selected);
    m_manufacturer->setEnabled(m_mode == ManagerMode && selected);
    m_language->setEnabled(mayEdit && selected);
    // Choosing a type only shows its tests, so it needs no right.
    m_elementTypes->setEnabled(selected);
    m_add->setVisible(mayEdit);
    m_delete->setVisible(mayEdit);
    m_add->setEnabled(mayEdit && selected);
    m_delete->setEnabled(mayEdit && selected);
}

void CUDMValidationsDlg::OnBnClickedOk()
{
    m_chosenFile = m_library->currentText();
    m_chosenType = m_chosenFile.isEmpty() ? 0 : SelectedElementType();
    if (m_pending && m_mode == ManagerMode) {
        if (!SaveCurrentTemplate(m_shown, m_chosenType))
            return;
        m_pending = false;
    }
    accept();
}

} // namespace UniversalDbUI
