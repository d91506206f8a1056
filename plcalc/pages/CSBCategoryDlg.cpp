#include "plcalc/pages/CSBCategoryDlg.h"

#include "controls/CMultiLineCheckListBox.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "controls/SystemColors.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/pages/PLPageControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

constexpr int PictogramHeight = 94;
constexpr int PictogramWidths[CSBCategoryDlg::CategoryCount] = {38, 38, 85, 75, 75};

// A normally open contact between two terminals, at x, from top to bottom.
void drawSwitch(QPainter& painter, int x, int top, int bottom)
{
    const int middle = (top + bottom) / 2;
    painter.drawLine(x, top, x, middle - 8);
    painter.drawLine(x, middle - 8, x - 7, middle + 6);
    painter.drawLine(x, middle + 8, x, bottom);
    painter.drawEllipse(QPoint(x, top), 2, 2);
    painter.drawEllipse(QPoint(x, bottom), 2, 2);
}
} // namespace

QImage CSBCategoryDlg::CategoryPictogram(int category)
{
    QImage image(PictogramWidths[category], PictogramHeight, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0)});
    image.fill(0);
    QImage drawn = image.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&drawn);
        painter.setPen(QPen(Qt::black, 1));
        const int top = 30;
        const int bottom = PictogramHeight - 8;
        if (category == Category2) {
            drawSwitch(painter, 20, top, bottom);
            // The test equipment beside the channel.
            const QRect test(40, top + 18, 40, 20);
            painter.drawRect(test);
            QFont small = painter.font();
            small.setPixelSize(9);
            painter.setFont(small);
            painter.drawText(test, Qt::AlignCenter, QStringLiteral("DIAG"));
            painter.drawLine(24, test.center().y(), test.left(), test.center().y());
        } else if (category >= Category3) {
            drawSwitch(painter, 22, top, bottom);
            drawSwitch(painter, 56, top, bottom);
        } else {
            drawSwitch(painter, PictogramWidths[category] / 2 + 3, top, bottom);
        }
        QFont mark = painter.font();
        mark.setPixelSize(20);
        mark.setBold(true);
        painter.setFont(mark);
        painter.setPen(Qt::red);
        painter.drawText(QRect(0, 2, drawn.width(), 24), Qt::AlignCenter, QString::fromLatin1(CategoryControls::Marks[category]));
    }
    // Kept as the small 8-bit picture the page shows.
    return drawn.convertToFormat(QImage::Format_Indexed8, image.colorTable());
}

CSBCategoryDlg::CSBCategoryDlg(QWidget* parent)
    : CPLPageDlg(0, parent),
      m_requirementList([](const QString& key, const QString& english) { return Page::Text(key, english); })
{
    buildControls();
}

CSBCategoryDlg::CSBCategoryDlg(PLCommonSubsystemData* data, QWidget* parent) : CSBCategoryDlg(parent)
{
    m_data = data;
}

void CSBCategoryDlg::buildControls()
{
    QVBoxLayout* left = m_controls.Build(this, 1227, [](const QString& mark, QWidget* page) -> QAbstractButton* {
        return new QRadioButton(mark, page);
    });
    m_controls.requirements->EnableSelectAllMenu(false);
    m_pictogram = new CustomUICtrls::CStaticPicture(this);
    m_pictogram->setObjectName(QStringLiteral("3004"));
    m_pictogram->SetPictureBkColor(CustomUICtrls::ColorWindow);
    m_pictogram->setFixedSize(PictogramWidths[2] + 4, PictogramHeight + 4);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(m_pictogram);
    pictures->addWidget(m_controls.architecture);
    auto* right = new QVBoxLayout;
    right->addLayout(pictures);
    right->addWidget(m_controls.schema, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    addOkCancelRow(layout);

    connect(m_controls.categories, &QButtonGroup::idClicked, this, &CSBCategoryDlg::onCategoryClicked);
    connect(m_controls.requirements, &QListWidget::itemChanged, this, &CSBCategoryDlg::onChkChange);
    connect(m_controls.requirements, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this, &CSBCategoryDlg::onChkChange);
    connect(m_controls.reasoning, &QPlainTextEdit::textChanged, this, &CSBCategoryDlg::onReasoningChanged);
}

void CSBCategoryDlg::onInitDialog()
{
    Page::TranslateCtrls(this, {
                                   {1035, "IDC_CHKCATMANU", "Category stated by manufacturer"},
                                   {1037, "IDC_STATICREQCAT", "Requirements for the category"},
                                   {1025, "IDC_STATICREASO", "Reasoning:"},
                               });
    m_controls.requirements->ResetContent();
    for (int category = 0; category < CategoryCount; ++category)
        m_pictograms[category] = CategoryPictogram(category);
    fillData();
    onCategoryClicked();
    updateReqList();
    initOkCancelRow(false);
    if (m_showOkButton)
        setWindowTitle(Page::Text(QStringLiteral("IDC_STATICREQCAT"), QStringLiteral("Category requirements")));
}

void CSBCategoryDlg::showEvent(QShowEvent* event)
{
    CPLPageDlg::showEvent(event);
    m_controls.ShowManufacturerState(m_statedByManufacturer == 1);
    onCategoryClicked();
}

bool CSBCategoryDlg::showsOnly(const QWidget* control) const
{
    // The list stays scrollable; its lines are locked one by one.
    return control == m_controls.requirements || CPLPageDlg::showsOnly(control);
}

void CSBCategoryDlg::fillData()
{
    if (!m_data)
        return;
    m_filling = true;
    if (QAbstractButton* radio = m_controls.categories->button(m_data->GetCategory()))
        radio->setChecked(true);
    m_controls.reasoning->setPlainText(m_data->GetCatReasoning());
    m_statedByManufacturer = m_data->GetPLFrom() == PLDirect ? 1 : 0;
    m_filling = false;
}

void CSBCategoryDlg::SetCategoryManu(int stated)
{
    m_statedByManufacturer = stated;
    if (!isInitialised())
        return;
    m_controls.ShowManufacturerState(m_statedByManufacturer == 1);
    onCategoryClicked();
}

int CSBCategoryDlg::checkedCategory() const
{
    return m_controls.categories->checkedId();
}

void CSBCategoryDlg::onCategoryClicked()
{
    const int category = checkedCategory();
    if (category < 0)
        return;
    changePictureCat(category);
    if (!m_data)
        return;
    m_pictogram->SetImage(&m_pictograms[category]);
    if (category != m_data->GetCategory() && canWrite()) {
        m_data->SetCategory(category);
        tellHost(EnableHostTabs, m_data->GetPLFrom() == PLDirect ? 0 : 1);
        showArchitecture();
        updateReqList();
        tellHost(SubsystemChanged);
    } else {
        showArchitecture();
    }
}

void CSBCategoryDlg::changePictureCat(int category)
{
    CategoryRequirementList::ShowSchema(m_controls.schema, category);
}

void CSBCategoryDlg::showArchitecture()
{
    m_controls.architecture->setPlainText(m_requirementList.ArchitectureText(*m_data));
}

void CSBCategoryDlg::updateReqList()
{
    m_filling = true;
    if (m_data)
        m_requirementList.Fill(m_controls.requirements, *m_data, IsEditAllowed());
    else
        m_controls.requirements->ResetContent();
    m_filling = false;
}

void CSBCategoryDlg::onChkChange()
{
    if (!m_data || !canWrite())
        return;
    CategoryRequirementList::StoreTicks(*m_controls.requirements, *m_data);
    tellHost(SubsystemChanged);
}

void CSBCategoryDlg::onReasoningChanged()
{
    if (m_data && canWrite())
        m_data->SetCatReasoning(m_controls.reasoning->toPlainText());
}

} // namespace PerformanceLevelCalculation
