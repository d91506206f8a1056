#include "riskui/CMachineLimitsDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CSpellCheckEdit.h"
#include "document/CMovrekDoc.h"
#include "riskui/DialogControls.h"

#include <QDateEdit>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

using RisksAssessmentSpace::MachineData;

CMachineLimitsDlg::CMachineLimitsDlg(MachineData* data, QWidget* parent, std::vector<Field> fields,
                                     const HeightRule& rule)
    : QWidget(parent)
    , m_data(data)
    , m_fields(std::move(fields))
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    buildDescriptors(parent ? FieldHeight(rule, parent->contentsRect().height()) : DefaultFieldHeight);
}

void CMachineLimitsDlg::createStackedCtrl()
{
    // The scrolled stack is most of a page's cost, so a page the user has not opened makes
    // none. The tabs keep their size: a stack's size hints do not depend on its fields, and
    // the open page has one.
    m_stacked = WithControlId(new CustomUICtrls::CWndStackedCtrl(this), IDC_STACKEDCTRL);
    layout()->addWidget(m_stacked);
    m_stacked->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_stacked, &CustomUICtrls::CWndStackedCtrl::CtrlCommand, this, [this](int id) {
        if (!m_updating)
            UpdateDataFromCtrl(id);
    });
    connect(m_stacked, &CustomUICtrls::CWndStackedCtrl::CtrlDateTimeChanged, this, [this](int id) {
        if (!m_updating)
            OnDateTimeChanged(id);
    });
    connect(m_stacked, &CustomUICtrls::CWndStackedCtrl::CtrlBuilt, this, [this](int id) {
        // Built while the page shows its data, the field is filled by that showing.
        if (m_updating)
            return;
        m_updating = true;
        showField(id, !EditAllowed());
        m_updating = false;
    });
    m_stacked->show();
    // The fields are sized to the stack's width as they are added: a page the user opens gives
    // the stack its room now, not at the next pass of the event loop.
    if (isVisible())
        layout()->activate();
}

CMachineLimitsDlg::~CMachineLimitsDlg() = default;

int CMachineLimitsDlg::FieldHeight(const HeightRule& rule, int clientHeight)
{
    const int border = CustomUICtrls::CWndStackedCtrl::GetBorderWidth();
    if (clientHeight <= rule.bordersInBound * border + rule.bound)
        return DefaultFieldHeight;
    return (clientHeight - rule.bordersTaken * border - rule.taken) / rule.divisor;
}

QString CMachineLimitsDlg::LabelWithColon(const QString& label)
{
    if (label.isEmpty() || label.endsWith(QLatin1Char(':')))
        return label;
    return label + QLatin1Char(':');
}

void CMachineLimitsDlg::buildDescriptors(int height)
{
    for (const Field& field : m_fields) {
        const QString section = field.section ? QString::fromLatin1(field.section) : MovrekUi;
        StackedCtrlDesc descriptor;
        descriptor.label = LabelWithColon(IAppInterface::TextOf(section, QString::fromLatin1(field.key),
                                                                QString::fromLatin1(field.english)));
        switch (field.kind) {
        case FieldKind::Date:
            descriptor.height = OneLineFieldHeight;
            descriptor.make = [] { return new QDateEdit; };
            descriptor.windowClass = QStringLiteral("SysDateTimePick32");
            break;
        case FieldKind::OneLine:
            descriptor.height = OneLineFieldHeight;
            descriptor.make = [] { return new CustomUICtrls::CSpellCheckEdit; };
            descriptor.deferred = true;
            break;
        case FieldKind::MultiLine:
            descriptor.height = height;
            descriptor.make = [] { return new CustomUICtrls::CSpellCheckEdit; };
            descriptor.deferred = true;
            break;
        }
        m_descriptors.push_back(std::move(descriptor));
    }
}

void CMachineLimitsDlg::OnInitDialog()
{
    if (m_stacked)
        return;
    createStackedCtrl();
    m_stacked->SetFirstCtrlID(FirstFieldId);
    for (const StackedCtrlDesc& descriptor : m_descriptors) {
        if (descriptor.make && descriptor.deferred)
            m_stacked->AddDeferredEdit(descriptor.label, descriptor.make, descriptor.height);
        else if (descriptor.make)
            m_stacked->AddRuntimeCtrl(descriptor.label, descriptor.make, descriptor.height);
        else if (!descriptor.windowClass.isEmpty())
            m_stacked->AddCtrl(descriptor.label, descriptor.windowClass, descriptor.height);
    }
    m_stacked->SetSplitPercent(LabelSharePercent);
    UpdateCtrlsFromData();
}

const CMachineLimitsDlg::Field* CMachineLimitsDlg::FieldOf(int id) const
{
    const int index = id - FirstFieldId;
    return index >= 0 && index < int(m_fields.size()) ? &m_fields[index] : nullptr;
}

bool CMachineLimitsDlg::EditAllowed() const
{
    return m_document && m_document->IsEditAllowed();
}

void CMachineLimitsDlg::MarkModified() const
{
    if (m_document && m_marksModified)
        m_document->SetModifiedFlag(true);
}

void CMachineLimitsDlg::showField(int id, bool readOnly)
{
    const Field* field = FieldOf(id);
    if (!field)
        return;
    const bool isDate = field->kind == FieldKind::Date;
    const QString text = m_data && !isDate ? m_data->GetText(field->text) : QString();
    // An empty text field keeps its stand-in until the user reaches it.
    QWidget* control = m_stacked->GetBuiltCtrl(id);
    if (!control && !text.isEmpty())
        control = m_stacked->GetCtrl(id);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        edit->setPlainText(text);
        edit->setReadOnly(readOnly);
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(control)) {
        if (m_data)
            date->setDate(m_data->GetManufactureDate().date());
        date->setReadOnly(readOnly);
    }
}

int CMachineLimitsDlg::UpdateCtrlsFromData()
{
    if (!m_stacked || m_stacked->GetCtrlCount() == 0)
        return 0;
    // Rights may have changed since the page was last shown.
    const bool readOnly = !EditAllowed();
    m_updating = true;
    for (int id = FirstFieldId; id < FirstFieldId + m_stacked->GetCtrlCount(); ++id)
        showField(id, readOnly);
    m_updating = false;
    return 1;
}

void CMachineLimitsDlg::UpdateDataFromCtrl(int id)
{
    const auto* edit = qobject_cast<const QPlainTextEdit*>(m_stacked->GetCtrl(id));
    if (!m_data || !edit)
        return;
    const Field* field = FieldOf(id);
    if (!field)
        return;
    // A field that could still be reached while the project may not be edited gets its
    // stored text back.
    if (!EditAllowed()) {
        UpdateCtrlsFromData();
        return;
    }
    m_data->SetText(field->text, edit->toPlainText());
    MarkModified();
}

void CMachineLimitsDlg::OnDateTimeChanged(int)
{
}

} // namespace RiskAssessmentUI
