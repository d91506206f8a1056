#pragma once

#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "controls/CMultiLineCheckListBox.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CDlgElementSelect.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CChannelsDlg.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/Subsistema.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

// A project the user may edit with a door switch (layout id 3) as the main element, a working
// subsystem and the channel editor over them. Each test sets the category and the source
// before opening.
class ChannelsDlgFixture : public AppServicesFixture
{
protected:
    static constexpr long SensorId = 3;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The layout element chooser reads its texts from here.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        logOnEditor();
        sensor = &layout.place<LayoutMatrixSpace::CLayoutInputElement>(SensorId, FixtureTypes::Input);
        sensor->SetDescription(QStringLiteral("Door switch"));
        sensor->SetManufacturer(QStringLiteral("Acme"));
        sensor->SetReference(QStringLiteral("DS-1"));
        g_nChannelsOption = 1;
    }
    void TearDown() override
    {
        g_nChannelsOption = 0;
        AppServicesFixture::TearDown();
    }

    // The editor opened on the subsystem, as the wizard opens it.
    CChannelsDlg& open(int category, int sourceKind, int indicatedSignals = 2)
    {
        subsystem.GetSubsystemData()->SetCategory(category);
        dialog = std::make_unique<CChannelsDlg>();
        dialog->SetDocument(&document);
        dialog->SetElement(sensor);
        dialog->SetSubsystem(&subsystem);
        dialog->SetSourceKind(sourceKind);
        dialog->SetIndicatedSignals(indicatedSignals);
        dialog->OnInitDialog();
        return *dialog;
    }

    template <class Widget>
    Widget* ctrl(int id) const
    {
        Widget* widget = dialog->findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    QListWidget* list(int number) const
    {
        return ctrl<QListWidget>(number == 1 ? CChannelsDlg::IDC_LIST_CH1 : CChannelsDlg::IDC_LIST_CH2);
    }
    QStringList rows(int number) const
    {
        QStringList texts;
        for (int row = 0; row < list(number)->count(); ++row)
            texts << list(number)->item(row)->text();
        return texts;
    }
    // A block of that name holding unlinked elements of these names.
    static PerformanceLevelCalculation::Bloque blockOf(const QString& name, const QStringList& elements)
    {
        PerformanceLevelCalculation::Bloque block;
        block.SetName(name);
        for (const QString& elementName : elements) {
            PerformanceLevelCalculation::BElement element;
            element.SetName(elementName);
            block.AddElement(element);
        }
        return block;
    }
    static QStringList blockNames(const PerformanceLevelCalculation::SCanal& channel)
    {
        QStringList names;
        for (const PerformanceLevelCalculation::Bloque& block : channel.GetBlockLst())
            names << block.GetName();
        return names;
    }
    static QStringList elementNames(const PerformanceLevelCalculation::SCanal& channel)
    {
        QStringList names;
        for (const PerformanceLevelCalculation::Bloque& block : channel.GetBlockLst())
            for (const PerformanceLevelCalculation::BElement& element : block.GetElementList())
                names << element.GetName();
        return names;
    }

    // The layout element chooser's answer: the row of that description checked and OK, or
    // Cancel for an empty description. Other dialogs are cancelled.
    void answerChooser(const QString& description)
    {
        host->modal = [this, description](QDialog& shown) {
            auto* chooser = qobject_cast<LayoutMatrixUI::CDlgElementSelect*>(&shown);
            if (!chooser)
                return int(MsgBox::IDCANCEL);
            ++choosersShown;
            auto* rowsOffered = chooser->findChild<CustomUICtrls::CMultiLineCheckListBox*>(
                QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_ELEMENT_LIST));
            if (description.isEmpty() || !rowsOffered)
                return int(MsgBox::IDCANCEL);
            for (int row = 0; row < rowsOffered->count(); ++row)
                if (rowsOffered->item(row)->text().endsWith(QLatin1Char('-') + description))
                    rowsOffered->item(row)->setCheckState(Qt::Checked);
            chooser->findChild<QPushButton*>(QString::number(LayoutMatrixUI::CDlgElementSelect::IDC_OK))->click();
            return chooser->result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LayoutMatrixSpace::CLayoutElement* sensor = nullptr;
    PerformanceLevelCalculation::Subsistema subsystem;
    std::unique_ptr<CChannelsDlg> dialog;
    int choosersShown = 0;
};
