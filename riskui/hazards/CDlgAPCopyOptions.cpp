#include "riskui/hazards/CDlgAPCopyOptions.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/SystemColors.h"
#include "platform/ColorRef.h"
#include "document/CMovrekDoc.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/diagram/SFCopyOptionRowFiller.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

const QString ApCopySection = QStringLiteral("MOVREK_UI");
constexpr int ApCopyOkImage = 228;
constexpr int ApCopyCancelImage = 229;
constexpr int ColumnOption = 2;

QString apCopyText(const QString& key, const QString& englishDefault = QString())
{
    return IAppInterface::TextOf(ApCopySection, key, englishDefault);
}

template <class Widget>
Widget* apCopyControl(int id, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::number(id));
    return widget;
}

// The names of the drive safety-function types, by type id.
std::map<int, QString> SafetyFunctionTypeNames()
{
    std::map<int, QString> names;
    if (const auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        for (const auto& [id, type] : services->GetIEC61800Map())
            names.emplace(id, type.Nombre);
    return names;
}

} // namespace

CDlgAPCopyOptions::CDlgAPCopyOptions(CMovrekDoc* document, long accessPointId, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_accessPointId(accessPointId)
    , m_prompt(apCopyControl<QLabel>(1935, this))
    , m_setAll(apCopyControl<QPushButton>(1936, this))
    , m_list(apCopyControl<CustomUICtrls::CListCtrlEx>(1933, this))
    , m_editor(apCopyControl<QComboBox>(1934, this))
    , m_ok(apCopyControl<CustomUICtrls::CMFCButtonEx>(1, this))
    , m_cancel(apCopyControl<CustomUICtrls::CMFCButtonEx>(2, this))
{
    setObjectName(QString::number(TemplateId));
    setWindowTitle(QStringLiteral("Select option to duplicate safety functions:"));
    resize(642, 522);
    m_prompt->setText(QStringLiteral("Select how to copy each of the existing safety functions:"));
    m_setAll->setText(QStringLiteral("Set to 'Duplicate All'"));
    m_setAll->setCheckable(true);
    m_editor->hide();
    m_ok->setText(QStringLiteral("Aceptar"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancelar"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_prompt, 1);
    top->addWidget(m_setAll);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_setAll, &QPushButton::clicked, this, &CDlgAPCopyOptions::OnSetAll);
}

CDlgAPCopyOptions::~CDlgAPCopyOptions() = default;

int CDlgAPCopyOptions::DoModal()
{
    return m_document ? exec() : int(QDialog::Rejected);
}

void CDlgAPCopyOptions::showEvent(QShowEvent* event)
{
    if (!m_initialised && m_document) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CDlgAPCopyOptions::OnInitDialog()
{
    m_ok->setText(apCopyText(QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_cancel->setText(apCopyText(QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_ok->SetImage(ApCopyOkImage);
    m_cancel->SetImage(ApCopyCancelImage);
    m_otherType = apCopyText(QStringLiteral("LABEL_OTHER"));
    m_optionTexts[Share] = apCopyText(QStringLiteral("LABEL_SHARE"));
    m_optionTexts[Duplicate] = apCopyText(QStringLiteral("LABEL_MUPLICATE"));
    m_prompt->setText(apCopyText(QStringLiteral("LABEL_SFHOWTOCPY"), m_prompt->text()));

    m_editor->clear();
    m_editor->addItem(m_optionTexts[Share], int(Share));
    m_editor->addItem(m_optionTexts[Duplicate], int(Duplicate));
    SetupList();

    m_options.clear();
    const int option = m_setAll->isChecked() ? Duplicate : Share;
    for (const long id : m_document->GetPLGfxData().GetSafetyFunctionsbyAPId(m_accessPointId))
        m_options.emplace(id, option);
    FillList();
}

void CDlgAPCopyOptions::SetupList()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->Reset();
    m_list->InsertColumn(0, IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_TYPE"), QString()),
                         CListCtrlEx::FormatLeft, 100);
    m_list->InsertColumn(1, apCopyText(QStringLiteral("LABEL_NAME")), CListCtrlEx::FormatLeft, 350);
    m_list->InsertColumn(ColumnOption, apCopyText(QStringLiteral("LABEL_CREATEOPT")), CListCtrlEx::FormatLeft, 100);
    m_list->SetColumnEditor(
        ColumnOption,
        [this](QWidget**, int row, int, QString&, quintptr, CListCtrlEx*, int) {
            const auto chosen = m_options.find(long(m_list->GetItemData(row)));
            if (m_editor->count() > 0 && chosen != m_options.end())
                m_editor->setCurrentIndex(m_editor->findData(chosen->second));
            return 1;
        },
        [this](QWidget**, int, int, QString& cell, quintptr data, CListCtrlEx*, int) {
            const int chosen = m_editor->currentIndex();
            if (chosen < 0)
                return 0;
            cell = m_editor->itemText(chosen);
            const auto option = m_options.find(long(data));
            if (long(data) > 0 && option != m_options.end())
                option->second = m_editor->itemData(chosen).toInt();
            return 1;
        },
        m_editor);
}

void CDlgAPCopyOptions::FillList()
{
    m_list->DeleteAllItems();
    m_list->SetColumnColors(ColumnOption, fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorInfoBk, palette())),
                            fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorWindowText, palette())));
    const std::map<int, QString> typeNames = SafetyFunctionTypeNames();
    const PerformanceLevelCalculation::SFCopyOptionRowFiller fill(m_otherType, m_optionTexts[Share],
                                                                  m_optionTexts[Duplicate], typeNames,
                                                                  m_document->GetPLGfxData());
    for (const auto& option : m_options) {
        PerformanceLevelCalculation::SFCopyOptionRow row{std::vector<QString>(3), -1, 0};
        fill(row, option);
        if (row.itemData == 0)
            continue;
        const int index = m_list->InsertItem(m_list->GetItemCount(), row.texts[0], -1, quintptr(row.itemData));
        m_list->SetItemText(index, 1, row.texts[1]);
        m_list->SetItemText(index, ColumnOption, row.texts[2]);
    }
    m_setAll->setEnabled(m_list->GetItemCount() > 0);
}

void CDlgAPCopyOptions::OnSetAll()
{
    const bool duplicate = m_setAll->isChecked();
    for (auto& option : m_options)
        option.second = duplicate ? Duplicate : Share;
    m_setAll->setText(apCopyText(duplicate ? QStringLiteral("LABEL_SETALLTOSHARE") : QStringLiteral("LABEL_SETALLTODUP")));
    FillList();
}

} // namespace RiskAssessmentUI
