#include "norms/dialogs/CEN11200Dlg.h"

#include "controls/CNumEditCtrl.h"
#include "norms/NoiseExposure.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/NormTableRows.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using CustomUICtrls::CNumEditCtrl;
using NormativeDialogs::CalculatorDialogSupport::WithId;

namespace NormativeDialogs {

namespace {

const QString NoiseMeasuresTable = QStringLiteral("EN-11200");
const QString MethodsTable = QStringLiteral("EN-1200-METODOS");

const char* const QuestionTexts[CEN11200Dlg::Questions] = {
    "Does the machine has and operator?", "Can work sites be defined?", "Can semi-anechoic measurements be done?",
    "Is it possible to take measures in place?", "Is great precission required?"};

CNumEditCtrl* makeLevel(QWidget* parent, int id)
{
    auto* edit = WithId(new CNumEditCtrl(parent), id);
    edit->SetRange(0.0f, 9999.0f);
    edit->AllowDecimal(false);
    return edit;
}

} // namespace

CEN11200Dlg::CEN11200Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CPreCalculos(TemplateId, parent, values)
{
    setWindowTitle(QStringLiteral("Acoustics"));
    buildControls();
}

void CEN11200Dlg::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* levels = new QGridLayout;
    // The level rated is the daily exposure, the eight-hour average the action values name.
    levels->addWidget(WithId(new QLabel(QStringLiteral("Daily noise exposure LEX,8h (Laeq, dBA):"), this), 1340), 0, 0);
    m_editLaeq = makeLevel(this, IdLaeq);
    levels->addWidget(m_editLaeq, 0, 1);
    levels->addWidget(WithId(new QLabel(QStringLiteral("Peak value (dB):"), this), 1341), 1, 0);
    m_editPeak = makeLevel(this, IdPeak);
    levels->addWidget(m_editPeak, 1, 1);
    levels->addWidget(WithId(new QLabel(QStringLiteral("Sound power level of the machine (Lwa, dBA):"), this), 1343),
                      2, 0);
    m_editLwa = makeLevel(this, IdLwa);
    levels->addWidget(m_editLwa, 2, 1);
    levels->addWidget(WithId(new QLabel(QStringLiteral("Measurement method:"), this), 1344), 3, 0);
    m_cbMethod = WithId(new QComboBox(this), IdMethod);
    levels->addWidget(m_cbMethod, 3, 1);
    layout->addLayout(levels);

    m_askMethod = WithId(new QCheckBox(QStringLiteral("Do you want to know the method of measurement?"), this),
                         IdAskMethod);
    layout->addWidget(m_askMethod);
    auto* questions = new QGridLayout;
    for (int i = 0; i < Questions; ++i) {
        m_questions[i] = WithId(new QLabel(QString::fromLatin1(QuestionTexts[i]), this), IdFirstQuestion + i);
        m_answers[i] = WithId(new QCheckBox(this), IdFirstAnswer + i);
        questions->addWidget(m_questions[i], i, 0);
        questions->addWidget(m_answers[i], i, 1);
        connect(m_answers[i], &QCheckBox::clicked, this, [this, i] { OnQuestionClicked(i + 1); });
    }
    layout->addLayout(questions);
    connect(m_askMethod, &QCheckBox::clicked, this, [this] { OnQuestionClicked(0); });

    m_methodText = WithId(new QPlainTextEdit(this), IdMethodText);
    m_methodText->setReadOnly(true);
    layout->addWidget(m_methodText);
    m_txtNotes = WithId(new QLabel(this), IdNotes);
    m_txtNotes->setWordWrap(true);
    layout->addWidget(m_txtNotes);
    m_preResult = WithId(new QPlainTextEdit(this), IdPreResult);
    m_preResult->setReadOnly(true);
    layout->addWidget(m_preResult);
    layout->addWidget(MakeOkCancelRow());

    for (CNumEditCtrl* edit : {m_editLaeq, m_editPeak, m_editLwa})
        connect(edit, &QLineEdit::textChanged, this, [this] { CalculateNoise(); });
    connect(m_cbMethod, &QComboBox::currentIndexChanged, this, [this] { CalculateNoise(); });
}

bool CEN11200Dlg::OnInitDialog()
{
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN11200"), windowTitle()));
    m_strEPIHint = Text(QStringLiteral("IDC_EN11200EPIIMG"),
                        QStringLiteral("You should select and EPI image for the correction measure or provide a "
                                       "description with additional information"));
    InitBaseControls();
    m_editLwa->setEnabled(false);
    for (int i = 0; i < Questions; ++i)
        setQuestionEnabled(i, false);
    m_bApplied = true;

    {
        const QSignalBlocker block(m_cbMethod);
        m_cbMethod->clear();
        for (const NormRow& method : NormTableRows(MethodsTable, QStringLiteral("ID")))
            m_cbMethod->addItem(method.text, method.id);
        m_cbMethod->setCurrentIndex(-1);
    }
    m_initialized = true;
    for (CNumEditCtrl* edit : {m_editLaeq, m_editPeak, m_editLwa})
        edit->SetValue(0.0f);
    RestoreUserValues();
    CalculateNoise();
    return true;
}

QString CEN11200Dlg::measuresText(const QList<int>& ids) const
{
    QStringList lines;
    for (int id : ids) {
        QString text;
        NormTableText(NoiseMeasuresTable, id, text);
        lines << text;
    }
    return lines.join(QStringLiteral("\r\n"));
}

void CEN11200Dlg::CalculateNoise()
{
    if (!m_initialized)
        return;
    const int laeq = int(m_editLaeq->GetValue());
    const int lwa = int(m_editLwa->GetValue());
    const int peak = int(m_editPeak->GetValue());
    const NoiseExposure::Rating rating = NoiseExposure::Rate(laeq, peak);

    m_editLwa->setEnabled(rating.SoundPowerRequired && !m_askMethod->isChecked());
    m_txtNotes->setText(rating.Applies ? m_strEPIHint : QString());
    m_strPreResult = rating.SoundPowerRequired
        ? SafeFormat(QStringLiteral("Laeq=%d dBA, Lwa=%d dBA"), {laeq, lwa})
        : Text(QStringLiteral("IDC_DLGEN1120080DBANOTS"), QStringLiteral("The 80dBA limit is not reached."));
    const QString peakLine = rating.PeakExceeded
        ? Text(QStringLiteral("IDC_DLGEN11200135DBGT"), QStringLiteral("Peak > 135 dB"))
        : Text(QStringLiteral("IDC_DLGEN11200135DBANOTS"), QStringLiteral("The 135dBA peak limit is not reached."));
    m_strPreResult += QStringLiteral("\r\n") + peakLine + QStringLiteral("\r\n") + measuresText(rating.MeasureIds);
    if (m_cbMethod->currentIndex() >= 0)
        m_strPreResult += QStringLiteral("\r\n") + Text(QStringLiteral("IDC_EN11200METHOD"), QStringLiteral("Measurement method:")) +
            QLatin1Char(' ') + m_cbMethod->currentText();
    m_strPreResult += QStringLiteral("\r\n") +
        Text(QStringLiteral("IDC_DLGEN11200SPOWERA"), QStringLiteral("Lwa = Sound power level, weighted A, of the machine.")) +
        QStringLiteral("\r\n") +
        Text(QStringLiteral("IDC_DLGEN11200SPOWERAWP"),
             QStringLiteral("Laeq = pressure level-weighted equivalent continuous sound a, in the workplace."));
    m_bApplied = rating.Applies;
    m_preResult->setPlainText(m_strPreResult);
}

void CEN11200Dlg::setQuestionEnabled(int question, bool enabled)
{
    m_questions[question]->setEnabled(enabled);
    m_answers[question]->setEnabled(enabled);
}

void CEN11200Dlg::setAnswer(int answer, bool value)
{
    m_answers[answer]->setChecked(value);
}

void CEN11200Dlg::OnQuestionClicked(int box)
{
    const bool value = box == 0 ? m_askMethod->isChecked() : m_answers[box - 1]->isChecked();
    switch (box) {
    case 0:
        setQuestionEnabled(0, value);
        for (int i = 1; i < Questions; ++i)
            setQuestionEnabled(i, false);
        for (int i = 0; i < Questions; ++i)
            setAnswer(i, false);
        break;
    case 1:
        setQuestionEnabled(1, value);
        for (int i = 2; i < Questions; ++i) {
            setQuestionEnabled(i, false);
            setAnswer(i, false);
        }
        setAnswer(1, false);
        break;
    case 2:
        setQuestionEnabled(2, value);
        setQuestionEnabled(3, false);
        setQuestionEnabled(4, false);
        setAnswer(2, true);
        setAnswer(3, false);
        setAnswer(4, false);
        break;
    case 3:
        setQuestionEnabled(3, !value);
        setQuestionEnabled(4, false);
        setAnswer(3, false);
        setAnswer(4, false);
        break;
    case 4:
        setQuestionEnabled(4, value);
        setAnswer(4, false);
        break;
    default:
        break;
    }
    EvaluateMethodQuestions();
}

void CEN11200Dlg::EvaluateMethodQuestions()
{
    int ticked = m_askMethod->isChecked() ? 1 : 0;
    for (QCheckBox* answer : m_answers)
        ticked += answer->isChecked() ? 1 : 0;
    QString text;
    switch (ticked) {
    case 0:
        break;
    case 1:
        text = Text(QStringLiteral("IDC_DLGEN11200R1"),
                    QStringLiteral("The machine has no operator.\r\nDefine the operator's position as a career or as "
                                   "average surface located a fixed distance from the reference area.\r\nUsing "
                                   "ISO11203 to Q2."));
        break;
    case 2:
        text = Text(QStringLiteral("IDC_DLGEN11200R2"),
                    QStringLiteral("No workplaces could be defined.\r\nUsing the correlation between sound power "
                                   "and sound pressure to perform the calculation.\r\nUsing ISO11203 to Q1."));
        break;
    case 3:
        text = Text(QStringLiteral("IDC_DLGEN11200R3"),
                    QStringLiteral("The machine has a operator.\r\nYou can define workplaces.\r\nNo semi-anechoic "
                                   "measures could be taken.\r\nNo action can be taken in situ.\r\nUsing the "
                                   "correlation between sound power and sound pressure to perform the "
                                   "calculation.\r\nUsing ISO11203 to Q1."));
        break;
    case 4:
        text = m_answers[3]->isChecked()
            ? Text(QStringLiteral("IDC_DLGEN11200R4M"),
                   QStringLiteral("The machine has a operator.\r\nYou can define workplaces.\r\nSemi-anechoic "
                                  "measures can not be taken.\r\nActions can be taken in situ.\r\nNo need for great "
                                  "precision.\r\nUsing ISO11202."))
            : Text(QStringLiteral("IDC_DLGEN11200R4"),
                   QStringLiteral("The machine has a operator.\r\nYou can define workplaces.\r\nSemi-anechoic "
                                  "measures could be taken.\r\nUsing ISO11201."));
        break;
    case 5:
        text = Text(QStringLiteral("IDC_DLGEN11200R5"),
                    QStringLiteral("The machine has a operator.\r\nYou can define workplaces.\r\nSemi-anechoic can "
                                   "not be taken.\r\nIt requires great precision.\r\nUsing ISO11204."));
        break;
    default:
        break;
    }
    m_methodText->setPlainText(text);
    // The questions only recommend a method: the levels and their rating stay as entered.
    const bool asking = ticked > 0;
    m_editLaeq->setEnabled(!asking);
    m_editPeak->setEnabled(!asking);
    CalculateNoise();
}

void CEN11200Dlg::OnOK()
{
    if (m_cbMethod->currentIndex() < 0) {
        Message(Text(QStringLiteral("IDC_DLGEN11200MISSINGMETHOD"), QStringLiteral("You must specify a measurement method.")),
                MsgBox::MB_ICONEXCLAMATION);
        m_cbMethod->setFocus();
        return;
    }
    if (NoiseExposure::Rate(int(m_editLaeq->GetValue()), 0).SoundPowerRequired && int(m_editLwa->GetValue()) == 0) {
        Message(Text(QStringLiteral("IDC_DLGEN11200MISSINGLWA"),
                     QStringLiteral("You must specify a value for Lwa when Laeq > 80.")),
                MsgBox::MB_ICONEXCLAMATION);
        m_editLwa->setFocus();
        return;
    }
    CalculateNoise();
    if (m_askMethod->isChecked() && !m_methodText->toPlainText().isEmpty())
        m_strPreResult += QStringLiteral("\r\n") + m_methodText->toPlainText();
    CPreCalculos::OnOK();
}

bool CEN11200Dlg::RestoreUserValues()
{
    if (!BindSavedValues())
        return false;
    for (CNumEditCtrl* edit : {m_editLaeq, m_editLwa, m_editPeak}) {
        float value = 0.0f;
        m_SavedValues.SyncFloatValue(quint32(edit->objectName().toUInt()), &value, 0.0f, false);
        edit->SetValue(value);
    }
    int ask = 0;
    m_SavedValues.SyncByteValue(IdAskMethod, &ask, 0, false);
    m_askMethod->setChecked(ask != 0);
    setQuestionEnabled(0, ask != 0);
    for (int i = 0; i < Questions; ++i) {
        int answer = 0;
        m_SavedValues.SyncByteValue(quint32(IdFirstAnswer + i), &answer, 0, false);
        setAnswer(i, answer != 0);
    }
    // The chain shows as far as the answers reach; a semi-anechoic measurement makes the
    // in-situ question moot.
    bool reached = ask != 0;
    for (int i = 1; i < Questions; ++i) {
        reached = reached && m_answers[i - 1]->isChecked() != (i == 3);
        setQuestionEnabled(i, reached);
    }
    m_SavedValues.SyncLongValue(IdMethod, &m_nMethodId, 0, true);
    EvaluateMethodQuestions();
    return m_SavedValues.GetItemCount() > 0;
}

bool CEN11200Dlg::SaveUserValues()
{
    if (m_SavedValues.GetItemCount() == 0)
        return false;
    m_SavedValues.UpdateValue(IdAskMethod, QVariant::fromValue<uchar>(m_askMethod->isChecked() ? 1 : 0));
    for (int i = 0; i < Questions; ++i)
        m_SavedValues.UpdateValue(quint32(IdFirstAnswer + i), QVariant::fromValue<uchar>(m_answers[i]->isChecked() ? 1 : 0));
    for (CNumEditCtrl* edit : {m_editLaeq, m_editLwa, m_editPeak})
        m_SavedValues.UpdateValue(quint32(edit->objectName().toUInt()), QVariant::fromValue(edit->GetValue()));
    m_SavedValues.UpdateValue(IdMethod, QVariant(m_cbMethod->currentIndex() < 0 ? 0 : m_cbMethod->currentData().toInt()));
    return true;
}

} // namespace NormativeDialogs
