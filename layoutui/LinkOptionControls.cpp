#include "layoutui/LinkOptionControls.h"

#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace LayoutMatrixUI {

LinkOptionControls::LinkOptionControls(QDialog* dialog, std::initializer_list<Choice> choices)
    : m_dialog(dialog)
    , m_group(new QButtonGroup(dialog))
    , m_ok(RiskAssessmentUI::WithControlId(new CustomUICtrls::CMFCButtonEx(dialog), OkId))
{
    auto* layout = new QVBoxLayout(dialog);
    for (const Choice& choice : choices) {
        auto* radio = RiskAssessmentUI::WithControlId(new QRadioButton(QString::fromUtf8(choice.text), dialog), choice.id);
        m_group->addButton(radio, int(m_radios.size()));
        m_radios.push_back(radio);
        layout->addWidget(radio);
    }
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_ok);
    layout->addLayout(row);
    // A tool window of fixed size, as small as its choices.
    dialog->setWindowFlag(Qt::Tool);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LinkOptionControls::Translate(const char* captionKey, const QString& radioSection,
                                   std::initializer_list<const char*> radioKeys) const
{
    RiskAssessmentUI::TranslateControl(m_dialog, MovrekUi, QLatin1String(captionKey));
    RiskAssessmentUI::TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    size_t position = 0;
    for (const char* key : radioKeys) {
        if (position < m_radios.size())
            RiskAssessmentUI::TranslateControl(m_radios[position], radioSection, QLatin1String(key));
        ++position;
    }
}

int LinkOptionControls::Checked() const
{
    return m_group->checkedId();
}

void LinkOptionControls::Check(int position) const
{
    if (position >= 0 && size_t(position) < m_radios.size())
        m_radios[size_t(position)]->setChecked(true);
}

} // namespace LayoutMatrixUI
