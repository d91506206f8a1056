#include "modules/checkmatrix/dialogs/CValESDDeviceStepByStep.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CTestValidationGrid.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"
#include "platform/ColorRef.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "modules/checkmatrix/dialogs/ValidationNoteControls.h"
#include "modules/checkmatrix/dialogs/ShownElementTag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;
using LayoutMatrixSpace::CLayoutElement;

namespace {

constexpr quint32 EmbeddedInputColour = 0x00FFFF;  // RGB(255, 255, 0)
constexpr quint32 EmbeddedOutputColour = 0xFFFF00; // RGB(0, 255, 255)
constexpr int InputPictureType = 13;
constexpr int OtherPictureType = 14;
enum IOColumn { ColMatrix = 0, ColType, ColDescription, ColTests };

} // namespace

CValESDDeviceStepByStep::CValESDDeviceStepByStep(QWidget* parent)
    : QDialog(parent)
    , m_ioGroup(new QGroupBox(QStringLiteral("Embedded I/Os tests:"), this))
    , m_ioList(new CustomUICtrls::CListCtrlExMultiLine(this))
    , m_testsGroup(new QGroupBox(QStringLiteral("Device test validations:"), this))
    , m_subsystemLabel(new QLabel(QStringLiteral("Logic Subsystem:"), this))
    , m_subsystems(new QComboBox(this))
    , m_grid(new CTestValidationGrid(
          Text(RodeUi, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description")), this))
    , m_testValLabel(new QLabel(this))
    , m_testValComment(new QPlainTextEdit(this))
    , m_otherLabel(new QLabel(this))
    , m_otherComment(new QPlainTextEdit(this))
    , m_drawValidation(new QCheckBox(this))
    , m_softValidation(new QCheckBox(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("Embedded Safety Device Validation:"));
    setSizeGripEnabled(true);
    if (CMovrekAppServices* services = Services())
        services->LoadLayoutElImagesFromDll(QStringLiteral("SharedRes.dll"), m_elementImages);
    BuildLayout();
    connect(m_subsystems, &QComboBox::activated, this, &CValESDDeviceStepByStep::OnSelchangeLogicSubsystem);
    connect(m_ioList, &CListCtrlEx::itemDoubleClicked, this, [this](int row, int) { OnDblclkIOList(row); });
    connect(m_grid, &CTestValidationGrid::statusStored, this, [this] { m_changed = true; });
    connect(m_ok, &QPushButton::clicked, this, &CValESDDeviceStepByStep::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CValESDDeviceStepByStep::reject);
}

CValESDDeviceStepByStep::~CValESDDeviceStepByStep() = default;

void CValESDDeviceStepByStep::SetElement(CLayoutElement* device)
{
    m_device = dynamic_cast<LayoutMatrixSpace::CLayoutESSElement*>(device);
}

void CValESDDeviceStepByStep::SetDocument(CMovrekDoc* document)
{
    m_document = document;
}

void CValESDDeviceStepByStep::SetValidationMethod(int method)
{
    m_method = method;
}

bool CValESDDeviceStepByStep::HasChanged() const
{
    return m_changed;
}

void CValESDDeviceStepByStep::BuildLayout()
{
    const std::pair<QWidget*, int> ids[] = {
        {m_ok, IDC_OK},
        {m_cancel, IDC_CANCEL},
        {m_grid, IDC_TESTGRID},
        {m_ioList, IDC_IOLIST},
        {m_testValComment, IDC_TESTVALCOMMENT},
        {m_drawValidation, IDC_DRAWVAL},
        {m_otherComment, IDC_OTHERCOMMENT},
        {m_testValLabel, IDC_STATICTESTVAL},
        {m_otherLabel, IDC_STATICOTHER},
        {m_softValidation, IDC_SOFTVAL},
        {m_testsGroup, IDC_GROUPTESTS},
        {m_ioGroup, IDC_GROUPIO},
        {m_subsystems, IDC_SUBSYSTEMS},
    };
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));

    auto* io = new QVBoxLayout(m_ioGroup);
    io->addWidget(m_ioList);

    auto* source = new QHBoxLayout;
    source->addWidget(m_subsystemLabel);
    source->addWidget(m_subsystems, 1);
    auto* tests = new QVBoxLayout(m_testsGroup);
    tests->addLayout(source);
    tests->addWidget(m_grid, 1);

    auto* comments = new QGridLayout;
    comments->addWidget(m_testValLabel, 0, 0);
    comments->addWidget(m_testValComment, 1, 0);
    comments->addWidget(m_otherLabel, 0, 1);
    comments->addWidget(m_otherComment, 1, 1);
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_drawValidation);
    checks->addWidget(m_softValidation);
    checks->addStretch();
    comments->addLayout(checks, 1, 2);

    m_cancel->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ioGroup, 2);
    layout->addWidget(m_testsGroup, 3);
    layout->addLayout(comments, 1);
    layout->addLayout(ValidationDialogButtons(m_ok, m_cancel));
}

void CValESDDeviceStepByStep::TranslateControls()
{
    m_ioGroup->setTitle(Text(CheckMatrixUi, QStringLiteral("LABEL_IOTEST"), m_ioGroup->title()));
    m_testsGroup->setTitle(Text(CheckMatrixUi, QStringLiteral("LABEL_DEVTESTVAL"), m_testsGroup->title()));
    Notes().Translate();
    TranslateValidationDialogButtons(m_ok, m_cancel);
    m_inputText = Text(RodeUi, QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input"));
    m_outputText = Text(RodeUi, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output"));
}

void CValESDDeviceStepByStep::SetupIOList()
{
    m_ioList->Reset();
    m_ioList->SetImageList(&m_elementImages, 1);
    m_ioList->setRootIsDecorated(false);
    m_ioList->setAllColumnsShowFocus(true);
    m_ioList->setSelectionBehavior(QAbstractItemView::SelectRows);
    const struct {
        QString key;
        QString defaultText;
        int width;
        int format;
        int comparer;
    } columns[] = {
        {QStringLiteral("COL_MATRIX"), QStringLiteral("Matrix Code"), 150, CListCtrlEx::FormatLeft,
         CListCtrlEx::ComparerNumberString},
        {QStringLiteral("COL_TYPE"), QStringLiteral("Type"), 50, CListCtrlEx::FormatLeft,
         CListCtrlEx::ComparerStringNoCase},
        {QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description"), 200, CListCtrlEx::FormatLeft,
         CListCtrlEx::ComparerStringNoCase},
        {QStringLiteral("COL_TESTVAL"), QStringLiteral("Test Validations #"), 150, CListCtrlEx::FormatCenter,
         CListCtrlEx::ComparerStringNoCase},
    };
    for (int column = 0; column < int(std::size(columns)); ++column) {
        const auto& wanted = columns[column];
        m_ioList->InsertColumn(column, Text(RodeUi, wanted.key, wanted.defaultText), wanted.format, wanted.width);
        m_ioList->SetColumnSorting(column, CListCtrlEx::SortToggle, wanted.comparer);
    }
}

void CValESDDeviceStepByStep::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CValESDDeviceStepByStep::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    TranslateControls();
    SetupIOList();
    if (m_device) {
        QString tag;
        m_device->GetTagId(tag, 0);
        setWindowTitle(CaptionForElement(windowTitle(), tag, m_device->GetDescription()));
    }
    FillLogicSubsystems();
    m_grid->ShowTests(m_device ? &m_device->GetValidationParams() : nullptr, CTestValidationGrid::MethodFilter(m_method));
    FillIOList();
    Notes().Load(m_device);
    if (m_subsystems->count() > 0) {
        m_subsystems->setCurrentIndex(0);
        OnSelchangeLogicSubsystem();
    }
}

int CValESDDeviceStepByStep::FillLogicSubsystems()
{
    m_subsystems->clear();
    if (!m_device)
        return 0;
    std::vector<std::pair<long, QString>> found;
    if (m_document)
        for (const long id : m_device->GetSBRefs()->IdRefGetSet())
            if (const auto* subsystem = m_document->GetPLGfxData().GetSBById(id))
                found.emplace_back(id, subsystem->GetName());
    // Ordinal comparison: the order does not follow the user's locale.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    m_subsystems->addItem(Text(CheckMatrixUi, QStringLiteral("LABEL_GENREIC_TEST"), QStringLiteral("Generic Tests")),
                          GenericTestsEntry);
    for (const auto& [id, name] : found)
        m_subsystems->addItem(name, qlonglong(id));
    return int(found.size());
}

LayoutMatrixSpace::ValidationParamList* CValESDDeviceStepByStep::SelectedTests() const
{
    if (!m_device)
        return nullptr;
    const QVariant data = m_subsystems->currentData();
    const long id = data.isValid() ? long(data.toLongLong()) : GenericTestsEntry;
    if (id >= 0 && m_document)
        if (auto* subsystem = m_document->GetPLGfxData().GetSBById(id))
            return &subsystem->GetValidationParams();
    return &m_device->GetValidationParams();
}

void CValESDDeviceStepByStep::OnSelchangeLogicSubsystem()
{
    m_grid->ShowTests(SelectedTests());
}

int CValESDDeviceStepByStep::FillIOList()
{
    m_ioList->setUpdatesEnabled(false);
    m_ioList->DeleteAllItems();
    if (m_device) {
        const QStringList statusNames = CTestValidationGrid::StatusNames();
        const int labelOption = CMovrekDoc::LayoutGetLabelDisplayOpt();
        const std::vector<CLayoutElement*> contained = m_device->GetContainedElements();
        for (std::size_t position = 0; position < contained.size(); ++position) {
            const CLayoutElement* element = contained[position];
            const bool input = dynamic_cast<const LayoutMatrixSpace::CLayoutInputElement*>(element) != nullptr;
            const CMovrekAppServices* services = Services();
            const int picture = services ? services->LayoutElementIdToImgIndex(input ? InputPictureType : OtherPictureType)
                                         : -1;
            const int row = m_ioList->InsertItem(m_ioList->GetItemCount(), element->ComposeTag(labelOption, m_device),
                                                 picture, quintptr(position));
            m_ioList->SetCellColors(row, ColMatrix, element->GetLabelColor(), RGBValue(0, 0, 0));
            m_ioList->SetItemText(row, ColType, input ? m_outputText : m_inputText);
            const quint32 windowText = fromQColor(m_ioList->palette().color(QPalette::WindowText));
            m_ioList->SetCellColors(row, ColType, input ? EmbeddedInputColour : EmbeddedOutputColour, windowText);
            m_ioList->SetItemText(row, ColDescription, element->GetDescription());
            if (const auto* validable = dynamic_cast<const LayoutMatrixSpace::CValidableElement*>(element))
                m_ioList->SetItemText(row, ColTests,
                                      QStringLiteral("%1 %2 / %3 %4")
                                          .arg(statusNames[0])
                                          .arg(validable->GetCountOfFailedTest())
                                          .arg(statusNames[1])
                                          .arg(validable->GetCountOfPassedTest()));
        }
    }
    m_ioList->AdjustItemsHeight();
    m_ioList->setUpdatesEnabled(true);
    return m_ioList->GetItemCount();
}

void CValESDDeviceStepByStep::OnDblclkIOList(int row)
{
    if (!m_device || row < 0 || row >= m_ioList->GetItemCount())
        return;
    const std::vector<CLayoutElement*> contained = m_device->GetContainedElements();
    const quintptr position = m_ioList->GetItemData(row);
    if (position >= contained.size())
        return;
    if (CValidationView* view = ValidationView())
        view->EditElement(contained[position], this, 1, nullptr);
}

ValidationNoteControls CValESDDeviceStepByStep::Notes() const
{
    return {m_testValLabel, m_testValComment, m_otherLabel, m_otherComment, m_drawValidation, m_softValidation};
}

void CValESDDeviceStepByStep::OnOK()
{
    if (m_device) {
        m_device->SetFuncValidation(m_device->HasValTestCompleted());
        Notes().Store(*m_device);
        m_changed = true;
    }
    accept();
}

void CValESDDeviceStepByStep::reject()
{
    // Escape ends the dialog as OK does, without storing; the statuses were stored when clicked.
    accept();
}
