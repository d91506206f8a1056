#include "modules/reqmatrix/dialogs/CLogicExpressionCalculator.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLinkOSSDMap.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using LayoutMatrixSpace::CLogicBlockExpression;
using LayoutMatrixSpace::LayoutElementAndContainer;
using LayoutMatrixSpace::LogicParam;

namespace LayoutMatrixUI {

const CLogicExpressionCalculator::CalculatorKey CLogicExpressionCalculator::Keys[6] = {
    {"AND", LogicParam::Operator},    {"OR", LogicParam::Operator},     {"XOR", LogicParam::Operator},
    {"NOT", LogicParam::Operator},    {"(", LogicParam::Parenthesis}, {")", LogicParam::Parenthesis}};

namespace {

constexpr int LabelByUserCode = 1;
constexpr int OperatorKeys = 4;

QFont displayFont()
{
    QFont font = QApplication::font("QStatusBar");
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.5);
    else
        font.setPixelSize(font.pixelSize() * 3 / 2);
    font.setWeight(QFont::Weight(750));
    return font;
}

// "DF01" for detection field 1.
QString detectionField(long number)
{
    return QString::asprintf(qPrintable(LayoutMatrixSpace::CLinkOSSDMap::GetOSSDsFormat()), int(number));
}

QLineEdit* displayField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFont(displayFont());
    return field;
}

} // namespace

CLogicExpressionCalculator::CLogicExpressionCalculator(Editor editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_inputs(new QListWidget(this))
    , m_expression(displayField(this, "expression"))
    , m_userCodes(displayField(this, "userCodes"))
{
    m_inputs->setObjectName(QStringLiteral("inputOperands"));
    m_inputs->setSortingEnabled(true);
    m_inputs->viewport()->installEventFilter(this);
    QPalette display = m_expression->palette();
    display.setColor(QPalette::Base, Qt::black);
    display.setColor(QPalette::Text, QColor(0, 255, 0));
    m_expression->setPalette(display);
    m_userCodes->setReadOnly(true);

    auto* operandsLabel = new QLabel(
        ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("LABEL_STATIC_INOP"), QStringLiteral("Input operands")),
        this);
    auto* expressionLabel = new QLabel(
        ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("LABEL_STATIC_LEXP"), QStringLiteral("Logic Expression")),
        this);
    auto* verify = new QPushButton(QStringLiteral("Verify"), this);
    verify->setObjectName(QStringLiteral("verify"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(operandsLabel, 0, 0);
    layout->addWidget(m_inputs, 1, 0, 3, 1);
    layout->addLayout(buildCalculator(), 1, 1);
    layout->addWidget(expressionLabel, 4, 0, 1, 2);
    layout->addWidget(m_expression, 5, 0, 1, 2);
    layout->addWidget(m_userCodes, 6, 0, 1, 2);
    layout->addWidget(verify, 7, 1);

    connect(verify, &QPushButton::clicked, this, &CLogicExpressionCalculator::Verify);
    connect(m_inputs, &QListWidget::itemDoubleClicked, this, [this] { appendSelectedOperand(); });
}

QLayout* CLogicExpressionCalculator::buildCalculator()
{
    auto* keys = new QGridLayout;
    QFont appFont = font();
    if (const CMovrekAppServices* services = ReqMatrixModule::Services())
        appFont = services->GetFont();
    for (int index = 0; index < 6; ++index) {
        auto* key = new QPushButton(QLatin1String(Keys[index].text), this);
        key->setObjectName(QLatin1String(Keys[index].text));
        key->setFont(appFont);
        keys->addWidget(key, index / 2, index % 2);
        connect(key, &QPushButton::clicked, this, [this, index] { addKey(index); });
    }
    const std::pair<const char*, void (*)(CLogicBlockExpression&)> commands[] = {
        {"CE", [](CLogicBlockExpression& expression) { expression.RemoveLastParam(); }},
        {"RESET", [](CLogicBlockExpression& expression) { expression.Reset(); }}};
    int column = 0;
    for (const auto& [text, change] : commands) {
        auto* key = new QPushButton(QLatin1String(text), this);
        key->setObjectName(QLatin1String(text));
        keys->addWidget(key, 3, column++);
        connect(key, &QPushButton::clicked, this, [this, change = change] { changeTokens(change); });
    }
    auto* recall = new QPushButton(QStringLiteral("MR"), this);
    recall->setObjectName(QStringLiteral("MR"));
    keys->addWidget(recall, 4, 0, 1, 2);
    connect(recall, &QPushButton::clicked, this, [this] { m_expression->setText(m_savedText); });
    return keys;
}

void CLogicExpressionCalculator::SetBlock(CMovrekDoc* document, LayoutMatrixSpace::CLayoutLogicBlock* block)
{
    m_document = document;
    m_block = block;
    m_rememberedOperator.reset();
    m_verifyFailed = false;
    RefreshDisplay();
    FillInputOperands();
    m_savedText = block ? block->GetLogicExp().GetExpression() : QString();
    findChild<QPushButton*>(QStringLiteral("MR"))->setEnabled(block != nullptr);
}

void CLogicExpressionCalculator::FillInputOperands()
{
    m_inputs->clear();
    m_entries.clear();
    if (!m_document || !m_block)
        return;
    LayoutMatrixSpace::LayoutElementAndContainerList records;
    m_document->LayoutGetInputsForLogicBlock(m_block, records);
    CMovrekAppServices* services = ReqMatrixModule::Services();
    const int labelOption = CMovrekDoc::LayoutGetLabelDisplayOpt();
    for (const LayoutElementAndContainer& entry : records) {
        if (!entry.element)
            continue;
        const QString label = entry.element->ComposeTag(labelOption, entry.container);
        QString tag;
        entry.element->GetTagId(tag);
        const QString field = detectionField(entry.number);
        const QString& description = entry.element->GetDescription();
        QString text;
        if (entry.number == 0)
            text = labelOption == 0 ? SafeFormat(QStringLiteral("%s - %s"), {label, description})
                                    : SafeFormat(QStringLiteral("%s - %s - %s"), {tag, label, description});
        else
            text = labelOption == 0 ? SafeFormat(QStringLiteral("%s.%s - %s"), {field, label, description})
                                    : SafeFormat(QStringLiteral("%s.%s - %s %s"), {tag, field, label, description});
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, int(m_entries.size()));
        if (services)
            item->setIcon(services->GetLayoutElementsImageList().Icon(
                services->LayoutElementIdToImgIndex(entry.element->GetType())));
        m_inputs->addItem(item);
        m_entries.push_back(entry);
    }
    if (m_inputs->count() > 0)
        m_inputs->setCurrentRow(m_inputs->count() - 1);
}

QString CLogicExpressionCalculator::OperandText(const LayoutElementAndContainer& entry) const
{
    if (m_editor == Editor::ResetLogicBlock && entry.element->IsReset() && entry.number == 0)
        return QString::number(entry.element->GetId());
    QString tag;
    entry.element->GetTagId(tag);
    if (entry.number > 0)
        tag += QLatin1Char('.') + detectionField(entry.number);
    return tag;
}

QString CLogicExpressionCalculator::noUserCodeText() const
{
    // Only the logic block editor has a text of its own for an operand without user code.
    const QString fallback = m_editor == Editor::LogicBlock ? QStringLiteral("!NO USERCODE!") : QString();
    return ReqMatrixModule::Text(QStringLiteral("CHECKMATRIX_UI"), QStringLiteral("LABEL_NOUSERCODE"), fallback);
}

std::optional<int> CLogicExpressionCalculator::showUserCodes(const CLogicBlockExpression& expression)
{
    QString text;
    int missing = 0;
    if (!m_document || !expression.ComputeExp(text, missing, m_document->GetLayoutElementLst(), noUserCodeText())) {
        m_userCodes->setText(QString());
        ReqMatrixModule::MessageBox(
            ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("MSG_LOGICEXPINV"), QString()),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    m_userCodes->setText(text);
    return missing;
}

int CLogicExpressionCalculator::RefreshDisplay()
{
    if (!m_block)
        return 0;
    QString text;
    m_block->GetLogicExp().ComputeExp(text);
    m_expression->setText(text);
    return showUserCodes(m_block->GetLogicExp()).value_or(0);
}

void CLogicExpressionCalculator::changeTokens(const std::function<void(CLogicBlockExpression&)>& change)
{
    if (!m_block)
        return;
    change(m_block->GetLogicExp());
    m_verifyFailed = false;
    RefreshDisplay();
}

void CLogicExpressionCalculator::appendToken(const LogicParam& token)
{
    changeTokens([&token](CLogicBlockExpression& expression) { expression.AddParam(token); });
}

void CLogicExpressionCalculator::addKey(int index)
{
    if (m_editor == Editor::LogicBlock && index < OperatorKeys)
        m_rememberedOperator = index;
    appendToken({quint8(Keys[index].kind), QLatin1String(Keys[index].text)});
}

void CLogicExpressionCalculator::appendSelectedOperand()
{
    const QList<QListWidgetItem*> selected = m_inputs->selectedItems();
    if (selected.isEmpty())
        return;
    const auto& entry = m_entries[std::size_t(selected.front()->data(Qt::UserRole).toInt())];
    appendToken({LogicParam::Operand, OperandText(entry)});
}

bool CLogicExpressionCalculator::eventFilter(QObject* watched, QEvent* event)
{
    // A right click repeats the last operator, so operands can be chained quickly.
    if (watched == m_inputs->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && m_rememberedOperator) {
        addKey(*m_rememberedOperator);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool CLogicExpressionCalculator::namesExactlyTheInputs(const CLogicBlockExpression::InputMap& used) const
{
    // An input counts as used by its identifier alone, whichever of its detection fields the
    // expression names.
    const auto named = std::count_if(m_entries.begin(), m_entries.end(), [&used](const LayoutElementAndContainer& entry) {
        return used.count(entry.element->GetId()) > 0;
    });
    // An operand that is no input of the block, or no element at all, never carries a signal
    // into it: a safety logic naming one could not be evaluated.
    const bool foreign = std::any_of(used.begin(), used.end(), [this](const auto& operand) {
        return std::none_of(m_entries.begin(), m_entries.end(), [&operand](const LayoutElementAndContainer& entry) {
            return entry.element->GetId() == operand.first;
        });
    });
    return std::size_t(named) >= m_entries.size() && !foreign;
}

int CLogicExpressionCalculator::CheckValidity()
{
    if (!m_block)
        return 0;
    const CLogicBlockExpression& expression = m_block->GetLogicExp();
    if (!m_verifyFailed && !expression.IsValid())
        return 0;
    CLogicBlockExpression::InputMap used;
    const int valid = !m_verifyFailed && expression.GetInputListAsNumbers(used) > 0 && namesExactlyTheInputs(used) ? 1 : 0;
    m_block->SetValidStatus(valid);
    return valid;
}

void CLogicExpressionCalculator::showParseError(int code, const QString& token) const
{
    const QString key = QStringLiteral("MSG_LOGICERR%1").arg(code);
    const QString text = ReqMatrixModule::Text(ReqMatrixModule::RodeUi, key, QString());
    ReqMatrixModule::MessageBox(code <= CLogicBlockExpression::UnknownToken ? SafeFormat(text, {token}) : text,
                                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

void CLogicExpressionCalculator::Verify()
{
    if (!m_block)
        return;
    // The parse replaces the block's tokens: a text that breaks off leaves none, one left
    // incomplete keeps those read, and MR brings back the opening text for another try.
    LogicParam offending;
    int code = m_block->GetLogicExp().ParseStringToExpr(m_expression->text(), offending);
    m_verifyFailed = false;
    const int missing = RefreshDisplay();
    if (CMovrekDoc::LayoutGetLabelDisplayOpt() == LabelByUserCode && missing >= 1)
        code = MissingUserCode;
    bool okAllowed = false;
    if (code != CLogicBlockExpression::Parsed) {
        m_verifyFailed = true;
        m_block->SetValidStatus(0);
        showParseError(code, offending.Val);
    } else if (m_outputsSwitched && !m_outputsSwitched()) {
        ReqMatrixModule::MessageBox(ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("MSG_INVOUTINUSE"),
                                                          QStringLiteral("Non all the outputs are used and assigned.")),
                                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    } else if (CheckValidity() == 1) {
        ReqMatrixModule::MessageBox(QStringLiteral("Logic and expression is correct"),
                                    MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        okAllowed = true;
    } else {
        ReqMatrixModule::MessageBox(
            ReqMatrixModule::Text(ReqMatrixModule::RodeUi, QStringLiteral("MSG_INVEXP"),
                                  QStringLiteral("The entered expression is invalid. Verify you're using all the "
                                                 "inputs and the expression is not empty")),
            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    }
    emit VerifyFinished(okAllowed);
    ReqMatrixModule::RefreshLog();
}

} // namespace LayoutMatrixUI
