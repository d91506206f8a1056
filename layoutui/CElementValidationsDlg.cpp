#include "layoutui/CElementValidationsDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/libraries/CXMLValidationManager.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CValidationTestGrid.h"
#include "layoutui/DeviceDialogTexts.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "riskui/measures/CValidationsManagerDlg.h"
#include "serialization/PathUtils.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Texts = DeviceDialogTexts;
using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

namespace {

constexpr int ValidationsOkBitmap = 228;
constexpr int ValidationsAddBitmap = 225;
constexpr int ValidationsDeleteBitmap = 226;

const CValidableElement* validableOf(const CLayoutElement* element)
{
    return dynamic_cast<const CValidableElement*>(element);
}

bool hasTests(const CLayoutElement* element)
{
    const CValidableElement* tests = validableOf(element);
    return tests && !tests->GetValidationParams().empty();
}

} // namespace

CElementValidationsDlg::CElementValidationsDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_delete(new CustomUICtrls::CMFCButtonEx(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_addNew(new CustomUICtrls::CMFCButtonEx(this))
    , m_copyFrom(new QComboBox(this))
    , m_grid(new CValidationTestGrid(this))
    , m_copyFromLabel(new QLabel(QStringLiteral("Copy from:"), this))
    , m_options(new QToolButton(this))
    , m_optionsMenu(new QMenu(this))
{
    Texts::NameControls({{m_ok, IDC_OK},
                         {m_grid, IDC_GRID},
                         {m_delete, IDC_DELETE},
                         {m_copyFromLabel, IDC_COPYFROM_LABEL},
                         {m_copyFrom, IDC_COPYFROM},
                         {m_addNew, IDC_ADDNEW},
                         {m_options, IDC_OPTIONS}});
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_options->setMenu(m_optionsMenu);
    m_options->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* top = new QHBoxLayout;
    top->addWidget(m_copyFromLabel);
    top->addWidget(m_copyFrom, 1);
    top->addWidget(m_options);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_addNew);
    bottom->addWidget(m_delete);
    bottom->addStretch(1);
    bottom->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
    resize(818, 436);

    connect(m_ok, &QPushButton::clicked, this, &CElementValidationsDlg::accept);
    connect(m_addNew, &QPushButton::clicked, this, &CElementValidationsDlg::OnAddNew);
    connect(m_delete, &QPushButton::clicked, this, &CElementValidationsDlg::OnDelete);
    connect(m_copyFrom, &QComboBox::activated, this, &CElementValidationsDlg::OnCopyFrom);
    connect(m_optionsMenu, &QMenu::triggered, this, [this](QAction* action) { OnOptionCommand(action->data().toInt()); });
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &CElementValidationsDlg::UpdateCommands);
}

CElementValidationsDlg::~CElementValidationsDlg() = default;

bool CElementValidationsDlg::SetElement(const CLayoutElement* element, const CValidableElement* data)
{
    if (!element)
        return false;
    m_element = element;
    const CValidableElement* source = data ? data : validableOf(element);
    if (!source)
        return false;
    m_validation.Replace(&source->GetValidationParams());
    return true;
}

CLayoutViewBasic* CElementValidationsDlg::layoutView() const
{
    return LinkDialogSupport::ActiveLayoutView(m_view);
}

bool CElementValidationsDlg::MayEdit() const
{
    const CLayoutViewBasic* view = m_document ? nullptr : layoutView();
    const CMovrekDoc* document = m_document ? m_document : view ? view->GetDocument() : nullptr;
    if (document)
        return document->IsEditAllowed();
    IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit();
}

int CElementValidationsDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CElementValidationsDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    BuildOptionsMenu();
    m_grid->SetUp(Texts::Text(Texts::RodeSection, "LABEL_FUNCDESC", "Functional Description"), m_typeNames);
    m_grid->SetTextPrompts({m_descriptionPrompt, m_methodPrompt, DescriptionLimit, MethodLimit});
    m_grid->SetEditable(MayEdit());
    PopulateGrid();
    PopulateCopySources();
}

void CElementValidationsDlg::TranslateStaticCtrls()
{
    setWindowTitle(Texts::Text(Texts::RodeSection, "DLG_CAP_ELVALCFG", "Element Validation Configuration"));
    Texts::SetIfFound(m_ok, Texts::MovrekSection, "OK_BUTTON");
    m_delete->setText(Texts::Text(Texts::RodeSection, "BT_DELETE", "Delete"));
    m_addNew->setText(Texts::Text(Texts::RodeSection, "BT_ADDNEW", "Add New"));
    m_copyFromLabel->setText(Texts::Text(Texts::RodeSection, "LABEL_COPYFROM", "Copy from:"));
    m_options->setText(Texts::Text(Texts::PLSection, "LABEL_BTMNUOPT", "Options"));
    m_typeNames = CValidationTestGrid::TestTypeNames();
    const CValidationTestGrid::TextPrompts prompts = CValidationTestGrid::Prompts(DescriptionLimit, MethodLimit);
    m_descriptionPrompt = prompts.description;
    m_methodPrompt = prompts.method;
    m_ok->SetImage(ValidationsOkBitmap);
    m_addNew->SetImage(ValidationsAddBitmap);
    m_delete->SetImage(ValidationsDeleteBitmap);
}

void CElementValidationsDlg::BuildOptionsMenu()
{
    m_optionsMenu->clear();
    const auto add = [this](int command, const QString& section, const char* key, const char* english) {
        QAction* action = m_optionsMenu->addAction(Texts::Text(section, key, english));
        action->setData(command);
    };
    add(AddFromDatabase, Texts::RodeSection, "BT_ADDFROMDB", "Add From Database");
    m_optionsMenu->addSeparator();
    add(FromTemplateManager, Texts::MovrekSection, "BT_ADDFROMMANAGER", "From Template Manager");
    m_optionsMenu->addSeparator();
    add(SaveConfig, Texts::RodeSection, "BT_SAVECFG", "Save Config");
    add(LoadConfig, Texts::RodeSection, "BT_LOADCFG", "Load Config");
}

void CElementValidationsDlg::PopulateGrid()
{
    m_grid->Fill(m_validation.GetValidationParams());
    UpdateCommands();
}

void CElementValidationsDlg::UpdateCommands()
{
    const bool mayEdit = MayEdit();
    m_delete->setEnabled(mayEdit && !m_grid->selectedRanges().isEmpty());
    m_addNew->setEnabled(mayEdit);
    m_copyFrom->setEnabled(mayEdit && m_copyFrom->count() > 0);
    for (QAction* action : m_optionsMenu->actions()) {
        if (action->isSeparator())
            continue;
        // Saving writes a file of the tests shown and changes nothing in the project.
        action->setEnabled(action->data().toInt() == SaveConfig ? m_grid->rowCount() > 0 : mayEdit);
    }
}

int CElementValidationsDlg::PopulateCopySources()
{
    m_copyFrom->clear();
    const CLayoutViewBasic* view = layoutView();
    const CMovrekDoc* document = view ? view->GetDocument() : nullptr;
    if (document) {
        const auto offer = [this](const QString& text, const CLayoutElement* element) {
            m_copyFrom->addItem(text, QVariant::fromValue(quintptr(validableOf(element))));
        };
        for (const CLayoutObject* object : document->GetLayoutElementLst()) {
            const auto* element = dynamic_cast<const CLayoutElement*>(object);
            const auto* container = dynamic_cast<const CLayoutContainer*>(object);
            if (container && !container->IsESSElement()) {
                for (const CLayoutElement* held : container->GetContainedElements())
                    if (held != m_element && hasTests(held)) {
                        QString tag;
                        container->GetSubTagId(held->GetId(), tag);
                        offer(tag, held);
                    }
            } else if (element && element != m_element && hasTests(element)) {
                QString tag;
                element->GetTagId(tag);
                offer(QStringLiteral("%1-%2").arg(tag, element->GetDescription()), element);
            }
        }
    }
    m_copyFrom->setCurrentIndex(-1);
    int widest = 0;
    for (int item = 0; item < m_copyFrom->count(); ++item)
        widest = std::max(widest, m_copyFrom->fontMetrics().horizontalAdvance(m_copyFrom->itemText(item)));
    m_copyFrom->view()->setMinimumWidth(widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                        2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    UpdateCommands();
    return m_copyFrom->count();
}

void CElementValidationsDlg::OnAddNew()
{
    if (!MayEdit())
        return;
    auto test = std::make_unique<ValidationParam>();
    test->SetTestNum(m_validation.GetMaxValidationParamTestNum() + 1);
    m_validation.GetValidationParams().push_back(std::move(test));
    PopulateGrid();
}

void CElementValidationsDlg::OnDelete()
{
    if (!MayEdit())
        return;
    if (CValidationTestGrid::RemovePositions(m_validation.GetValidationParams(), m_grid->SelectedPositions()) == 0)
        return;
    m_validation.Renumerate();
    PopulateGrid();
}

void CElementValidationsDlg::OnCopyFrom(int index)
{
    if (!MayEdit() || index < 0 || index >= m_copyFrom->count())
        return;
    const auto* source = reinterpret_cast<const CValidableElement*>(m_copyFrom->itemData(index).value<quintptr>());
    if (!source || source->GetValidationParams().empty()) {
        Texts::Ask(Texts::Text(Texts::RodeSection, "MSG_EL_NOVALDATA",
                               "Selected element has no validation data, nothing was done."),
                   MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    if (Texts::Ask(Texts::Text(Texts::RodeSection, "MSG_ASK_VALSUBST",
                               "Are you sure you want to replace current element validation configuration?"),
                   MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    m_validation.GetValidationParams() = UntestedCopies(source->GetValidationParams());
    PopulateGrid();
}

void CElementValidationsDlg::OnOptionCommand(int command)
{
    if (command == SaveConfig) {
        SaveConfiguration();
        return;
    }
    if (!MayEdit())
        return;
    switch (command) {
    case AddFromDatabase: AddFromValidationsDatabase(); break;
    case LoadConfig: LoadConfiguration(); break;
    case FromTemplateManager: AddFromTemplateManager(); break;
    default: break;
    }
}

void CElementValidationsDlg::AddFromValidationsDatabase()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return;
    RiskAssessmentUI::CValidationsManagerDlg manager(m_document ? m_document->GetDialogs() : nullptr, this);
    manager.SetDatabase(services->GetValidationDb());
    manager.SetSelectMode(1);
    if (manager.DoModal() != MsgBox::IDOK || manager.GetValidations().empty())
        return;
    for (const MyDAODatabases::valdata& record : manager.GetValidations())
        m_validation.GetValidationParams().push_back(std::make_unique<ValidationParam>(record));
    PopulateGrid();
}

void CElementValidationsDlg::AddFromTemplateManager()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return;
    UniversalDbUI::IUDMManagerDialogs::ValidationsChoice chosen;
    const elementDbTypes type = m_element ? m_element->GetType() : 0;
    if (UniversalDbUI::IUDMManagerDialogs::Current().RunValidations(this, QString(), type, 0, chosen) != MsgBox::IDOK)
        return;
    const LayoutMatrixSpace::CXMLValidations* library =
        services->GetTestsValidationsManager().GetTemplateByFileName(chosen.templateFile);
    const LayoutMatrixSpace::ValidationParamList* tests = library ? library->Find(chosen.type) : nullptr;
    if (!tests)
        return;
    LayoutMatrixSpace::CopyValidationList(m_validation.GetValidationParams(), *tests);
    PopulateGrid();
}

void CElementValidationsDlg::SaveConfiguration()
{
    const QString filter = Texts::Found(Texts::RodeSection, "FILE_FILTER_CTP");
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (filter.isEmpty() || !services || m_grid->rowCount() == 0)
        return;
    QString name = m_element ? m_element->GetDescription() : QString();
    SanitizeFileName(name, false);
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.initialDirectory = QDir(services->GetTPLPath()).filePath(name);
    request.defaultExtension = QStringLiteral("ctp");
    request.filter = filter;
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
    if (path.isEmpty())
        return;
    if (!services->SaveElementValidation(m_validation, path))
        Texts::ShowError("MSG_ERR_SCTP", Texts::RodeSection, MsgBox::MB_ICONERROR,
                         "ERROR: Could not save validation configuration file.");
}

void CElementValidationsDlg::LoadConfiguration()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services && services->LoadValidationParamListFromFile(m_validation.GetValidationParams()))
        PopulateGrid();
}

void CElementValidationsDlg::accept()
{
    if (!CValidationTestGrid::AllNumbersDiffer(m_validation.GetValidationParams())) {
        Texts::Ask(Texts::Text(Texts::RodeSection, "MSG_WAR_DUPTN",
                               "Warning: there are duplicated test numbers in the validation, you should correct this"),
                   MsgBox::MB_OK);
        return;
    }
    CDialogExPos::accept();
}

bool CElementValidationsDlg::ApplyTo(CValidableElement& element) const
{
    if (CompareValidationLists(GetValidationTests(), element.GetValidationParams()))
        return false;
    element.Replace(&GetValidationTests());
    return true;
}

bool CElementValidationsDlg::EditElementValidations(QWidget* parent, CMovrekDoc* document, CLayoutElement* element,
                                                    CLayoutViewBasic* view)
{
    auto* own = dynamic_cast<CValidableElement*>(element);
    CElementValidationsDlg dialog(parent);
    dialog.SetDocument(document);
    dialog.SetLayoutView(view);
    if (!own || !dialog.SetElement(element) || dialog.DoModal() != MsgBox::IDOK || !dialog.MayEdit())
        return false;
    if (!dialog.ApplyTo(*own))
        return false;
    if (document)
        document->SetModifiedFlag(true);
    return true;
}

} // namespace LayoutMatrixUI
