#pragma once

#include "NextModalDialog.h"
#include "RecordingApp.h"
#include "app/CViewMessage.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

// A test host that serves small tables of diagnostic measures and of measures against
// common cause failure, as the language database would.
class PLPagesTestHost : public RecordingApp
{
public:
    std::map<int, QString> dcTypes{{1, QStringLiteral("Input device")}, {2, QStringLiteral("Logic")}};
    DCMap dcMeasures{
        {10, {1, 60, 90, QStringLiteral("Cross monitoring"), QStringLiteral("frequency"), QStringLiteral("PL e")}},
        {11, {1, 90, 99, QStringLiteral("Plausibility check"), QString(), QString()}},
        {20, {2, 99, 99, QStringLiteral("Watchdog"), QString(), QString()}},
    };
    // Listed under a type, but unknown when asked for by id.
    DCMap orphanDCMeasures{{21, {2, 0, 60, QStringLiteral("Withdrawn measure"), QString(), QString()}}};
    std::map<int, QString> ccfTypes{{1, QStringLiteral("Separation")}, {2, QStringLiteral("Diversity")}};
    CCFMap ccfMeasures{
        {100, {1, QStringLiteral("Physical separation"), 15}},
        {101, {1, QStringLiteral("Overvoltage protection"), 25}},
        {200, {2, QStringLiteral("Diverse technologies"), 25}},
        {201, {2, QStringLiteral("Competence"), 5}},
    };

    // Typical values: two MTTFd entries (kind 0) and a B10d entry (kind 1).
    C1Map typicalValues{
        {1, {QStringLiteral("Mechanical component"), 150, 0}},
        {2, {QStringLiteral("Hydraulic component"), 75, 0}},
        {3, {QStringLiteral("Relay with maximum load"), 400000, 1}},
    };
    // Listed, but unknown when asked for by id.
    C1Map orphanTypicalValues{{9, {QStringLiteral("Withdrawn component"), 10, 0}}};

    std::map<int, QString> technologies{{1, QStringLiteral("Electronic")}, {6, QStringLiteral("Electromechanical")}};
    QString searchKey;
    QString searchEngine;

    int FillComboWith_ComponentTechnologies(QComboBox* combo, int selectId) override
    {
        combo->clear();
        for (const auto& [id, text] : technologies)
            combo->addItem(text, id);
        combo->setCurrentIndex(combo->findData(selectId));
        return combo->count() > 0;
    }
    QString GetGoogleAPIKey() const override { return searchKey; }
    QString GetSearchEngineId() const override { return searchEngine; }

    const C1Map& GetEN1394C1Map() override { return typicalValues; }
    int FillListBoxWith1394_C1(QListWidget* list) override
    {
        for (const C1Map* table : {&typicalValues, &orphanTypicalValues}) {
            for (const auto& [id, item] : *table)
                (new QListWidgetItem(item.Component, list))->setData(Qt::UserRole, id);
        }
        return list->count() > 0;
    }

    int FillComboWith1394_E1_Types(QComboBox* combo) override
    {
        for (const auto& [id, text] : dcTypes)
            combo->addItem(text, id);
        return combo->count() > 0;
    }
    uint32_t GetEN1394DCTypes(int type, DCMap& measures) override
    {
        measures.clear();
        for (const DCMap* table : {&dcMeasures, &orphanDCMeasures}) {
            for (const auto& [id, measure] : *table) {
                if (measure.Tipo == type)
                    measures[id] = measure;
            }
        }
        return uint32_t(measures.size());
    }
    int GetEN1394DCById(int32_t id, EN1394_DCData& measure) override { return find(dcMeasures, id, measure); }
    // Table 10 for category 3 only, with its demands by table and id.
    std::vector<Cat1394Data> table10{{4, QStringLiteral("3"), QStringLiteral("Single fault tolerated"),
                                      QStringLiteral("Function kept"), QStringLiteral("Structure"), 1, 2, 3}};
    std::map<std::pair<QString, int>, QString> demands{
        {{QStringLiteral("EN-1394-10-MTTFd"), 1}, QStringLiteral("MTTFd low to high")},
        {{QStringLiteral("EN-1394-10-DCavg"), 2}, QStringLiteral("DCavg low to medium")},
        {{QStringLiteral("EN-1394-10-CCF"), 3}, QStringLiteral("CCF 65 points")},
    };
    // The schema picture of each category.
    std::map<int, QString> schemaFiles;

    int GetDescByID(const QString& table, const QString& column, int id, QString& text) override
    {
        if (column != QLatin1String("ID"))
            return 0;
        if (const auto demand = demands.find({table, id}); demand != demands.end()) {
            text = demand->second;
            return 1;
        }
        const auto it = dcTypes.find(id);
        if (table != QLatin1String("EN-1394-E1-TIPOS") || it == dcTypes.end())
            return 0;
        text = it->second;
        return 1;
    }
    int Get1394CategoryItems(std::vector<Cat1394Data>& items) override
    {
        items = table10;
        return int(items.size());
    }
    QString GetSchemaFileForCategory(int category, const QString&) override
    {
        const auto it = schemaFiles.find(category);
        return it == schemaFiles.end() ? QString() : it->second;
    }
    uint32_t FillListBoxWith1394_F1_Types(QListWidget* list) override
    {
        for (const auto& [id, text] : ccfTypes)
            (new QListWidgetItem(text, list))->setData(Qt::UserRole, id);
        return uint32_t(list->count());
    }
    uint32_t GetEN1394CCFTypes(int type, CCFMap& measures) override
    {
        measures.clear();
        for (const auto& [id, measure] : ccfMeasures) {
            if (measure.Tipo == type)
                measures[id] = measure;
        }
        return uint32_t(measures.size());
    }
    int GetEN1394CCFById(int32_t id, EN1394_CCF& measure) override { return find(ccfMeasures, id, measure); }
    QString GetEN1394F1TypeDescriptionById(int32_t id) override
    {
        const auto it = ccfTypes.find(id);
        return it == ccfTypes.end() ? QString() : it->second;
    }

private:
    template <typename Map, typename Record> static int find(const Map& table, int id, Record& record)
    {
        const auto it = table.find(id);
        if (it == table.end())
            return 0;
        record = it->second;
        return 1;
    }
};

// While it lives, runs the action on the modal dialog of that class that the next call opens.
template <typename Dialog> NextModalDialog<Dialog> WhenModal(std::function<void(Dialog&)> action)
{
    return NextModalDialog<Dialog>(std::move(action));
}

// A host dialog that counts the "subsystem changed" messages of its pages and records the
// flags of their "other tabs on or off" messages.
class SubsystemHostDialog : public QDialog
{
public:
    int changes = 0;
    std::vector<qintptr> tabSwitches;
    // Both kinds of message in the order they came: 1025 or 1026.
    std::vector<int> messages;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Type(1025)) {
            ++changes;
            messages.push_back(1025);
            return true;
        }
        if (event->type() == QEvent::Type(1026)) {
            tabSwitches.push_back(static_cast<CViewMessage*>(event)->wParamNumber());
            messages.push_back(1026);
            return true;
        }
        return QDialog::event(event);
    }
};

template <typename Widget> Widget* Ctrl(QWidget* root, int id)
{
    auto* ctrl = root->findChild<Widget*>(QString::number(id));
    EXPECT_NE(ctrl, nullptr) << "control " << id;
    return ctrl;
}

// The text an entry or a label shows.
inline QString ShownText(QWidget* root, int id)
{
    if (auto* edit = qobject_cast<QLineEdit*>(root->findChild<QWidget*>(QString::number(id))))
        return edit->text();
    return Ctrl<QLabel>(root, id)->text();
}
