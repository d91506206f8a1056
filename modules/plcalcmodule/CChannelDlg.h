#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

class CPLChildList;
class QLineEdit;

// The channel's page: its blocks with their DC and MTTFd, and the channel's MTTFd with its
// level, as the computation caps it for the subsystem's category.
class CChannelDlg : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr int TemplateId = 1016;
    enum ControlId { BlocksGroupId = 1017, MTTFdId = 1018, LevelId = 1019, MTTFdLabelId = 1020, LevelLabelId = 1021 };
    // The channel MTTFd beyond which the computation counts no more, by category.
    static constexpr double MaxMTTFd = 100.0;
    static constexpr double MaxMTTFdCategory4 = 2500.0;

    explicit CChannelDlg(QWidget* parent = nullptr);

    CPLChildList* Blocks() const { return m_blocks; }
    QLineEdit* MTTFdField() const { return m_mttfd; }
    QLineEdit* LevelField() const { return m_level; }

protected:
    bool showsOnly(const QWidget* control) const override;

private:
    void showChannel();
    void fillBlocks();
    void onAdd();
    void onDelete();

    CPLChildList* m_blocks = nullptr;
    QLineEdit* m_mttfd = nullptr;
    QLineEdit* m_level = nullptr;
};
