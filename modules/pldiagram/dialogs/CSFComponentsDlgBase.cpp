#include "modules/pldiagram/dialogs/CSFComponentsDlgBase.h"

#include "app/CMovrekAppServices.h"
#include "controls/CColorStaticST.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CBlinkingCaption.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/ColorRef.h"
#include "plcalc/RequiredLevel.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "serialization/SafeFormat.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace PerformanceLevelCalculation;

namespace PLDiagram {

namespace {

constexpr std::array<int, 3> ListIds{CSFComponentsDlgBase::IDC_INPUT_LIST, CSFComponentsDlgBase::IDC_LOGIC_LIST,
                                     CSFComponentsDlgBase::IDC_OUTPUT_LIST};
constexpr std::array<int, 3> CaptionIds{CSFComponentsDlgBase::IDC_INPUT_CAPTION, CSFComponentsDlgBase::IDC_LOGIC_CAPTION,
                                        CSFComponentsDlgBase::IDC_OUTPUT_CAPTION};
constexpr std::array<const char*, 3> CaptionKeys{"PANE_INPUTE", "PANE_LOGIC", "PANE_OUTPUTE"};
constexpr std::array<const char*, 3> CaptionTexts{"INPUTS", "LOGIC", "OUTPUTS"};

CustomUICtrls::CColorStaticST* addStatic(QWidget* parent, QBoxLayout* layout, int id)
{
    auto* text = new CustomUICtrls::CColorStaticST(parent);
    text->setObjectName(QString::number(id));
    text->setWordWrap(true);
    layout->addWidget(text);
    return text;
}

} // namespace

const quint32 CSFComponentsDlgBase::IncorrectColour = RGBValue(255, 156, 70);
const QString CSFComponentsDlgBase::PlUi = QStringLiteral("PL_UI");

CSFComponentsDlgBase::CSFComponentsDlgBase(QWidget* parent, CMovrekDoc* document, int dialogId)
    : QDialog(parent), m_document(document), m_model(document ? &document->GetPLGfxData() : nullptr)
{
    setObjectName(QString::number(dialogId));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    m_name = addStatic(this, header, IDC_SF_NAME);
    auto* figures = new QVBoxLayout;
    m_plr = addStatic(this, figures, IDC_SF_PLR);
    m_minimumPlr = addStatic(this, figures, IDC_MIN_PLR);
    header->addLayout(figures);
    layout->addLayout(header);
    m_topRows = new QVBoxLayout;
    layout->addLayout(m_topRows);
    auto* columns = new QHBoxLayout;
    for (size_t kind = 0; kind < 3; ++kind) {
        auto* column = new QVBoxLayout;
        m_captions[kind] = new CBlinkingCaption(this);
        m_captions[kind]->setObjectName(QString::number(CaptionIds[kind]));
        m_captions[kind]->setText(QString::fromLatin1(CaptionTexts[kind]));
        column->addWidget(m_captions[kind]);
        m_buttonRows[kind] = new QHBoxLayout;
        m_buttonRows[kind]->addStretch();
        column->addLayout(m_buttonRows[kind]);
        m_lists[kind] = new CustomUICtrls::CListBoxST(this);
        m_lists[kind]->setObjectName(QString::number(ListIds[kind]));
        column->addWidget(m_lists[kind], 1);
        columns->addLayout(column);
    }
    layout->addLayout(columns, 1);
    m_message = addStatic(this, layout, IDC_MESSAGE);
    m_bottomRows = new QVBoxLayout;
    layout->addLayout(m_bottomRows);
    ModuleDialogButtons buttons(this, layout);
    m_ok = buttons.ok();
}

CSFComponentsDlgBase::~CSFComponentsDlgBase() = default;

CustomUICtrls::CMFCButtonEx* CSFComponentsDlgBase::AddListButton(int kind, int id, int picture)
{
    auto* button = new CustomUICtrls::CMFCButtonEx(this);
    button->setObjectName(QString::number(id));
    button->setIcon(Icon(picture));
    m_buttonRows[size_t(kind)]->addWidget(button);
    return button;
}

void CSFComponentsDlgBase::InitCommonControls(const QString& nameAndTypeFormat)
{
    for (size_t kind = 0; kind < 3; ++kind) {
        QString caption;
        if (LookupText(QStringLiteral("RODEDEZAV_UI"), QString::fromLatin1(CaptionKeys[kind]), caption))
            m_captions[kind]->setText(caption.toUpper());
        m_captions[kind]->setFont(font());
        m_lists[kind]->SetImageList(&m_images);
    }
    m_name->SetBkColor(fromQColor(palette().color(QPalette::ToolTipBase)));
    m_name->setText(SafeFormat(nameAndTypeFormat, {m_working.GetName(), m_working.GetType()}));
    m_plr->SetBkColor(WindowColour());
    m_plr->setText(QStringLiteral("SF PLr: %1")
                       .arg(RequiredLevel::Text(m_working.GetPLr(), m_model && m_model->RequiredLevelsAreSIL())));
    m_minimumPlr->SetBkColor(WindowColour());
    const char minimum = m_document ? m_document->GetMinimumPLorSILAsChar() : '-';
    m_minimumPlr->setText(QStringLiteral("%1 %2").arg(
        AppText(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_MINIMUMPPL"), QStringLiteral("Minimum Project PLr:")),
        QChar::fromLatin1(minimum)));
    m_message->SetBkColor(WindowColour());
    if (CMovrekAppServices* services = Services()) {
        const QFont dialogFont = services->GetFont();
        for (QWidget* text : std::initializer_list<QWidget*>{m_captions[0], m_captions[1], m_captions[2], m_name,
                                                             m_plr, m_minimumPlr})
            text->setFont(dialogFont);
    }
}

int CSFComponentsDlgBase::AddSubsystemRow(CustomUICtrls::CListBoxST* box, long subsystemId,
                                          const SubsistemaPLGfx& subsystem, const QString& fallbackName,
                                          quint32 incorrectColour, const QIcon& extraIcon)
{
    const QString name = subsystem.GetName().isEmpty() ? fallbackName : subsystem.GetName();
    const int row = box->AddString(name, m_images.ImageOfSubsystem(*m_model, &subsystem), extraIcon);
    box->SetItemData(row, qintptr(subsystemId));
    box->SetItemBkColor(row, subsystem.IsCorrect() ? WindowColour() : incorrectColour, false);
    return row;
}

bool CSFComponentsDlgBase::EditComponentSubsystem(long subsystemId)
{
    const SubsistemaPLGfx* subsystem = m_model && subsystemId > 0 ? m_model->GetSBById(subsystemId) : nullptr;
    CPLDiagramLayout* view = LayoutView();
    if (!subsystem || !view)
        return false;
    if (!view->EditComponentSB(subsystemId, nullptr, this, subsystem->IsPLDirect() ? 0 : 1))
        return false;
    // The editor may have deleted it.
    if (SubsistemaPLGfx* edited = m_model->GetSBById(subsystemId)) {
        std::vector<SBError> errors;
        m_model->Verify(*edited, VerifyChannels, errors);
    }
    return true;
}

int CSFComponentsDlgBase::LoadListsFromWorkingCopy()
{
    static constexpr std::array<CPLDiagramData::typeOfSB, 3> Types{CPLDiagramData::SBInput, CPLDiagramData::SBLogic,
                                                                   CPLDiagramData::SBOutput};
    int total = 0;
    for (size_t kind = 0; kind < 3; ++kind) {
        m_entries[kind].clear();
        std::list<long> ids;
        if (m_model)
            m_model->GetSafetyFunctionSBsOfType(&m_working, Types[kind], ids, false, 0);
        for (long id : ids)
            m_entries[kind].push_back({id, nullptr});
        total += int(m_entries[kind].size());
    }
    return total;
}

void CSFComponentsDlgBase::accept()
{
    LayoutMatrixSpace::CIdRefList* references = m_working.GetPLGfxSubsystems();
    for (const std::vector<ComponentEntry>& list : m_entries)
        for (const ComponentEntry& entry : list)
            if (entry.subsystemId > 0)
                references->IdRefAdd(entry.subsystemId);
    QDialog::accept();
}

void CSFComponentsDlgBase::reject()
{
    for (std::vector<ComponentEntry>& list : m_entries)
        list.clear();
    ClearLayoutSelection();
    QDialog::reject();
}

void CSFComponentsDlgBase::ClearLayoutSelection()
{
    if (CPLDiagramLayout* view = LayoutView())
        view->UnSelectAll();
}

quint32 CSFComponentsDlgBase::WindowColour()
{
    return fromQColor(QPalette().color(QPalette::Base));
}

quint32 CSFComponentsDlgBase::ButtonFaceColour()
{
    return fromQColor(QPalette().color(QPalette::Button));
}

QString CSFComponentsDlgBase::AppText(const QString& section, const QString& key, const QString& defaultText)
{
    QString text = defaultText;
    if (CMovrekAppServices* services = Services())
        services->GetUICtrlTxt(section, key, text);
    return text;
}

} // namespace PLDiagram
